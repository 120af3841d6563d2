// What the savers show when a file cannot be written.
#pragma once

#include "shell/workbench.h"

namespace kelno {

// Names `save_file_name`, waits for Escape and leaves `key` as it was on
// entry, so each caller goes on as after a save: the menu comes back.
void report_write_failure(Workbench& bench);

}  // namespace kelno
