// A plain singles solver for checking the rating's step counts and the
// singles a step places, sharing no code with the engine: candidates are
// the digits that no placed peer holds, recomputed for every pass.
#pragma once

#include <vector>

#include "solver/engine/engine.h"

namespace kelno::test {

struct SinglePlacement {
    int x;
    int y;
    int digit;
    bool naked;  // the cell's only candidate (otherwise the unit's only place)
};

// The singles of one pass over `grid`, all read from the grid as it stands.
std::vector<SinglePlacement> singles_of(const Grid& grid);

struct SinglesRun {
    int placing_passes = 0;
    bool solved = false;
    Grid grid{};
};

// Passes of singles until one places nothing.
SinglesRun run_singles(const Grid& puzzle);

// The digits that no placed peer of empty cell (x, y) holds.
std::vector<int> free_digits(const Grid& grid, int x, int y);

}  // namespace kelno::test
