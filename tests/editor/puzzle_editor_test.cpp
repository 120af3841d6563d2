#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board_pixels.h"
#include "brute_force.h"
#include "editor/puzzle_editor.h"
#include "platform/cursor_keys.h"
#include "rating/technique_switches.h"
#include "scenario.h"
#include "solving_engine.h"

namespace kelno {
namespace {

const std::string empty_puzzle(81, '0');
// sudoku_exchange_easy.txt:7 and its solution from the same line.
const std::string easy_puzzle = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";
const std::string easy_solution = "762159438915348762843672951621437589487915326539286174174863295398524617256791843";

class Editor : public testing::Test {
protected:
    void SetUp() override { bench.start_up(); }

    // Enters the editor as the menu's "d" does and plays `keys`.
    void edit(const std::string& cells, const std::string& keys) {
        scenario.set_puzzle(cells);
        scenario.keys(keys);
        bench.engine.key = "d";
        puzzle_editor(bench.console, bench.engine, bench.files);
    }
    int cell(int x, int y) const { return bench.engine.puzzle[x][y]; }
    std::set<int> place(int x, int y, int d) const {
        return test::place_colours(scenario.platform.screen(), x, y, d);
    }
    // Where the cursor was when the editor was left: the cell outlined.
    std::optional<std::pair<int, int>> cursor() const { return test::highlighted_cell(scenario.platform.screen()); }

    test::Scenario scenario;
    Workbench& bench = scenario.bench;
};

// Moves from (0, 0) to (x, y).
std::string go_to(int x, int y) { return std::string(static_cast<std::size_t>(x), 'k') + std::string(static_cast<std::size_t>(y), 'm'); }

TEST_F(Editor, EmptyGridAcceptsEveryDigit) {
    for (int d = 1; d <= 9; ++d) {
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{d - 1, 9 - d}, std::pair{8, 8}}) {
            test::Scenario fresh;
            fresh.bench.start_up();
            fresh.keys(go_to(x, y) + std::to_string(d) + "\x1b");
            fresh.bench.engine.key = "d";
            puzzle_editor(fresh.bench.console, fresh.bench.engine, fresh.bench.files);
            std::string expected = empty_puzzle;
            expected[static_cast<std::size_t>(9 * y + x)] = static_cast<char>('0' + d);
            EXPECT_EQ(fresh.puzzle_text(), expected) << d << " at " << x << "," << y;
        }
    }
}

TEST_F(Editor, DigitRuledOutByItsRowIsRefused) {
    edit(empty_puzzle, "5k5\x1b");
    EXPECT_EQ(cell(0, 0), 5);
    EXPECT_EQ(cell(1, 0), 0);
    // The candidates shrink on the board as the user types.
    EXPECT_TRUE(place(1, 0, 5).empty());
    EXPECT_EQ(place(1, 0, 4), std::set<int>{1});
}

TEST_F(Editor, GivenCanBeReplacedByWhatTheRestAllows) {
    std::string cells = empty_puzzle;
    cells[0] = '5';
    cells[4] = '3';
    edit(cells, "3\x1b");
    EXPECT_EQ(cell(0, 0), 5);
    // On the given the board shows what else the cell could hold: 3 is gone.
    EXPECT_TRUE(place(0, 0, 3).empty());
    for (int d : {1, 2, 4, 5, 6, 7, 8, 9}) EXPECT_EQ(place(0, 0, d), std::set<int>{1}) << d;

    test::Scenario replaced;
    replaced.bench.start_up();
    replaced.set_puzzle(cells);
    replaced.keys("4\x1b");
    replaced.bench.engine.key = "d";
    puzzle_editor(replaced.bench.console, replaced.bench.engine, replaced.bench.files);
    EXPECT_EQ(replaced.bench.engine.puzzle[0][0], 4);
    EXPECT_EQ(replaced.bench.engine.puzzle[4][0], 3);
}

// The singles fill every empty cell, so only the solution's digit is left.
TEST_F(Editor, CellTheSolverFilledTakesOnlyItsDigit) {
    const int x = 0, y = 0;  // empty in the puzzle
    const int right = easy_solution[0] - '0';
    std::string keys;
    for (int d = 1; d <= 9; ++d)
        if (d != right) keys += std::to_string(d);
    edit(easy_puzzle, keys + "\x1b");
    EXPECT_EQ(scenario.puzzle_text(), easy_puzzle);

    test::Scenario accepted;
    accepted.bench.start_up();
    accepted.set_puzzle(easy_puzzle);
    accepted.keys(go_to(x, y) + std::to_string(right) + "\x1b");
    accepted.bench.engine.key = "d";
    puzzle_editor(accepted.bench.console, accepted.bench.engine, accepted.bench.files);
    EXPECT_EQ(accepted.bench.engine.puzzle[x][y], right);
}

// Leaving a given must solve again: its view left `cand` without that given,
// where a 5 next to the given 5 would still look possible.
TEST_F(Editor, LeavingAGivenSolvesTheWholePuzzleAgain) {
    const std::string cells = "5" + empty_puzzle.substr(1);
    edit(cells, "k5\x1b");
    EXPECT_EQ(cell(1, 0), 0);
    test::Scenario reference;
    reference.set_puzzle(cells);
    enable_all_techniques(reference.bench.engine);
    reference.bench.engine.solve();
    EXPECT_EQ(bench.engine.cand, reference.bench.engine.cand);
}

TEST_F(Editor, CursorWrapsAroundTheEdges) {
    edit(empty_puzzle, "j\x1b");
    EXPECT_EQ(cursor(), std::pair(8, 0));
    test::Scenario down;
    down.bench.start_up();
    down.keys("immmm\x1b");  // up to row 8, then down past it to row 3
    down.bench.engine.key = "d";
    puzzle_editor(down.bench.console, down.bench.engine, down.bench.files);
    EXPECT_EQ(test::highlighted_cell(down.platform.screen()), std::pair(0, 3));
}

// The window's arrow keys move the cursor as the letters do, wrapping too;
// a digit then goes into the cell they reached.
TEST_F(Editor, ArrowKeysMoveTheCursorLikeTheirLetters) {
    const struct {
        std::vector<std::string_view> arrows;
        Int x, y;
    } cases[] = {
        {{arrow_up_key}, 0, 8},
        {{arrow_left_key}, 8, 0},
        {{arrow_right_key, arrow_right_key, arrow_down_key}, 2, 1},
        {{arrow_down_key, arrow_down_key, arrow_right_key, arrow_up_key, arrow_right_key, arrow_left_key}, 1, 1},
    };
    for (const auto& c : cases) {
        test::Scenario fresh;
        fresh.bench.start_up();
        for (std::string_view arrow : c.arrows) fresh.platform.push_key(std::string(arrow));
        fresh.keys("7\x1b");
        fresh.bench.engine.key = "d";
        puzzle_editor(fresh.bench.console, fresh.bench.engine, fresh.bench.files);
        EXPECT_EQ(test::highlighted_cell(fresh.platform.screen()), std::pair(int{c.x}, int{c.y}));
        std::string expected = empty_puzzle;
        expected[static_cast<std::size_t>(9 * c.y + c.x)] = '7';
        EXPECT_EQ(fresh.puzzle_text(), expected);
    }
}

// In the file-name question of the editor's "l" an arrow is no letter: the
// name typed around it is the file loaded.
TEST_F(Editor, ArrowKeysTypeNothingIntoAFileName) {
    scenario.write_file("easy.txt", easy_puzzle + "\r\n");
    scenario.set_puzzle(empty_puzzle);
    scenario.keys("le");
    for (std::string_view arrow : {arrow_up_key, arrow_down_key, arrow_left_key, arrow_right_key})
        scenario.platform.push_key(std::string(arrow));
    scenario.keys("asy\r\x1b");
    bench.engine.key = "d";
    puzzle_editor(bench.console, bench.engine, bench.files);
    EXPECT_EQ(scenario.puzzle_text(), easy_puzzle);
    EXPECT_FALSE(scenario.platform.keys_left());
}

TEST_F(Editor, TechniqueLetterTogglesAndStartsNothing) {
    edit(easy_puzzle, "s\x1b");
    EXPECT_EQ(bench.engine.tech[technique_of_letter('s')][tech_on], 0);
    EXPECT_EQ(test::switched_on(bench.engine), technique_count - 1);
    EXPECT_EQ(bench.engine.activity, activity_editor);
    EXPECT_EQ(scenario.row(2).substr(0, 38), "type number to fill cell '0' clears it");
    EXPECT_EQ(scenario.platform.screen().text_colour_at(14, 33), 8);  // the legend shows "s" off
    EXPECT_EQ(scenario.row(14).substr(32, 7), "s  sf:n");
}

TEST_F(Editor, AllKeyAndLettersSwitchTheSolver) {
    edit(easy_puzzle, "a\x1b");
    EXPECT_EQ(test::switched_on(bench.engine), 0);
    test::Scenario again;
    again.bench.start_up();
    again.set_puzzle(easy_puzzle);
    again.keys("baa\x1b");
    again.bench.engine.key = "d";
    puzzle_editor(again.bench.console, again.bench.engine, again.bench.files);
    EXPECT_EQ(test::switched_on(again.bench.engine), 0);
}

TEST_F(Editor, SaveRestartsAtHomeWithEverythingOn) {
    edit(easy_puzzle, "kkmbs5f" "mine\r" "\x1b");
    EXPECT_EQ(scenario.read_file("mine.txt"), easy_puzzle + "\r\n");
    EXPECT_EQ(cursor(), std::pair(0, 0));
    EXPECT_EQ(test::switched_on(bench.engine), 11);
    EXPECT_EQ(bench.engine.key, "\x1b");
    EXPECT_EQ(scenario.row(22).substr(32, 7), "ret new");
}

// A save that cannot be written says so and Escape goes back to the menu,
// as the failure screen promises, with the puzzle as it was edited.
TEST_F(Editor, SaveThatCannotBeWrittenReturnsToTheMenu) {
    std::filesystem::create_directory(scenario.dir / "folder.txt");
    edit(easy_puzzle, "k6ffolder\r\x1b");  // 6 is the solution of (1, 0)
    EXPECT_EQ(bench.engine.key, "\x1b");
    EXPECT_FALSE(scenario.platform.keys_left());
    EXPECT_EQ(scenario.row(1).substr(0, 38), "I can't write a file called folder.txt");
    EXPECT_EQ(cell(1, 0), 6);
}

TEST_F(Editor, EnterEmptiesTheGridAndEveryCandidateComesBack) {
    edit(easy_puzzle, "\r\x1b");
    EXPECT_EQ(scenario.puzzle_text(), empty_puzzle);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            for (int d = 1; d <= 9; ++d) {
                EXPECT_EQ(bench.engine.cand[x][y][d], 1);
                EXPECT_EQ(place(x, y, d), std::set<int>{1});
            }
}

TEST_F(Editor, ZeroEmptiesTheCursorCell) {
    edit(easy_puzzle, "kk0\x1b");
    std::string expected = easy_puzzle;
    expected[2] = '0';
    EXPECT_EQ(scenario.puzzle_text(), expected);
}

TEST_F(Editor, EscapeAndEndLeaveWithTheirKey) {
    for (const char* key : {"\x1b", "e"}) {
        test::Scenario fresh;
        fresh.bench.start_up();
        fresh.keys(std::string("zZ?") + key + "5");
        fresh.bench.engine.key = "d";
        puzzle_editor(fresh.bench.console, fresh.bench.engine, fresh.bench.files);
        EXPECT_EQ(fresh.bench.engine.key, key);
        EXPECT_TRUE(fresh.platform.keys_left());
        EXPECT_EQ(fresh.puzzle_text(), empty_puzzle);
    }
}

TEST_F(Editor, LoadRestartsOnTheLoadedPuzzle) {
    scenario.write_file("easy.txt", easy_puzzle + "\r\n");
    edit(empty_puzzle, "kml" "easy\r" "\x1b");
    EXPECT_EQ(scenario.puzzle_text(), easy_puzzle);
    EXPECT_EQ(cursor(), std::pair(0, 0));
    EXPECT_EQ(scenario.platform.screen().text_at(5, 25), '2');
}

// A load that fails leaves the puzzle as it was, and the failure screen's
// key decides: Escape or "e" leave the editor, "l" loads again.
TEST_F(Editor, FailedLoadKeepsThePuzzle) {
    scenario.write_file("broken.txt", "12345x7\r\n");
    const struct {
        const char* keys;
        const char* left_with;
    } cases[] = {
        {"5l" "missing\r" "\x1b", "\x1b"},
        {"5l" "broken\r" "e", "e"},
        {"5l" "broken\r" "l" "missing\r" "\x1b", "\x1b"},
    };
    for (const auto& c : cases) {
        test::Scenario fresh;
        fresh.write_file("broken.txt", "12345x7\r\n");
        fresh.bench.start_up();
        fresh.keys(c.keys);
        fresh.bench.engine.key = "d";
        puzzle_editor(fresh.bench.console, fresh.bench.engine, fresh.bench.files);
        std::string expected = empty_puzzle;
        expected[0] = '5';
        EXPECT_EQ(fresh.puzzle_text(), expected) << c.keys;
        EXPECT_EQ(fresh.bench.engine.key, c.left_with) << c.keys;
    }
}

}  // namespace
}  // namespace kelno
