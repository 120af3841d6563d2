// Kelno Sudoku in a web page: the page (web/page.js) starts it once the
// browser's stored files are in its folder. Its one argument, given by tests
// only (the page's "seed" parameter), fixes the random draws as KELNO_SEED
// does for a headless run.
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>

#include <sys/stat.h>

#include "platform/web_platform.h"
#include "shell/workbench.h"

int main(int argc, char** argv) {
    // Emscripten starts with a umask of 0777, which would leave every file
    // the program writes without permissions, so that not even the program
    // could read it back; 022 is what a shell gives the native program.
    ::umask(022);
    kelno::WebPlatform platform;
    if (argc > 1) {
        std::uint64_t seed = 0;
        const char* end = argv[1] + std::strlen(argv[1]);
        const auto [stop, error] = std::from_chars(argv[1], end, seed);
        if (error != std::errc{} || stop != end) {
            platform.report(std::string("the seed is not a number: ") + argv[1]);
            return 1;
        }
        platform.fix_seed(seed);
    }
    kelno::Workbench bench(platform);
    bench.run();
    platform.program_ended();
    return 0;
}
