// The redundancy search visits every clue cell and puts each orbit back at
// once, marking the orbits the solver completes the puzzle without.
#include "generation/redundant_clues.h"

namespace kelno {

namespace {

constexpr Symmetry horizontal = 9;

void copy_givens_and_clear_marks(Engine& engine) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            engine.aux_grid[x][y][0] = engine.puzzle[x][y];
            engine.aux_grid[x][y][1] = 0;
        }
    }
}

// For horizontal symmetry an orbit is judged from its cell in the top half.
// A clue in the bottom half whose mirror cell is empty (the puzzle need not
// be symmetric) is judged from itself, or its orbit would never be judged
// at all.
bool judged_elsewhere(const Engine& engine, Symmetry symmetry, int x, int y) {
    return symmetry == horizontal && y > 4 && engine.puzzle[x][8 - y] != 0;
}

// A user's puzzle may have no solution at all, so the solve vouches for none.
void judge_orbit(Engine& engine, Symmetry symmetry, int x, int y) {
    walk_orbit(symmetry, x, y, [&engine](int cx, int cy, bool) { engine.puzzle[cx][cy] = 0; });
    engine.fast_solve(false);
    const bool completed = engine.solve_count == 81;
    walk_orbit(symmetry, x, y, [&engine, completed](int cx, int cy, bool) {
        engine.puzzle[cx][cy] = engine.aux_grid[cx][cy][0];
        if (completed) engine.aux_grid[cx][cy][1] = engine.aux_grid[cx][cy][0];
    });
}

Marks marks_left(const Engine& engine) {
    Marks marks{};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const Int given = engine.puzzle[x][y];
            marks[x][y] = given != 0 && given == engine.aux_grid[x][y][1];
        }
    }
    return marks;
}

}  // namespace

Marks redundant(Engine& engine, const Grid& puzzle, Symmetry symmetry) {
    engine.activity = activity_redundant_clues;
    engine.solver_level = 2;
    engine.puzzle = puzzle;
    copy_givens_and_clear_marks(engine);
    engine.solver_mode = generation_mode;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (engine.puzzle[x][y] != 0 && !judged_elsewhere(engine, symmetry, x, y)) judge_orbit(engine, symmetry, x, y);
        }
    }
    return marks_left(engine);
}

}  // namespace kelno
