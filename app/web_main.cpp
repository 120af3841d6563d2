// Kelno Sudoku in a web page: the page (web/page.js) starts it once the
// browser's stored files are in its folder. Its arguments: "--seed=N",
// given by tests only (the page's "seed" parameter), fixes the random draws
// as KELNO_SEED does for a headless run; a file name is loaded before the
// menu, as the native program's command line does (the page names the
// puzzle pasted into it so). The page also calls the two functions below
// while the program waits.
#include <string>
#include <string_view>

#include <emscripten/emscripten.h>
#include <sys/stat.h>

#include "files/pasted_puzzle.h"
#include "files/puzzle_count.h"
#include "platform/web/web_platform.h"
#include "shell/workbench.h"

extern "C" {

// The loader's count of the puzzles in a file of the folder, or -1 when it
// cannot be read; shown when a file is brought in.
EMSCRIPTEN_KEEPALIVE long kelno_puzzle_count(const char* name) {
    return kelno::puzzle_count_of(name).value_or(-1);
}

// The puzzle of pasted text as the program writes it, or "" for none. The
// text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kelno_pasted_puzzle(const char* text) {
    static std::string puzzle;
    puzzle = kelno::puzzle_from_text(text).value_or("");
    return puzzle.c_str();
}
}

namespace {

constexpr std::string_view seed_option = "--seed=";

}  // namespace

int main(int argc, char** argv) {
    // Emscripten starts with a umask of 0777, which would leave every file
    // the program writes without permissions, so that not even the program
    // could read it back; 022 is what a shell gives the native program.
    ::umask(022);
    kelno::WebPlatform platform;
    kelno::Workbench bench(platform);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!argument.starts_with(seed_option)) {
            bench.files.state.start_file = argument;
        } else if (!platform.fix_seed(argument.substr(seed_option.size()))) {
            platform.report(std::string("the seed is not a number: ") + argv[i]);
            return 1;
        }
    }
    bench.run();
    platform.program_ended();
    return 0;
}
