// The generator's attempts: each draws a symmetry, grows clues from the
// complete grid, removes what the level allows and asks the lowest level
// that completes what is left.
#include "generation/generator.h"

#include <array>

#include "generation/fill_grid.h"
#include "generation/random_below.h"
#include "generation/remove_clues.h"

namespace kelno {

namespace {

constexpr int strongest_weakened = 4;
constexpr int fewest_clues_to_weaken = 29;
// With one symmetry for every attempt, the attempts on a grid differ only
// in the clues they remove, and some grids give no puzzle of a difficulty
// under some symmetry (full symmetry often gives none but easy ones), so a
// grid that has not given one in this many attempts is replaced.
constexpr int attempts_per_grid = 20;

// The subgroups a strong symmetry weakens to, one drawn at random when
// there is a choice: full becomes 2, 3 or 4; quarter turn becomes half turn;
// both diagonals 6 on a draw of 1, else 7; horizontal and vertical 5 on a
// draw of 1, else 6.
struct Weakening {
    std::array<Symmetry, 3> options;
    int count;
};

constexpr std::array<Weakening, strongest_weakened + 1> weakenings{{
    {{0, 0, 0}, 0},
    {{2, 3, 4}, 3},
    {{6, 0, 0}, 1},
    {{7, 6, 0}, 2},
    {{6, 5, 0}, 2},
}};

// The complete grid is left in aux_grid(x, y, 0) too, where the solver's
// globals keep the reference digits of the generation features.
Grid make_complete_grid(Engine& engine, Random& random, Symmetry symmetry) {
    std::optional<Grid> grid;
    do {
        grid = fill_grid(engine, random, symmetry);
    } while (!grid);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) engine.aux_grid[x][y][0] = (*grid)[x][y];
    return *grid;
}

Symmetry weakened(Random& random, Symmetry symmetry) {
    const Weakening& weakening = weakenings[static_cast<std::size_t>(symmetry)];
    const int choice = weakening.count > 1 ? random_below(random, weakening.count) : 0;
    return weakening.options[static_cast<std::size_t>(choice)];
}

int count_clues(const Grid& puzzle) {
    int clues = 0;
    for (const auto& column : puzzle)
        for (Int cell : column) clues += cell != 0;
    return clues;
}

// What one attempt works with and leaves.
struct Attempts {
    Engine& engine;
    Random& random;
    fast::RemovalMemory& memory;
    Grid solution;
    Symmetry symmetry;
    Int target;
};

// Clues from the grid, then removal; a strong symmetry that keeps 29 clues
// or more is weakened and the clues are built afresh. A symmetry asked for
// is neither drawn nor weakened.
void build_symmetric_puzzle(Attempts& a, std::optional<Symmetry> asked) {
    a.symmetry = asked ? *asked : static_cast<Symmetry>(1 + random_below(a.random, 7));
    for (int pass = 1;; ++pass) {
        if (pass > 1) a.symmetry = weakened(a.random, a.symmetry);
        fill_from_solution(a.engine, a.random, a.symmetry, a.solution);
        const Grid puzzle = remove_clues(a.engine, a.memory, a.symmetry, a.target, a.solution);
        if (asked || a.symmetry > strongest_weakened || count_clues(puzzle) < fewest_clues_to_weaken) return;
    }
}

}  // namespace

// A lucky dip takes the level of its first attempt, which always passes.
Generated generate(Engine& engine, Random& random, fast::RemovalMemory& memory, Level level, Symmetry first_grid,
                   std::optional<Symmetry> every_attempt, const std::function<void(long)>& attempted) {
    engine.activity = activity_generation;
    Attempts a{engine, random, memory, make_complete_grid(engine, random, first_grid), first_grid,
               static_cast<Int>(level)};
    for (long attempts = 1;; ++attempts) {
        if (every_attempt && attempts > 1 && (attempts - 1) % attempts_per_grid == 0)
            a.solution = make_complete_grid(engine, random, *every_attempt);
        build_symmetric_puzzle(a, every_attempt);
        // The lowest level that completes the puzzle; never above the
        // level the removal used, which completed it.
        engine.fast_solve_to_lowest_level();
        if (attempted) attempted(attempts);
        if (level == Level::lucky_dip || engine.solver_level == a.target)
            return {engine.puzzle, a.solution, a.symmetry, attempts, engine.solver_level};
    }
}

}  // namespace kelno
