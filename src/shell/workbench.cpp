#include "shell/workbench.h"

namespace kelno {

// Every global starts at 0 or empty; start_up gives the shell's their values.
Workbench::Workbench(Platform& platform) : platform(platform) {}

std::string Workbench::poll() {
    if (!shown_puzzle_held) shown_puzzle = puzzle;
    return platform.poll_key();
}

std::string Workbench::answer() {
    if (!shown_puzzle_held) shown_puzzle = puzzle;
    return platform.typed_answer();
}

}  // namespace kelno
