// The removal visits a region of the grid that holds a cell of every orbit,
// column by column, and takes each orbit away whose removal still leaves a
// puzzle the level completes.
#include "generation/remove_clues.h"

#include <array>

#include "generation/symmetry_menu.h"

namespace kelno {

namespace {

// The cells visited for a symmetry: columns 0..last_column, and in column x
// the rows 0..last_row(x). Every orbit of the symmetry has a cell in its
// region, so no orbit is left untried.
struct Region {
    int last_column;
    int (*last_row)(int x);
};

constexpr Region whole_grid{8, [](int) { return 8; }};

// The generator draws only symmetries 1 to 7; 0, 8 and 9 get regions that
// cover their orbits all the same, so the table has no gap.
constexpr std::array<Region, symmetry_count> removal_regions{{
    whole_grid,                                             // 0
    {4, [](int x) { return x; }},                           // 1: between a diagonal and the middle
    {4, [](int) { return 4; }},                             // 2: the top-left quarter
    {8, [](int x) { return x <= 4 ? x : 8 - x; }},          // 3: the top quarter between the diagonals
    {4, [](int) { return 4; }},                             // 4: the top-left quarter
    {4, [](int) { return 8; }},                             // 5: the left half
    {4, [](int) { return 8; }},                             // 6: the left half
    {8, [](int x) { return 8 - x; }},                       // 7: above the major diagonal
    whole_grid,                                             // 8
    {8, [](int) { return 4; }},                             // 9: the top half
}};

const Region& region_of(Symmetry symmetry) { return removal_regions[static_cast<std::size_t>(symmetry)]; }

// An orbit that cannot go gets its digits of the solution back.
void try_orbit(Engine& engine, fast::RemovalMemory& memory, Symmetry symmetry, const Grid& solution, int x, int y) {
    const Grid before = engine.puzzle;
    walk_orbit(symmetry, x, y, [&engine](int cx, int cy, bool) { engine.puzzle[cx][cy] = 0; });
    if (engine.completes_within(before, solution, &memory)) return;
    walk_orbit(symmetry, x, y, [&engine, &solution](int cx, int cy, bool) { engine.puzzle[cx][cy] = solution[cx][cy]; });
}

}  // namespace

bool in_removal_region(Symmetry symmetry, int x, int y) {
    const Region& region = region_of(symmetry);
    return x <= region.last_column && y <= region.last_row(x);
}

Grid remove_clues(Engine& engine, fast::RemovalMemory& memory, Symmetry symmetry, Int level, const Grid& solution) {
    engine.solver_mode = generation_mode;
    engine.solver_level = level;
    const Region& region = region_of(symmetry);
    for (int x = 0; x <= region.last_column; ++x) {
        for (int y = 0; y <= region.last_row(x); ++y) {
            if (engine.puzzle[x][y] != 0) try_orbit(engine, memory, symmetry, solution, x, y);
        }
    }
    return engine.puzzle;
}

}  // namespace kelno
