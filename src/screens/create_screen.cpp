// Create from a pattern: the symmetry menu, the pattern editor (or the clue
// cells of the current puzzle), then the search on the board, asking what
// to do each time it is stuck, and the rating screen of the puzzle found.
#include "screens/create_screen.h"

#include "generation/pattern_search.h"
#include "platform/colours.h"
#include "screens/key_wait.h"
#include "screens/pattern_editor_screen.h"
#include "screens/rate_puzzle.h"
#include "screens/solver_screen.h"
#include "screens/symmetry_screen.h"
#include "platform/keys.h"

namespace kelno {

namespace {

bool is_yes_or_no(const std::string& k) { return k == "y" || k == "n"; }

void refuse_pattern(Workbench& bench) {
    bench.platform.clear_screen();
    bench.platform.locate(1, 1);
    bench.platform.print_line("no puzzle found.");
    bench.platform.print_line("press escape to return to the menu");
    bench.engine.key = poll_until(bench, [](const std::string& k) { return k == escape_key; });
}

// Until a puzzle is found the grid holds a pattern of 1s, nothing, or a
// search's digits, none of them a puzzle of the user's: an end of the run in
// that time writes the puzzle from before the feature, and so does leaving
// the pattern editor, which gives that puzzle back.
class PuzzleBeforeKept {
public:
    explicit PuzzleBeforeKept(Workbench& bench) : bench_(bench), before_(bench.engine.puzzle) {
        bench_.key_waits.shown_puzzle = before_;
        bench_.key_waits.shown_puzzle_held = true;
    }
    ~PuzzleBeforeKept() { release(); }
    PuzzleBeforeKept(const PuzzleBeforeKept&) = delete;
    PuzzleBeforeKept& operator=(const PuzzleBeforeKept&) = delete;
    void release() { bench_.key_waits.shown_puzzle_held = false; }
    void give_back() { bench_.engine.puzzle = before_; }

private:
    Workbench& bench_;
    const Grid before_;
};

// The last counted change in green on both small boards; nothing while no
// change has been counted. draw_mini_cell ends in light grey, so green is
// set again for the second board.
void show_last_change(Workbench& bench, std::optional<ChangedCell> change) {
    if (!change) return;
    const Int digit = bench.engine.puzzle[change->x][change->y];
    for (int offset : {upper_mini_board, lower_mini_board}) {
        bench.platform.text_colour(colour_green);
        draw_mini_cell(bench.platform, bench.board_style, change->x, change->y, digit, offset);
    }
}

// The question rows are blanked, then the board is drawn after each sweep.
bool run_search(Workbench& bench, PatternSearch& search) {
    bench.platform.filled_box(0, 0, 310, 23, 0);
    return search.run([&bench](std::optional<ChangedCell> change) {
        refresh_board(bench);
        show_last_change(bench, change);
    });
}

// "y" goes on with the same digits and the strict test; "n" then "y" starts
// again from an empty grid; "n" twice gives up, with false.
bool ask_when_stuck(Workbench& bench, PatternSearch& search) {
    bench.platform.locate(1, 1);
    bench.platform.print_line("no puzzle found");
    bench.platform.print_line("continue with the same grid?");
    bench.engine.key = poll_until(bench, is_yes_or_no);
    if (bench.engine.key == "y") {
        search.go_on();
        return true;
    }
    bench.platform.locate(2, 1);
    bench.platform.print_line("search again with the same pattern?");
    bench.engine.key = poll_until(bench, is_yes_or_no);
    if (bench.engine.key == "n") return false;
    search.start_again();
    return true;
}

// Whether a puzzle was found.
bool search(Workbench& bench, PatternSearch& search) {
    while (!run_search(bench, search))
        if (!ask_when_stuck(bench, search)) return false;
    return true;
}

}  // namespace

void create_from_pattern(Workbench& bench) {
    PuzzleBeforeKept kept(bench);
    bench.engine.activity = activity_generation;
    bench.engine.solver_mode = generation_mode;
    const std::string choice = choose_symmetry(bench, true);
    draw_frame(bench);
    GenerationState& state = bench.generation;
    if (choice == "s") {
        bench.engine.key.assign(1, 's');
    } else {
        state.symmetry = digit_value(choice);
        if (!edit_pattern(bench, state.symmetry)) {
            kept.give_back();
            return;
        }
    }
    const Grid pattern = bench.engine.puzzle;
    PatternSearch pattern_search(bench.engine, state.random, state.memory.trial_base, pattern);
    if (pattern_search.clue_count() < fewest_pattern_cells) {
        refuse_pattern(bench);
        return;
    }
    if (!search(bench, pattern_search)) return;
    kept.release();
    rate_puzzle(bench);
}

}  // namespace kelno
