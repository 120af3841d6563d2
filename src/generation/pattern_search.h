// Create a puzzle from a clue pattern: a randomised local search sweeps the
// pattern cells, giving each a digit that keeps the grid possible and does
// not leave many more candidates than before, until the solver with every
// technique completes the puzzle.
#pragma once

#include <functional>
#include <optional>

#include "generation/orbit.h"
#include "generation/random.h"
#include "solver/engine/engine.h"
#include "solver/fast/trial_base.h"

namespace kelno {

// A pattern has at least this many cells, or no search starts.
inline constexpr int fewest_pattern_cells = 17;

// The cell whose change the search counted last.
struct ChangedCell {
    int x;
    int y;
};

// One search of a pattern. The engine's puzzle holds the search's digits;
// the pattern is kept in aux_grid(x, y, 0).
class PatternSearch {
public:
    // Takes the nonzero cells of `pattern` and starts from an empty grid.
    // `trial_base` is the fast core's memory of the puzzle the digits are
    // tried in, kept by the caller.
    PatternSearch(Engine& engine, Random& random, fast::TrialBase& trial_base, const Grid& pattern);

    int clue_count() const { return clue_count_; }

    // Sweeps from the restart point until the puzzle is completed (true:
    // the engine's puzzle holds it, every pattern cell given) or the search
    // is stuck (false). `swept` is called after each sweep with the last
    // counted change, if any.
    bool run(const std::function<void(std::optional<ChangedCell>)>& swept = {});
    // After a stuck search: go on with the same digits and the strict test.
    void go_on() { sweep_count_ = 1; }
    // After a stuck search: start again from an empty grid.
    void start_again();

private:
    bool acceptable() const;
    Int choose_digit(int x, int y);
    void count_change(int x, int y, Int old);
    void give_digit(int x, int y);
    void sweep();
    void end_sweep();
    void give_rest_of_pattern();
    std::optional<ChangedCell> last_change() const;

    Engine& engine_;
    Random& random_;
    fast::TrialBase& trial_base_;
    int clue_count_ = 0;
    Int current_total_;
    Int sweep_count_ = 0;
    int last_changed_x_ = -1;
    int last_changed_y_ = -1;
    bool sweep_changed_ = false;
};

}  // namespace kelno
