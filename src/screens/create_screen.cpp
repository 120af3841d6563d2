// Create from a pattern: the symmetry menu, the pattern editor (or the clue
// cells of the current puzzle), then the search on the board, asking what
// to do each time it is stuck, and the rating screen of the puzzle found.
#include "screens/create_screen.h"

#include "generation/pattern_search.h"
#include "platform/colours.h"
#include "platform/keys.h"
#include "screens/key_wait.h"
#include "screens/pattern_editor_screen.h"
#include "screens/rate_puzzle.h"
#include "screens/solver_screen.h"
#include "screens/symmetry_screen.h"

namespace kelno {

namespace {

bool is_yes_or_no(const std::string& k) { return k == "y" || k == "n"; }

void refuse_pattern(Console& console, std::string& key) {
    console.platform.clear_screen();
    console.platform.locate(1, 1);
    console.platform.print_line("no puzzle found.");
    console.platform.print_line("press escape to return to the menu");
    key = poll_until(console.key_waits, [](const std::string& k) { return k == escape_key; });
}

// Until a puzzle is found the grid holds a pattern of 1s, nothing, or a
// search's digits, none of them a puzzle of the user's: an end of the run in
// that time writes the puzzle from before the feature, and so does leaving
// the pattern editor, which gives that puzzle back.
class PuzzleBeforeKept {
public:
    PuzzleBeforeKept(KeyWaits& key_waits, Grid& puzzle) : key_waits_(key_waits), puzzle_(puzzle), before_(puzzle) {
        key_waits_.shown_puzzle = before_;
        key_waits_.shown_puzzle_held = true;
    }
    ~PuzzleBeforeKept() { release(); }
    PuzzleBeforeKept(const PuzzleBeforeKept&) = delete;
    PuzzleBeforeKept& operator=(const PuzzleBeforeKept&) = delete;
    void release() { key_waits_.shown_puzzle_held = false; }
    void give_back() { puzzle_ = before_; }

private:
    KeyWaits& key_waits_;
    Grid& puzzle_;
    const Grid before_;
};

// The last counted change in green on both small boards; nothing while no
// change has been counted. draw_mini_cell ends in light grey, so green is
// set again for the second board.
void show_last_change(Console& console, const Grid& puzzle, std::optional<ChangedCell> change) {
    if (!change) return;
    const Int digit = puzzle[change->x][change->y];
    for (int offset : {upper_mini_board, lower_mini_board}) {
        console.platform.text_colour(colour_green);
        draw_mini_cell(console.platform, console.style, change->x, change->y, digit, offset);
    }
}

// The question rows are blanked, then the board is drawn after each sweep.
bool run_search(Console& console, Engine& engine, PatternSearch& search) {
    console.platform.filled_box(0, 0, 310, 23, 0);
    return search.run([&console, &engine](std::optional<ChangedCell> change) {
        refresh_board(console, engine);
        show_last_change(console, engine.puzzle, change);
    });
}

// "y" goes on with the same digits and the strict test; "n" then "y" starts
// again from an empty grid; "n" twice gives up, with false.
bool ask_when_stuck(Console& console, Engine& engine, PatternSearch& search) {
    console.platform.locate(1, 1);
    console.platform.print_line("no puzzle found");
    console.platform.print_line("continue with the same grid?");
    engine.key = poll_until(console.key_waits, is_yes_or_no);
    if (engine.key == "y") {
        search.go_on();
        return true;
    }
    console.platform.locate(2, 1);
    console.platform.print_line("search again with the same pattern?");
    engine.key = poll_until(console.key_waits, is_yes_or_no);
    if (engine.key == "n") return false;
    search.start_again();
    return true;
}

// Whether a puzzle was found.
bool search(Console& console, Engine& engine, PatternSearch& search) {
    while (!run_search(console, engine, search))
        if (!ask_when_stuck(console, engine, search)) return false;
    return true;
}

}  // namespace

void create_from_pattern(Console& console, Engine& engine, GenerationState& state) {
    PuzzleBeforeKept kept(console.key_waits, engine.puzzle);
    engine.activity = activity_generation;
    engine.solver_mode = generation_mode;
    const std::string choice = choose_symmetry(console, true);
    draw_frame(console, engine);
    if (choice == "s") {
        engine.key.assign(1, 's');
    } else {
        state.symmetry = digit_value(choice);
        if (!edit_pattern(console, engine, state.symmetry)) {
            kept.give_back();
            return;
        }
    }
    const Grid pattern = engine.puzzle;
    PatternSearch pattern_search(engine, state.random, state.memory.trial_base, pattern);
    if (pattern_search.clue_count() < fewest_pattern_cells) {
        refuse_pattern(console, engine.key);
        return;
    }
    if (!search(console, engine, pattern_search)) return;
    kept.release();
    rate_puzzle(console, engine);
}

}  // namespace kelno
