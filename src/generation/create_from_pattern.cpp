// Create a puzzle from a clue pattern: the user draws the pattern orbit by
// orbit (or takes the clue cells of the current puzzle), then a randomised
// local search sweeps the pattern cells, giving each a digit that keeps the
// grid possible and does not leave many more candidates than before, until
// the solver with every technique completes the puzzle.
#include <array>

#include "generation/generation_support.h"
#include "platform/colours.h"
#include "screens/rate_puzzle.h"
#include "screens/solver_screen.h"

namespace kelno {

namespace {

constexpr Int fresh_total = 729;
constexpr Int solved_total = 81;
constexpr int fewest_pattern_cells = 17;
constexpr int most_extra_candidates = 4;
constexpr Int sweeps_before_asking = 10;

bool is_pattern_key(const std::string& k) {
    return k == "1" || k == "0" || k == "s" || Workbench::is_cursor_key(k) || is_leave_key(k);
}

bool is_yes_or_no(const std::string& k) { return k == "y" || k == "n"; }

void start_editor(Workbench& bench) {
    bench.symmetry = static_cast<Int>(generation::digit_value(bench.work_string));
    bench.set_image_range();
    bench.clear_puzzle();
    bench.init_candidates();
    bench.platform.locate(2, 1);
    bench.platform.print_line("press '1' to fill cell, '0' to clear it");
    bench.platform.locate(3, 1);
    bench.platform.print_line("i=up m=down j=left k=right s=start");
    bench.cursor_x = bench.cursor_y = 0;
    bench.highlight_x = bench.highlight_y = 0;
}

// Fills or clears the cursor cell's whole orbit; the walk moves the cursor,
// so it is put back afterwards.
void mark_orbit(Workbench& bench, Int mark) {
    generation::walk_orbit(bench, bench.cursor_x, bench.cursor_y,
                           [&bench, mark](int x, int y) { bench.puzzle[x][y] = mark; });
    bench.cursor_x = bench.source_x;
    bench.cursor_y = bench.source_y;
}

void edit_pattern(Workbench& bench) {
    do {
        refresh_board(bench);
        bench.move_highlight();
        do bench.key = bench.poll_with_arrows();
        while (!is_pattern_key(bench.key));
        if (bench.key == "1" || bench.key == "0") {
            mark_orbit(bench, bench.key == "1" ? 1 : 0);
        } else {
            bench.move_cursor();
        }
    } while (bench.key != "s" && !is_leave_key(bench.key));
}

void refuse_pattern(Workbench& bench) {
    bench.platform.clear_screen();
    bench.platform.locate(1, 1);
    bench.platform.print_line("no puzzle found.");
    bench.platform.print_line("press escape to return to the menu");
    generation::poll_until(bench, bench.key, [](const std::string& k) { return k == escape_key; });
}

// Until a puzzle is found the grid holds a pattern of 1s, nothing, or a
// search's digits, none of them a puzzle of the user's: an end of the run in
// that time writes the puzzle from before the feature, and so does leaving
// the pattern editor, which gives that puzzle back.
class PuzzleBeforeKept {
public:
    explicit PuzzleBeforeKept(Workbench& bench) : bench_(bench), before_(bench.puzzle) {
        bench_.shown_puzzle = before_;
        bench_.shown_puzzle_held = true;
    }
    ~PuzzleBeforeKept() { release(); }
    PuzzleBeforeKept(const PuzzleBeforeKept&) = delete;
    PuzzleBeforeKept& operator=(const PuzzleBeforeKept&) = delete;
    void release() { bench_.shown_puzzle_held = false; }
    void give_back() { bench_.puzzle = before_; }

private:
    Workbench& bench_;
    const Grid before_;
};

bool acceptable(const Workbench& bench) {
    return bench.contradiction == 0 &&
           (bench.sweep_count == 0 || bench.previous_count <= bench.current_total + most_extra_candidates);
}

// Every digit still possible in the emptied cell is tried; each trial is
// judged from the emptied cell, so the cell is emptied and solved again
// after it. A trial that meets a contradiction is judged by the flag alone.
// The draw is made even from an empty list, where it picks the 0 that
// leaves the cell empty, so the draws keep their order.
Int choose_digit(Workbench& bench, int x, int y) {
    std::array<Int, 9> digits{};
    int count = 0;
    for (int d = 1; d <= 9; ++d) {
        if (bench.cand[x][y][d] != 1) continue;
        bench.puzzle[x][y] = static_cast<Int>(d);
        bench.fast_trial_solve(bench.trial_base);
        if (acceptable(bench)) digits[count++] = static_cast<Int>(d);
        bench.puzzle[x][y] = 0;
        bench.fast_trial_solve(bench.trial_base);
    }
    return digits[generation::random_below(bench, count)];
}

// A change in the column or the row of the last counted change does not
// count, so a sweep that only shuffles around one cell stops the search.
void count_change(Workbench& bench, int x, int y, Int old) {
    if (bench.puzzle[x][y] == old || x == bench.last_changed_x || y == bench.last_changed_y) return;
    bench.last_changed_x = static_cast<Int>(x);
    bench.last_changed_y = static_cast<Int>(y);
    bench.sweep_changed = 1;
}

void give_digit(Workbench& bench, int x, int y) {
    const Int old = bench.puzzle[x][y];
    bench.puzzle[x][y] = 0;
    bench.fast_trial_solve(bench.trial_base);
    bench.puzzle[x][y] = choose_digit(bench, x, y);
    count_change(bench, x, y, old);
    bench.fast_trial_solve(bench.trial_base);
    bench.current_total = bench.previous_count;
}

// A sweep ends at once when the grid is completed or found impossible.
// contradiction is cleared first, so that only this sweep's own solves can
// end it: a value left by an earlier feature or by the sweep before would
// otherwise end every sweep at a first cell outside the pattern.
void sweep(Workbench& bench) {
    bench.sweep_changed = 0;
    bench.contradiction = 0;
    for (bench.cursor_x = 0; bench.cursor_x < 9; ++bench.cursor_x) {
        for (bench.cursor_y = 0; bench.cursor_y < 9; ++bench.cursor_y) {
            if (bench.aux_grid[bench.cursor_x][bench.cursor_y][0] != 0) give_digit(bench, bench.cursor_x, bench.cursor_y);
            if (bench.current_total == solved_total || bench.contradiction == 1) return;
        }
    }
}

// The last counted change in green on both small boards; nothing while no
// change has been counted. draw_mini_cell ends in light grey, so green is
// set again for the second board.
void show_last_change(Workbench& bench) {
    if (bench.last_changed_x < 0) return;
    const Int digit = bench.puzzle[bench.last_changed_x][bench.last_changed_y];
    for (int offset : {upper_mini_board, lower_mini_board}) {
        bench.platform.text_colour(colour_green);
        draw_mini_cell(bench, bench.last_changed_x, bench.last_changed_y, digit, offset);
    }
}

void end_sweep(Workbench& bench) {
    if (bench.contradiction == 0) {
        ++bench.sweep_count;
    } else {
        bench.current_total = fresh_total;
    }
    if (bench.sweep_changed == 0) bench.sweep_count = sweeps_before_asking;
    refresh_board(bench);
    show_last_change(bench);
}

// "y" goes on with the same digits and the strict test; "n" then "y" starts
// again from an empty grid; "n" twice gives up.
void ask_when_stuck(Workbench& bench) {
    bench.platform.locate(1, 1);
    bench.platform.print_line("no puzzle found");
    bench.platform.print_line("continue with the same grid?");
    generation::poll_until(bench, bench.key, is_yes_or_no);
    if (bench.key == "y") {
        bench.sweep_count = 1;
        return;
    }
    bench.platform.locate(2, 1);
    bench.platform.print_line("search again with the same pattern?");
    generation::poll_until(bench, bench.key, is_yes_or_no);
    if (bench.key == "y") {
        bench.sweep_count = 0;
        bench.clear_puzzle();
    }
}

// The sweeps stop as soon as the solver completes the grid, which on a large
// pattern comes before the sweep has reached every pattern cell. Those cells
// take their digit of the completed grid, so the puzzle has exactly the
// pattern drawn; being the solution's digits, they keep it unique.
void give_rest_of_pattern(Workbench& bench) {
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (bench.aux_grid[x][y][0] != 0 && bench.puzzle[x][y] == 0) bench.puzzle[x][y] = bench.cand[x][y][0];
}

void search(Workbench& bench) {
    while (!bench.search_pattern()) {
        ask_when_stuck(bench);
        if (bench.key == "n") return;
    }
}

}  // namespace

void Workbench::take_pattern() {
    activity = activity_generation;
    solver_mode = generation_mode;
    solver_level = 2;
    preview_only = 0;
    clue_count = 0;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            aux_grid[x][y][0] = puzzle[x][y];
            if (puzzle[x][y] != 0) ++clue_count;
            puzzle[x][y] = 0;
        }
    }
    current_total = fresh_total;
    sweep_count = 0;
    last_changed_x = last_changed_y = -1;
}

bool Workbench::search_pattern() {
    platform.filled_box(0, 0, 310, 23, 0);
    do {
        sweep(*this);
        end_sweep(*this);
    } while (current_total != solved_total && sweep_count < sweeps_before_asking);
    if (current_total != solved_total) return false;
    give_rest_of_pattern(*this);
    return true;
}

void Workbench::create_from_pattern() {
    PuzzleBeforeKept kept(*this);
    activity = activity_generation;
    solver_mode = generation_mode;
    choose_symmetry();
    draw_frame(*this);
    if (work_string == "s") {
        key.assign(1, 's');
    } else {
        start_editor(*this);
        edit_pattern(*this);
        if (key != "s") {
            kept.give_back();
            return;
        }
    }
    take_pattern();
    if (clue_count < fewest_pattern_cells) {
        refuse_pattern(*this);
        return;
    }
    search(*this);
    if (current_total != solved_total) return;
    kept.release();
    rate_puzzle(*this);
}

}  // namespace kelno
