// The sweeps of the create search: every pattern cell in turn gets one of
// the digits that keep the grid possible, drawn at random, until the
// solver completes the grid or a sweep changes nothing that counts.
#include "generation/pattern_search.h"

#include <array>

#include "generation/random_below.h"

namespace kelno {

namespace {

constexpr Int fresh_total = 729;
constexpr Int solved_total = 81;
constexpr int most_extra_candidates = 4;
constexpr Int sweeps_before_asking = 10;

}  // namespace

PatternSearch::PatternSearch(Engine& engine, Random& random, fast::TrialBase& trial_base, const Grid& pattern)
    : engine_(engine), random_(random), trial_base_(trial_base), current_total_(fresh_total) {
    engine.activity = activity_generation;
    engine.solver_mode = generation_mode;
    engine.solver_level = 2;
    engine.preview_only = 0;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            engine.aux_grid[x][y][0] = pattern[x][y];
            if (pattern[x][y] != 0) ++clue_count_;
            engine.puzzle[x][y] = 0;
        }
    }
}

void PatternSearch::start_again() {
    sweep_count_ = 0;
    engine_.puzzle = Grid{};
}

bool PatternSearch::acceptable() const {
    return engine_.contradiction == 0 &&
           (sweep_count_ == 0 || engine_.previous_count <= current_total_ + most_extra_candidates);
}

// Every digit still possible in the emptied cell is tried; each trial is
// judged from the emptied cell, so the cell is emptied and solved again
// after it. A trial that meets a contradiction is judged by the flag alone.
// The draw is made even from an empty list, where it picks the 0 that
// leaves the cell empty, so the draws keep their order.
Int PatternSearch::choose_digit(int x, int y) {
    std::array<Int, 9> digits{};
    int count = 0;
    for (int d = 1; d <= 9; ++d) {
        if (engine_.cand[x][y][d] != 1) continue;
        engine_.puzzle[x][y] = static_cast<Int>(d);
        engine_.fast_trial_solve(trial_base_);
        if (acceptable()) digits[count++] = static_cast<Int>(d);
        engine_.puzzle[x][y] = 0;
        engine_.fast_trial_solve(trial_base_);
    }
    return digits[random_below(random_, count)];
}

// A change in the column or the row of the last counted change does not
// count, so a sweep that only shuffles around one cell stops the search.
void PatternSearch::count_change(int x, int y, Int old) {
    if (engine_.puzzle[x][y] == old || x == last_changed_x_ || y == last_changed_y_) return;
    last_changed_x_ = x;
    last_changed_y_ = y;
    sweep_changed_ = true;
}

void PatternSearch::give_digit(int x, int y) {
    const Int old = engine_.puzzle[x][y];
    engine_.puzzle[x][y] = 0;
    engine_.fast_trial_solve(trial_base_);
    engine_.puzzle[x][y] = choose_digit(x, y);
    count_change(x, y, old);
    engine_.fast_trial_solve(trial_base_);
    current_total_ = engine_.previous_count;
}

// A sweep ends at once when the grid is completed or found impossible.
// contradiction is cleared first, so that only this sweep's own solves can
// end it: a value left by an earlier feature or by the sweep before would
// otherwise end every sweep at a first cell outside the pattern.
void PatternSearch::sweep() {
    sweep_changed_ = false;
    engine_.contradiction = 0;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (engine_.aux_grid[x][y][0] != 0) give_digit(x, y);
            if (current_total_ == solved_total || engine_.contradiction == 1) return;
        }
    }
}

void PatternSearch::end_sweep() {
    if (engine_.contradiction == 0) {
        ++sweep_count_;
    } else {
        current_total_ = fresh_total;
    }
    if (!sweep_changed_) sweep_count_ = sweeps_before_asking;
}

std::optional<ChangedCell> PatternSearch::last_change() const {
    if (last_changed_x_ < 0) return std::nullopt;
    return ChangedCell{last_changed_x_, last_changed_y_};
}

// The sweeps stop as soon as the solver completes the grid, which on a large
// pattern comes before the sweep has reached every pattern cell. Those cells
// take their digit of the completed grid, so the puzzle has exactly the
// pattern drawn; being the solution's digits, they keep it unique.
void PatternSearch::give_rest_of_pattern() {
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (engine_.aux_grid[x][y][0] != 0 && engine_.puzzle[x][y] == 0) engine_.puzzle[x][y] = engine_.cand[x][y][0];
}

bool PatternSearch::run(const std::function<void(std::optional<ChangedCell>)>& swept) {
    do {
        sweep();
        end_sweep();
        if (swept) swept(last_change());
    } while (current_total_ != solved_total && sweep_count_ < sweeps_before_asking);
    if (current_total_ != solved_total) return false;
    give_rest_of_pattern();
    return true;
}

}  // namespace kelno
