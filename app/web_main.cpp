// Kelno Sudoku in a web page: the page (web/page.js) starts it once the
// browser's stored files are in its folder. Its one argument, given by tests
// only (the page's "seed" parameter), fixes the random draws as KELNO_SEED
// does for a headless run.
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "platform/web/web_platform.h"
#include "shell/workbench.h"

int main(int argc, char** argv) {
    // Emscripten starts with a umask of 0777, which would leave every file
    // the program writes without permissions, so that not even the program
    // could read it back; 022 is what a shell gives the native program.
    ::umask(022);
    kelno::WebPlatform platform;
    if (argc > 1 && !platform.fix_seed(std::string_view(argv[1]))) {
        platform.report(std::string("the seed is not a number: ") + argv[1]);
        return 1;
    }
    kelno::Workbench bench(platform);
    bench.run();
    platform.program_ended();
    return 0;
}
