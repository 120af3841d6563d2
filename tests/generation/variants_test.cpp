/*
 * Checks the search for puzzles that differ from the current one in a single given and are still
 * completed by the solver. The screen's run leaves its finds in "variants.txt", which records_of
 * splits into grids and change_of reduces to the one changed cell and digit. These are held
 * against a direct call of the search and a plain recount of the trials. Further tests cover the
 * result line, a file that cannot be written, and the keys that leave the screen, with the puzzle
 * unchanged afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>

#include "generation/variants.h"
#include "generation_fixture.h"
#include "screens/variants_screen.h"
#include "test_data.h"

namespace kelno::test {
namespace {

constexpr char escape = 27;

std::vector<std::string> records_of(const std::string& text) {
    std::vector<std::string> records;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline drops only the line feed, so the carriage return is still there to be counted
        // and is cut off below. An empty file gives no records.
        EXPECT_EQ(line.size(), 82u) << "81 digits and the carriage return";
        records.push_back(line.substr(0, 81));
    }
    return records;
}

// Position of the one changed given in search order: column, row, digit.
std::optional<std::tuple<int, int, int>> change_of(const std::string& original, const std::string& variant) {
    int changed = -1;
    for (int i = 0; i < 81; ++i) {
        if (original[i] == variant[i]) continue;
        EXPECT_EQ(changed, -1) << "a second change";
        EXPECT_NE(original[i], '0') << "only givens change";
        changed = i;
    }
    if (changed < 0) return std::nullopt;
    // The text runs row by row, so index 19 is column 1, row 2. Putting the column first makes
    // tuples compare in the order of the search, which goes down each column before moving to the
    // next.
    return std::tuple{changed % 9, changed / 9, variant[changed] - '0'};
}

TEST(Variants, EachDiffersInOneGivenAndIsCompletedInSearchOrder) {
    std::size_t total = 0;
    for (const std::string& line : read_puzzles("sudoku_exchange_medium.txt", 3, 50)) {
        const Grid puzzle = grid_from_text(line);
        const std::string original = grid_to_text(puzzle);
        Lab lab;
        lab.bench.engine.puzzle = puzzle;
        lab.keys(std::string(1, escape));
        list_variants(lab.bench.console, lab.bench.engine, lab.bench.generation, lab.bench.files);
        EXPECT_EQ(lab.bench.engine.puzzle, puzzle);
        const auto records = records_of(lab.scene.read_file("variants.txt"));
        // The function the screen calls finds the variants the file holds.
        Lab searching;
        std::vector<std::string> found;
        // The callback runs once per variant, so the returned count must equal the number of grids
        // collected.
        const int count = variants(searching.bench.engine, searching.bench.generation.memory.trial_base, puzzle,
                                   [&found](const Grid& variant) { found.push_back(grid_to_text(variant)); });
        EXPECT_EQ(count, static_cast<int>(found.size()));
        EXPECT_EQ(found, records);
        EXPECT_EQ(searching.bench.engine.puzzle, puzzle);
        // Lower than any real change, so the first record passes. The strict comparison also rules
        // out the same variant listed twice.
        std::tuple<int, int, int> previous{-1, -1, -1};
        for (const std::string& record : records) {
            const auto change = change_of(original, record);
            ASSERT_TRUE(change.has_value()) << "a variant changes one given: " << record;
            EXPECT_LT(previous, *change) << "search order";
            previous = *change;
            const Grid variant = grid_from_text(record);
            EXPECT_TRUE(completed_at(variant, 2));
            EXPECT_EQ(count_solutions(variant, 2), 1);
        }
        // Every trial the solver completes is listed: as many as found here.
        int expected = 0;
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                if (puzzle[x][y] == 0) continue;
                for (int d = 1; d <= 9; ++d) {
                    Grid trial = puzzle;
                    trial[x][y] = static_cast<Int>(d);
                    // The puzzle's own digit is skipped before the solver is called, since it
                    // would change nothing. That leaves eight trials for each given, and each one
                    // completed adds 1.
                    expected += d != puzzle[x][y] && completed_at(trial, 2);
                }
            }
        }
        EXPECT_EQ(static_cast<int>(records.size()), expected);
        total += records.size();
        // Only the fixed 19 characters are compared, because the number after them differs from
        // puzzle to puzzle.
        EXPECT_EQ(lab.row(1).substr(0, 19), "Kelno Sudoku found ");
    }
    EXPECT_GT(total, 0u) << "the sample must have variants to check";
}

TEST(Variants, ResultLineCountsAndTheFileIsEmptiedFirst) {
    Grid solution{};
    ASSERT_EQ(count_solutions(grid_from_text(read_puzzles("sudoku_exchange_easy.txt", 1).front()), 1, &solution), 1);
    Grid one_wrong = solution;
    // Always another valid digit: 4 becomes 5, and 9 wraps round to 1.
    one_wrong[4][4] = static_cast<Int>(one_wrong[4][4] % 9 + 1);
    // The empty grid has no given to change, and in a complete grid each single change clashes
    // with its row, column and box. Both therefore find nothing.
    const struct {
        Grid puzzle;
        std::string line;
        std::size_t records;
    } cases[] = {
        {Grid{}, "Kelno Sudoku found 0 variants", 0},
        {solution, "Kelno Sudoku found 0 variants", 0},
        // Clashing givens: only putting the right digit back is a variant.
        {one_wrong, "Kelno Sudoku found 1 variant", 1},
    };
    for (const auto& c : cases) {
        Lab lab;
        // Old text that survived would show up as an extra record of the wrong length.
        lab.scene.write_file("variants.txt", "left over\r\n");
        lab.bench.engine.puzzle = c.puzzle;
        // The "q" must be read and ignored on the result screen; Escape then leaves it and stays
        // in the engine's key.
        lab.keys("q\x1b");
        list_variants(lab.bench.console, lab.bench.engine, lab.bench.generation, lab.bench.files);
        EXPECT_FALSE(lab.platform.keys_left());
        EXPECT_EQ(lab.bench.engine.key, "\x1b");
        EXPECT_EQ(lab.row(1), padded(c.line));
        EXPECT_EQ(lab.row(2), padded("press esc for the menu or 'e' to end"));
        const auto records = records_of(lab.scene.read_file("variants.txt"));
        ASSERT_EQ(records.size(), c.records) << c.line;
        if (c.records == 1) {
            EXPECT_EQ(records.front(), grid_to_text(solution));
        }
    }
}

// Once "variants.txt" has been emptied it is swapped for a folder, so the
// first variant cannot be written: the search ends at the failure screen with
// the given under trial already put back, and Escape returns to the menu.
class VariantsFileLost : public RecordingPlatform {
public:
    void keep_alive() override {
        // Only the first call swaps the file for a folder; by then the search has already emptied
        // it, so the failure falls on the first write and not on the opening.
        if (solves++ == 0) {
            std::filesystem::remove("variants.txt");
            std::filesystem::create_directory("variants.txt");
        }
    }
};

TEST(Variants, AVariantThatCannotBeWrittenEndsTheSearchWithThePuzzleIntact) {
    Grid solution{};
    ASSERT_EQ(count_solutions(grid_from_text(read_puzzles("sudoku_exchange_easy.txt", 1).front()), 1, &solution), 1);
    // A complete grid with one wrong digit has exactly one variant, the solution, so a write is
    // sure to be attempted.
    Grid one_wrong = solution;
    one_wrong[4][4] = static_cast<Int>(one_wrong[4][4] % 9 + 1);
    // With true the folder is there before the search begins, so even emptying the file fails;
    // with false the platform swaps it in at the first solve. Both must end at the same screen.
    for (bool lost_at_start : {true, false}) {
        Scenario scene;
        VariantsFileLost platform;
        Workbench bench(platform);
        bench.start_up();
        platform.bench = &bench;
        if (lost_at_start) std::filesystem::create_directory("variants.txt");
        bench.engine.puzzle = one_wrong;
        bench.engine.key = "v";
        // The failure screen takes only Escape, so the "e" before it must be read without ending
        // anything.
        platform.push_keys("e\x1b");
        list_variants(bench.console, bench.engine, bench.generation, bench.files);
        EXPECT_EQ(platform.screen().text_row(1), padded("I can't write a file called variants.txt"));
        EXPECT_EQ(platform.screen().text_row(2), padded("press escape to return to the menu"));
        EXPECT_EQ(bench.engine.key, "\x1b");
        EXPECT_FALSE(platform.keys_left());
        EXPECT_EQ(grid_to_text(bench.engine.puzzle), grid_to_text(one_wrong));
        // Any puzzle recorded along the way must be the original one: a digit under trial never
        // shows.
        for (const Grid& shown : platform.puzzles) EXPECT_EQ(grid_to_text(shown), grid_to_text(one_wrong));
    }
}

TEST(Variants, LeavesWithE) {
    Lab lab;
    // "a" is ignored on the result screen, while "e" leaves it and stays in the key for the caller
    // to act on.
    lab.keys("ae");
    list_variants(lab.bench.console, lab.bench.engine, lab.bench.generation, lab.bench.files);
    EXPECT_EQ(lab.bench.engine.key, "e");
    EXPECT_FALSE(lab.platform.keys_left());
}

}  // namespace
}  // namespace kelno::test
