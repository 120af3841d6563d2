/*
 * Each read copies the live grid first, unless held, and then asks the platform, so later changes
 * stay out until the next read.
 */
#include "files/key_waits.h"

namespace kelno {

void KeyWaits::remember_shown_puzzle() {
    if (!shown_puzzle_held) shown_puzzle = puzzle_;
}

std::string KeyWaits::poll() {
    remember_shown_puzzle();
    return platform_.poll_key();
}

std::string KeyWaits::poll_with_arrows() {
    remember_shown_puzzle();
    return platform_.poll_key_with_arrows();
}

std::string KeyWaits::answer() {
    remember_shown_puzzle();
    return platform_.typed_answer();
}

}  // namespace kelno
