/*
 * Drives the main menu, and then the whole program, with scripted keys, and judges them by the
 * screen, the last key held in the engine and the files written. The Menu tests make single calls
 * of main_menu, which stays in its own loop after a save, a print or a successful load but returns
 * after other features. The Program tests call run, which acts on that returned key: "e" ends with
 * the puzzle in "recovery.txt", Escape brings the menu back. Both put a "#" after their keys, and
 * finding it unread shows that no key too many was taken.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenario.h"

namespace kelno {
namespace {

const std::string solved_grid =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
const std::string some_puzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

class Menu : public testing::Test {
protected:
    void SetUp() override { bench.start_up(); }

    // Runs one call of main_menu; `extra` is left unread when the menu and
    // the features took exactly the keys they should.
    void menu_with(const std::string& keys) {
        scenario.keys(keys + "#");
        bench.main_menu();
    }
    // Takes the "#" out of the queue, so it can succeed once per set of keys. That also empties
    // the queue for a test that calls menu_with again.
    bool untouched_extra() {
        return scenario.platform.keys_left() && scenario.platform.poll_key() == "#";
    }

    test::Scenario scenario;
    Workbench& bench = scenario.bench;
};

// Row and column count from 1, as on the screen.
struct Line {
    int row, column;
    std::string text;
};

TEST_F(Menu, ShowsItsLinesAtTheirPositionsInLightGrey) {
    const Line lines[] = {
        {1, 14, "KELNO SUDOKU"},
        {3, 5, "press 'l' to load a sudoku file"},
        {5, 6, "press 'g' to generate a puzzle"},
        {7, 7, "press 'c' to create a puzzle"},
        {9, 6, "press 'd' to start the editor"},
        {11, 3, "press 's' to step through a solution"},
        {13, 5, "press 'r' to rate a sudoku file"},
        {15, 5, "press 'f' to save a sudoku file"},
        {17, 4, "press 'p' to save a file to print"},
        {19, 3, "press 'v' for variants of a puzzle"},
        {21, 7, "press 'x' for redundant clues"},
        {23, 12, "press 'e' to end"},
    };
    menu_with("e");
    // Index 0 stays unused so that indexes match screen rows. Comparing all 25 full rows also
    // catches stray text between the menu lines.
    std::string expected[26];
    for (auto& row : expected) row = std::string(40, ' ');
    for (const Line& line : lines) expected[line.row].replace(line.column - 1, line.text.size(), line.text);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(scenario.row(row), expected[row]) << "row " << row;
    for (const Line& line : lines)
        for (std::size_t i = 0; i < line.text.size(); ++i)
            EXPECT_EQ(scenario.platform.screen().text_colour_at(line.row, line.column + static_cast<int>(i)), 7);
}

TEST_F(Menu, IgnoresEveryKeyButTheLowerCaseMenuLetters) {
    // Starts with the capitals of all the menu letters. The NUL and K pair needs its explicit
    // length, as a plain literal would end at the NUL.
    menu_with(std::string("LXVCRDSEFGPabhz019 \r\x1b\b") + std::string("\0K", 2) + "e");
    EXPECT_EQ(bench.engine.key, "e");
    EXPECT_TRUE(untouched_extra());
    EXPECT_EQ(scenario.row(1).substr(13, 12), "KELNO SUDOKU");
}

TEST_F(Menu, SavingRedrawsTheMenuAndWaitsForTheNextKey) {
    scenario.set_puzzle(some_puzzle);
    menu_with("fmine\re");
    // The "e" after the file name was read by the same main_menu call, so saving did not return to
    // the main loop.
    EXPECT_EQ(bench.engine.key, "e");
    EXPECT_TRUE(untouched_extra());
    EXPECT_EQ(scenario.read_file("mine.txt"), some_puzzle + "\r\n");
    EXPECT_EQ(scenario.row(23).substr(11, 16), "press 'e' to end");
}

TEST_F(Menu, PrintingRedrawsTheMenuAndWaitsForTheNextKey) {
    menu_with("pprint\re");
    EXPECT_EQ(bench.engine.key, "e");
    EXPECT_TRUE(untouched_extra());
    EXPECT_TRUE(scenario.file_exists("print.rtf"));
}

TEST_F(Menu, ASuccessfulLoadRedrawsTheMenuAndWaitsForTheNextKey) {
    scenario.write_file("one.txt", some_puzzle + "\r\n");
    menu_with("lone\re");
    EXPECT_EQ(bench.engine.key, "e");
    EXPECT_TRUE(untouched_extra());
    EXPECT_EQ(scenario.puzzle_text(), some_puzzle);
}

// A loader that gives up leaves its key for the main loop: no redraw, no
// further key taken here.
TEST_F(Menu, ALoaderThatGivesUpReturnsItsKeyAtOnce) {
    for (const std::string leave : {"e", "\x1b"}) {
        scenario.write_file("bad.txt", "not a puzzle\r\n");
        menu_with("lbad\r" + leave);
        EXPECT_EQ(bench.engine.key, leave);
        EXPECT_TRUE(untouched_extra());
        // Both passes share one workbench; clearing the count lets the second loader start without
        // puzzles from the first.
        bench.files.state.puzzle_count = 0;
    }
}

TEST_F(Menu, OtherFeaturesReturnToTheMainLoopWithTheirLastKey) {
    scenario.set_puzzle(some_puzzle);
    menu_with("r\x1b");
    // Unlike after a save, the Escape that left the rating is handed on, and main_menu reads
    // nothing more.
    EXPECT_EQ(bench.engine.key, "\x1b");
    EXPECT_TRUE(untouched_extra());
}

// Inherits the start-up in SetUp, so a puzzle set by a test before run_with is the one the program
// works on.
class Program : public Menu {
protected:
    void run_with(const std::string& keys) {
        scenario.keys(keys + "#");
        bench.run();
    }
};

TEST_F(Program, EndsOnEWithEightyOneZerosInRecoveryAfterAFreshStart) {
    run_with("e");
    EXPECT_EQ(scenario.read_file("recovery.txt"), std::string(81, '0') + "\r\n");
    EXPECT_TRUE(untouched_extra());
}

TEST_F(Program, StartUpSetsTheShellGlobalsAndTheSymbols) {
    run_with("e");
    EXPECT_EQ(bench.console.style.box_colour, 3);
    EXPECT_EQ(bench.console.style.grid_colour, 1);
    EXPECT_EQ(bench.console.style.mini_size, 8);
    // Symbols are indexed by value: 0 gives a blank, 1 to 9 their digit and 10 a star.
    EXPECT_EQ(bench.console.style.symbols[0], " ");
    EXPECT_EQ(bench.console.style.symbols[10], "*");
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(bench.console.style.symbols[k], std::to_string(k));
}

TEST_F(Program, ReplacesAnOlderRecoveryFileWithTheCurrentPuzzle) {
    // The two lines together exceed the 83 bytes of the new record (81 digits, CR and LF), so
    // overwriting without cutting the file would leave a tail.
    scenario.write_file("recovery.txt", "old contents that are longer than one record of the puzzle itself..........\r\n"
                                        "and a second line\r\n");
    scenario.set_puzzle(some_puzzle);
    run_with("e");
    EXPECT_EQ(scenario.read_file("recovery.txt"), some_puzzle + "\r\n");
}

TEST_F(Program, AFeatureReturningEEndsTheProgram) {
    scenario.set_puzzle(some_puzzle);
    run_with("re");
    EXPECT_TRUE(untouched_extra());
    EXPECT_EQ(scenario.read_file("recovery.txt"), some_puzzle + "\r\n");
}

TEST_F(Program, AFeatureReturningEscapeBringsTheMenuBack) {
    scenario.set_puzzle(some_puzzle);
    // The literal is split after \x1b because the f that follows is a hex digit and would be read
    // as part of the escape.
    run_with("r\x1b" "fsaved\re");
    EXPECT_TRUE(untouched_extra());
    EXPECT_EQ(scenario.read_file("saved.txt"), some_puzzle + "\r\n");
}

TEST_F(Program, EveryFeatureStartsFromThePuzzleThePreviousOneLeft) {
    scenario.write_file("one.txt", solved_grid + "\r\n");
    // Load, save and end in one run: the copy and the recovery file must both hold the loaded
    // grid, not the empty one of a fresh start.
    run_with("lone\rfcopy\re");
    EXPECT_EQ(scenario.read_file("copy.txt"), solved_grid + "\r\n");
    EXPECT_EQ(scenario.read_file("recovery.txt"), solved_grid + "\r\n");
}

// Used-up input stands for a closed window: the end is the normal one.
TEST_F(Program, TheEndOfInputEndsAsEDoes) {
    scenario.set_puzzle(some_puzzle);
    // Capitals are ignored by the menu, so the input runs out while it still waits for a key.
    scenario.keys("LX");
    bench.run();
    EXPECT_EQ(scenario.read_file("recovery.txt"), some_puzzle + "\r\n");
}

}  // namespace
}  // namespace kelno
