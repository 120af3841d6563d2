/*
 * Empties a random complete grid one orbit at a time, visiting the cells in shuffled order and
 * letting an exact solution count, not the level solver, decide each removal.
 */
#include "generation/minimal_puzzle.h"

#include <array>
#include <numeric>
#include <utility>

#include "generation/fill_grid.h"
#include "generation/random_below.h"
#include "solver/exact/exact_search.h"

namespace kelno {

namespace {

Grid filled_grid(Engine& engine, Random& random, Symmetry symmetry) {
    for (;;)
        if (const std::optional<Grid> grid = fill_grid(engine, random, symmetry)) return *grid;
}

// The cells 0..80 (9x + y) in a random order.
std::array<int, 81> shuffled_cells(Random& random) {
    std::array<int, 81> cells{};
    std::iota(cells.begin(), cells.end(), 0);
    // Position i swaps with one of 0..i, itself included: i = 80 draws below 81.
    for (int i = 80; i > 0; --i) std::swap(cells[i], cells[random_below(random, i + 1)]);
    return cells;
}

}  // namespace

Grid minimal_puzzle(Engine& engine, Random& random, Symmetry symmetry) {
    Grid puzzle = filled_grid(engine, random, symmetry);
    for (const int cell : shuffled_cells(random)) {
        const int x = cell / 9, y = cell % 9;
        // An accepted removal has already emptied this cell's orbit.
        if (puzzle[x][y] == 0) continue;
        Grid fewer = puzzle;
        walk_orbit(symmetry, x, y, [&fewer](int ix, int iy, bool) { fewer[ix][iy] = 0; });
        // One pass suffices: taking clues away never loses a solution, so an orbit refused here
        // would be refused later too.
        if (count_solutions(fewer).count == 1) puzzle = fewer;
    }
    return puzzle;
}

}  // namespace kelno
