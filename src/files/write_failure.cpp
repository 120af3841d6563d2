#include "shell/keys.h"
#include "shell/workbench.h"

namespace kelno {

void Workbench::report_write_failure() {
    platform.clear_screen();
    platform.print_line("I can't write a file called " + files.save_file_name);
    platform.print_line("press escape to return to the menu");
    do engine.key = poll();
    while (engine.key != escape_key);
}

}  // namespace kelno
