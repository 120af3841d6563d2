// Growing a grid clue orbit by clue orbit, letting the solver (singles only,
// counting filled cells) fill in what follows from each clue.
#include <array>

#include "generation/generation_support.h"

namespace kelno {

namespace {

void start_from_empty_grid(Workbench& bench) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            bench.empty_cells[9 * x + y] = static_cast<Int>(10 * x + y);
            bench.puzzle[x][y] = 0;
            bench.cand[x][y][0] = 0;
            for (int d = 1; d <= 9; ++d) bench.cand[x][y][d] = 1;
        }
    }
    bench.empty_count = 81;
}

// One of the digits still possible in the cell, at random. A cell with none
// occurs only in a grid that is already impossible; it gets 0, and the fill
// ends with the contradiction that discards it. The random number is drawn
// all the same, so every later draw stays where the algorithm puts it.
Int random_candidate(Workbench& bench, int x, int y) {
    std::array<Int, 9> digits{};
    int count = 0;
    for (int d = 1; d <= 9; ++d) {
        if (bench.cand[x][y][d] == 1) digits[count++] = static_cast<Int>(d);
    }
    return digits[generation::random_below(bench, count)];
}

}  // namespace

void Workbench::fill_grid() {
    solver_mode = counting_mode;
    solver_level = 0;
    start_from_empty_grid(*this);
    do {
        const Int chosen = empty_cells[generation::random_below(*this, empty_count)];
        set_image_range();
        generation::walk_orbit(*this, chosen / 10, chosen % 10, [this](int x, int y) {
            puzzle[x][y] = fill_from_solution == 0 ? random_candidate(*this, x, y) : aux_grid[x][y][0];
            // Each solve starts again from the clues, so the next image sees
            // this clue and all that follows from it. Digits copied from the
            // solution do not depend on the candidates, so there only the
            // orbit's last solve, whose results are kept, is needed.
            if (fill_from_solution == 0 || image_number + image_step > image_last) fast_solve(fill_from_solution == 1);
        });
    } while (solve_count != 81 && contradiction != 1);
}

}  // namespace kelno
