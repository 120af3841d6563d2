// What the savers show when a file cannot be written.
#pragma once

#include "shell/workbench.h"

namespace kelno {

// Names `save_file_name` and waits for Escape, which is left in `key`: the
// caller goes back to the menu with the puzzle as it was.
void report_write_failure(Workbench& bench);

}  // namespace kelno
