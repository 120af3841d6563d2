// Each given in turn takes each other digit; a variant is a puzzle the
// solver then still completes.
#include "generation/variants.h"

namespace kelno {

namespace {

// Of a solve that meets a contradiction only the flag is read: the next
// solve, or the next feature's, comes before anything reads the grid.
int try_other_digits(Engine& engine, fast::TrialBase& trial_base, int x, int y,
                     const std::function<void(const Grid&)>& found) {
    int count = 0;
    const Int old = engine.puzzle[x][y];
    for (int d = 1; d <= 9; ++d) {
        if (d == old) continue;
        engine.puzzle[x][y] = static_cast<Int>(d);
        engine.fast_trial_solve(trial_base);
        if (engine.solve_count == 81 && engine.contradiction == 0) {
            ++count;
            found(engine.puzzle);
        }
    }
    engine.puzzle[x][y] = old;
    return count;
}

}  // namespace

int variants(Engine& engine, fast::TrialBase& trial_base, const Grid& puzzle,
             const std::function<void(const Grid&)>& found) {
    engine.solver_mode = generation_mode;
    engine.solver_level = 2;
    engine.puzzle = puzzle;
    int count = 0;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (engine.puzzle[x][y] != 0) count += try_other_digits(engine, trial_base, x, y, found);
        }
    }
    return count;
}

}  // namespace kelno
