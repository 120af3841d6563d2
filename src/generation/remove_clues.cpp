// Taking clue orbits away while the solver at the chosen level still
// completes the puzzle; for the redundant clues only marking the orbits that
// could go.
#include <array>

#include "generation/generation_support.h"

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
constexpr std::array<Region, 10> removal_regions{{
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

constexpr int horizontal = 9;

// The redundancy search visits every cell, so an orbit is judged once per
// clue cell.
const Region& region_for(const Workbench& bench) {
    return bench.activity == activity_redundant_clues ? whole_grid : removal_regions[bench.symmetry];
}

// For horizontal symmetry the redundancy search judges an orbit from its
// cell in the top half. A clue in the bottom half whose mirror cell is empty
// (the puzzle need not be symmetric) is judged from itself, or its orbit
// would never be judged at all.
bool judged_elsewhere(const Workbench& bench, int x, int y) {
    return bench.activity == activity_redundant_clues && bench.symmetry == horizontal && y > 4 &&
           bench.puzzle[x][8 - y] != 0;
}

// Whether the level completes the puzzle without the orbit. The generator's
// puzzle is one the level completes, with the solution in aux_grid; a user's
// puzzle may have no solution at all.
bool completes_without_orbit(Workbench& bench, const Grid& before) {
    if (bench.activity == activity_redundant_clues) {
        bench.fast_solve(false);
        return bench.solve_count == 81;
    }
    Grid solution{};
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) solution[x][y] = bench.aux_grid[x][y][0];
    return bench.completes_within(before, solution, &bench.removal_memory);
}

void try_orbit(Workbench& bench, int x, int y) {
    const Grid before = bench.puzzle;
    generation::walk_orbit(bench, x, y, [&bench](int cx, int cy) { bench.puzzle[cx][cy] = 0; });
    const bool completed = completes_without_orbit(bench, before);
    if (completed && bench.activity != activity_redundant_clues) return;
    generation::walk_orbit(bench, x, y, [&bench, completed](int cx, int cy) {
        bench.puzzle[cx][cy] = bench.aux_grid[cx][cy][0];
        if (completed) bench.aux_grid[cx][cy][1] = bench.aux_grid[cx][cy][0];
    });
}

}  // namespace

// Uses the image range of the last set_image_range; it does not set it.
void Workbench::remove_clues() {
    solver_mode = generation_mode;
    const Region& region = region_for(*this);
    for (int x = 0; x <= region.last_column; ++x) {
        for (int y = 0; y <= region.last_row(x); ++y) {
            if (puzzle[x][y] != 0 && !judged_elsewhere(*this, x, y)) try_orbit(*this, x, y);
        }
    }
}

}  // namespace kelno
