// Every key the menu's features read and every answer typed into them comes
// through here, so that the puzzle the user saw at the wait is remembered:
// what an interrupted run writes to "recovery.txt", never a grid a search
// had half changed.
#pragma once

#include <string>

#include "platform/platform.h"
#include "solver/grid_types.h"

namespace kelno {

class KeyWaits {
public:
    // `puzzle` is the grid the features show and change: the engine's.
    KeyWaits(Platform& platform, const Grid& puzzle) : platform_(platform), puzzle_(puzzle) {}

    // The loops that move a cell cursor poll with the arrows, which come as
    // the cursor letters.
    std::string poll();
    std::string poll_with_arrows();
    std::string answer();

    // The puzzle as the user last saw it at a key wait.
    Grid shown_puzzle{};
    // While set, key waits leave shown_puzzle as it is: a feature whose grid
    // is not yet a puzzle keeps the one from before it.
    bool shown_puzzle_held = false;

private:
    void remember_shown_puzzle();

    Platform& platform_;
    const Grid& puzzle_;
};

}  // namespace kelno
