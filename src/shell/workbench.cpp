#include "shell/workbench.h"

namespace kelno {

// Every global starts at 0 or empty; start_up gives the shell's their values.
Workbench::Workbench(Platform& platform) : platform(platform), engine(platform) {}

void Workbench::remember_shown_puzzle() {
    if (!shown_puzzle_held) shown_puzzle = engine.puzzle;
}

std::string Workbench::poll() {
    remember_shown_puzzle();
    return platform.poll_key();
}

std::string Workbench::poll_with_arrows() {
    remember_shown_puzzle();
    return platform.poll_key_with_arrows();
}

std::string Workbench::answer() {
    remember_shown_puzzle();
    return platform.typed_answer();
}

}  // namespace kelno
