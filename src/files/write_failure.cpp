#include "files/write_failure.h"
#include "shell/keys.h"

namespace kelno {

void report_write_failure(Workbench& bench) {
    bench.platform.clear_screen();
    bench.platform.print_line("I can't write a file called " + bench.save_file_name);
    bench.platform.print_line("press escape to return to the menu");
    do bench.key = bench.poll();
    while (bench.key != escape_key);
}

}  // namespace kelno
