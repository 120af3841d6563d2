// generate, create, variants and redundant against the menu features they
// run, and the seeds that make a run repeatable.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "batch/job.h"
#include "brute_force.h"
#include "generation/generation_state.h"
#include "generation/generator.h"
#include "scenario.h"
#include "screens/create_screen.h"
#include "screens/generate_screen.h"
#include "screens/redundant_screen.h"
#include "screens/variants_screen.h"
#include "solver/exact/exact_search.h"
#include "solver/grid_text.h"
#include "test_data.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

// The code of the Escape key, which ends each script of keys fed to a menu screen below.
constexpr char escape = 27;

// Takes the rating from row 15 of the screen, column 20 on. The row must have at least 20
// characters, since substr throws when it starts past the end.
std::string rating_row(const Scenario& scenario) {
    std::string line = scenario.row(15).substr(20);
    // Trailing blanks go so that the text compares equal to shown_rating's. On a blank row
    // find_last_not_of gives npos, npos + 1 wraps to 0, and the whole text is erased, which leaves
    // an empty string.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// A fresh program's generator whose random numbers start from the seed the
// tool gives puzzle `ordinal`, and the attempts that the generator the menu
// calls makes from the same start.
struct MenuGeneration {
    // ordinal counts from 0, as the tool's items do, and key is the menu's difficulty, '1' to '4'.
    MenuGeneration(std::uint64_t seed, std::size_t ordinal, char key) {
        scenario.bench.start_up();
        // Seeded after start_up, so that nothing start_up does to the random numbers can replace
        // this start.
        scenario.bench.generation.random.seed_64(batch::item_seed(seed, ordinal));
        scenario.keys(std::string(1, key) + escape);
        generate_puzzle(scenario.bench.console, scenario.bench.engine, scenario.bench.generation);

        // The attempts come from a second run with its own engine and state: the first run has
        // already drawn from its random numbers, so the same start needs a new seeding. The check
        // that both puzzles are equal is what lets this count stand for the menu's.
        Engine engine;
        GenerationState state;
        state.random.seed_64(batch::item_seed(seed, ordinal));
        const Generated generated = generate(engine, state.random, state.memory.removal_memory,
                                             static_cast<Level>(key - '1'), 0, std::nullopt);
        EXPECT_EQ(generated.puzzle, scenario.bench.engine.puzzle);
        attempts = generated.attempts;
    }
    // Kept after the run so that the tests can read its puzzle and its rating row.
    Scenario scenario;
    long attempts = 0;
};

// The eight maps of the square, each as where it takes (x, y), x the column
// from the left and y the row from the top.
struct Map {
    const char* name;
    // Both coordinates go to each function, because turns and diagonals make the new column from
    // the old row. The lambdas below capture nothing, so they convert to these plain pointers.
    int (*x)(int, int);
    int (*y)(int, int);
};
// The position in this array is the number that menu_maps uses, so the order must not change
// alone. As a worked case, the quarter turn takes (1, 0), the second cell of the top row, to (8,
// 1), the second cell of the right column: a clockwise turn.
const Map maps[] = {
    {"identity", [](int x, int) { return x; }, [](int, int y) { return y; }},
    {"quarter turn", [](int, int y) { return 8 - y; }, [](int x, int) { return x; }},
    {"half turn", [](int x, int) { return 8 - x; }, [](int, int y) { return 8 - y; }},
    {"three quarter turn", [](int, int y) { return y; }, [](int x, int) { return 8 - x; }},
    {"left and right mirrored", [](int x, int) { return 8 - x; }, [](int, int y) { return y; }},
    {"top and bottom mirrored", [](int x, int) { return x; }, [](int, int y) { return 8 - y; }},
    {"top-left to bottom-right diagonal", [](int, int y) { return y; }, [](int x, int) { return x; }},
    {"top-right to bottom-left diagonal", [](int, int y) { return 8 - y; }, [](int x, int) { return 8 - x; }},
};
// The maps of each line of the symmetry menu, as the README describes them.
const std::vector<std::vector<int>> menu_maps{
    {0}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3}, {0, 2, 6, 7}, {0, 2, 4, 5}, {0, 4}, {0, 2}, {0, 7}, {0, 6}, {0, 5}};

// Looks at which cells are filled, not at their digits, and needs "0" for an empty cell. One
// direction is enough: a map moves the 81 cells one to one, so when every clue lands on a clue,
// the clues fill all their images and no empty cell can land on one.
bool keeps_clues(const Map& map, const std::string& puzzle) {
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (puzzle[9 * y + x] != '0' && puzzle[9 * map.y(x, y) + map.x(x, y)] == '0') return false;
    return true;
}

// The menu's number whose maps are exactly those that keep the clues.
std::string clue_symmetry(const std::string& puzzle) {
    // Filled in rising order, which the comparison below relies on: the lists in menu_maps are
    // written in rising order too. The identity keeps any puzzle, so the list is never empty, and
    // a puzzle without symmetry gives {0}, number 0.
    std::vector<int> kept;
    for (int m = 0; m < 8; ++m)
        if (keeps_clues(maps[m], puzzle)) kept.push_back(m);
    // The whole list must match, not a part of it: clues kept by the half turn alone give {0, 2},
    // which is number 6, while clues also kept by both mirrorings give {0, 2, 4, 5}, number 4. The
    // maps that keep a set of clues form a group, and the ten lines are all the groups these eight
    // maps have, so a well-formed puzzle finds its line.
    for (std::size_t number = 0; number < menu_maps.size(); ++number)
        if (menu_maps[number] == kept) return std::to_string(number);
    return "none";
}

// Without --symmetry every attempt draws its symmetry as the menu's does,
// from a fresh program's first grid.
TEST(GenerationTool, GeneratesWhatTheMenusGeneratorMakesFromTheSameDraws) {
    Scenario here;
    const struct {
        const char* difficulty;
        char key;
    } runs[] = {{"easy", '1'}, {"moderate", '2'}, {"hard", '3'}, {"lucky", '4'}};
    for (const auto& r : runs) {
        const ToolRun run = run_batch(std::string("generate --seed 11 --count 3 --difficulty ") + r.difficulty);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> lines = lines_of(run.out);
        ASSERT_EQ(lines.size(), 3u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::vector<std::string> fields = fields_of(lines[i]);
            ASSERT_GE(fields.size(), 5u) << lines[i];
            // A new program for each puzzle, since the tool seeds each one from its own ordinal
            // and not from where the previous one stopped.
            const MenuGeneration menu(11, i, r.key);
            EXPECT_EQ(fields[0], menu.scenario.puzzle_text()) << r.difficulty << " " << i;
            EXPECT_EQ(fields[1], std::to_string(menu.attempts)) << r.difficulty << " " << i;
            EXPECT_EQ(fields[2], clue_symmetry(fields[0])) << lines[i];
            // The fields are puzzle, attempts, symmetry, state, rating and steps; the last may be
            // absent, and an empty text then stands in for it.
            EXPECT_EQ(shown_rating(fields[3], fields[4], fields.size() > 5 ? fields[5] : ""), rating_row(menu.scenario));
        }
    }
}

// With --symmetry every puzzle has it, whatever its difficulty: its clues
// are kept by every map of that line of the menu, and the symmetry column
// names every map that keeps them.
TEST(GenerationTool, EveryPuzzleHasTheSymmetryAskedFor) {
    Scenario here;
    for (int symmetry = 0; symmetry <= 9; ++symmetry) {
        // Even symmetries run as hard and odd ones as lucky, so both difficulties meet five of the
        // ten.
        const std::string difficulty = symmetry % 2 == 0 ? "hard" : "lucky";
        const ToolRun run = run_batch("generate --seed 4 --count 8 --difficulty " + difficulty + " --symmetry " +
                                      std::to_string(symmetry));
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = lines_of(run.out);
        ASSERT_EQ(lines.size(), 8u);
        for (const std::string& line : lines) {
            const std::vector<std::string> fields = fields_of(line);
            ASSERT_GE(fields.size(), 5u) << line;
            for (const int m : menu_maps[static_cast<std::size_t>(symmetry)])
                EXPECT_TRUE(keeps_clues(maps[m], fields[0])) << "symmetry " << symmetry << ": " << maps[m].name << " "
                                                             << line;
            // Compared with the symmetry worked out from the clues, not with the one asked for,
            // because a puzzle may have more than it was asked: one drawn for 6, the half turn,
            // may also be mirrored both ways and then reads 4.
            EXPECT_EQ(fields[2], clue_symmetry(fields[0])) << line;
            // The qualifier picks the exact search; the test namespace has a count_solutions of
            // its own, used further down.
            EXPECT_EQ(kelno::count_solutions(grid_from_text(fields[0])).count, 1) << line;
        }
    }
}

// Easy puzzles take singles alone, moderate ones locked candidates, hard
// ones a subset or a fish; each has one solution by the exact search.
TEST(GenerationTool, PuzzlesRateAtTheirDifficultyAndHaveOneSolution) {
    Scenario here;
    const std::map<std::string, std::vector<std::string>> stars{
        {"easy", {"1"}}, {"moderate", {"2"}}, {"hard", {"3", "4", "5"}}};
    for (const auto& [difficulty, allowed] : stars) {
        const ToolRun run = run_batch("generate --seed 2 --count 6 --difficulty " + difficulty + " --csv");
        ASSERT_EQ(run.status, 0) << run.err;
        std::string puzzles;
        const std::vector<std::string> rows = lines_of(run.out);
        // The header and six puzzles.
        ASSERT_EQ(rows.size(), 7u);
        EXPECT_EQ(rows[0], "line,puzzle,attempts,symmetry,state,rating,steps,error");
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const std::vector<std::string> fields = csv_fields(rows[i]);
            // A CSV row has its empty columns too, so the count is exact here, unlike the plain
            // lines, where the steps may be absent.
            ASSERT_EQ(fields.size(), 8u) << rows[i];
            EXPECT_EQ(fields[0], std::to_string(i)) << "the puzzle's number";
            const std::string& puzzle = fields[1];
            EXPECT_EQ(fields[4], "solved") << rows[i];
            const std::string& rating = fields[5];
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), rating), allowed.end()) << difficulty << " " << rows[i];
            EXPECT_EQ(kelno::count_solutions(grid_from_text(puzzle)).count, 1) << puzzle;
            puzzles += puzzle + "\n";
        }
        // The puzzles go back through the tool as one input, so its own count must agree with the
        // direct call above.
        const ToolRun counted = run_batch("solve --count", puzzles);
        for (const std::string& line : lines_of(counted.out)) EXPECT_EQ(fields_of(line).at(1), "unique") << line;
    }
}

TEST(GenerationTool, TheSameSeedGivesTheSameFileWithOneOrEightThreads) {
    Scenario here;
    const std::string generate = "generate --seed 77 --count 16 --difficulty lucky";
    const ToolRun one = run_batch(generate + " --threads 1");
    const ToolRun eight = run_batch(generate + " --threads 8");
    ASSERT_EQ(one.status, 0);
    EXPECT_EQ(lines_of(one.out).size(), 16u);
    EXPECT_EQ(one.out, eight.out);
    // Another seed must give another file; otherwise the equality above would also hold for a tool
    // that ignores its seed.
    EXPECT_NE(one.out, run_batch("generate --seed 78 --count 16 --difficulty lucky").out);
    std::string patterns;
    for (const std::string& line : read_puzzles("sudoku_exchange_hard.txt", 12, 7)) patterns += line + "\n";
    const ToolRun create_one = run_batch("create --seed 5 --threads 1", patterns);
    const ToolRun create_eight = run_batch("create --seed 5 --threads 8", patterns);
    ASSERT_EQ(create_one.status, 0);
    EXPECT_EQ(lines_of(create_one.out).size(), 12u);
    EXPECT_EQ(create_one.out, create_eight.out);
}

// Without --seed the seed comes from the clock and is told on standard
// error; given back, it makes the same puzzles.
TEST(GenerationTool, AClockSeedIsToldSoThatTheRunCanBeRepeated) {
    Scenario here;
    const ToolRun first = run_batch("generate --count 2 --difficulty easy");
    ASSERT_EQ(first.status, 0);
    // rfind from position 0 can match only at the start, so this asks whether the message begins
    // with the prefix.
    ASSERT_EQ(first.err.rfind("kelno-batch: seed ", 0), 0u) << first.err;
    // The prefix has 18 characters and the line ends with a newline, 19 in all that are not the
    // seed: for a seed of three digits the message is 22 long and 22 - 19 = 3 are taken. It holds
    // only while the seed line is all that is told.
    const std::string seed = first.err.substr(18, first.err.size() - 19);
    const ToolRun again = run_batch("generate --count 2 --difficulty easy --seed " + seed);
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(again.err, "");
}

// The menu's create with the current puzzle as the pattern ("s"), answering
// "n" then "y" (search again) as often as the tool restarts, then "n" twice.
TEST(GenerationTool, CreatesWhatTheMenusSearchFindsFromTheSameDraws) {
    Scenario here;
    std::vector<std::string> patterns = read_puzzles("sudoku_exchange_diabolical.txt", 6, 40);
    patterns.push_back(read_puzzles("17_clue.txt", 1).front());
    // Sixteen filled cells: a sudoku with one solution has at least 17 clues, so this pattern is
    // certain to be missed.
    patterns.push_back(std::string(16, '1') + std::string(65, '0'));
    std::string input;
    for (const std::string& pattern : patterns) input += pattern + "\n";
    const int restarts = 2;
    const ToolRun run = run_batch("create --seed 21 --restarts " + std::to_string(restarts), input);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), patterns.size());
    int found = 0;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        Scenario menu;
        menu.bench.start_up();
        menu.bench.generation.random.seed_64(batch::item_seed(21, i));
        menu.set_puzzle(patterns[i]);
        // With two restarts the script is "s", "ny", "ny", "nn" and Escape: the first search and
        // two more, as many as the tool may make.
        std::string keys = "s";
        for (int r = 0; r < restarts; ++r) keys += "ny";
        menu.keys(keys + "nn" + escape);
        create_from_pattern(menu.bench.console, menu.bench.engine, menu.bench.generation);
        // A miss tells its pattern as read, "0" for an empty cell.
        if (lines[i] == grid_to_text(grid_from_text(patterns[i])) + " not_found") {
            // The menu must have missed as well: npos means that its row does not begin with a
            // rating.
            EXPECT_EQ(rating_row(menu).rfind("rating:", 0), std::string::npos) << "no puzzle found: " << patterns[i];
            continue;
        }
        ++found;
        // create writes no attempts and no symmetry, so the state and the rating come right after
        // the puzzle.
        const std::vector<std::string> fields = fields_of(lines[i]);
        ASSERT_GE(fields.size(), 3u) << lines[i];
        EXPECT_EQ(fields[0], menu.puzzle_text());
        EXPECT_EQ(fields[1], "solved");
        EXPECT_EQ(shown_rating(fields[1], fields[2], fields.size() > 3 ? fields[3] : ""), rating_row(menu));
        // Only filled against empty is compared, since the digits of the puzzle found may differ
        // from the pattern's.
        for (int c = 0; c < 81; ++c) EXPECT_EQ(fields[0][c] != '0', patterns[i][c] != '0') << "the pattern's cells";
    }
    EXPECT_GT(found, 0) << "the sample must find puzzles to compare";
    EXPECT_EQ(lines.back(), patterns.back() + " not_found") << "16 cells are too few";
}

// One record per puzzle, its variants in the order of the menu's file; a
// puzzle without variants has its record too, with none.
TEST(GenerationTool, VariantsAreWhatTheMenuWritesToItsFile) {
    Scenario here;
    std::vector<std::string> puzzles = read_puzzles("sudoku_exchange_medium.txt", 4, 50);
    // Rewritten with "0" for empty cells, the form in which the tool repeats a puzzle, because the
    // expected text is compared character by character.
    puzzles.push_back(grid_to_text(grid_from_text(read_puzzles("17_clue.txt", 1).front())));
    std::string input = "# variants\n";
    for (const std::string& puzzle : puzzles) input += puzzle + "\n";
    const ToolRun run = run_batch("variants --threads 3", input);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string expected;
    int none = 0;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        Scenario menu;
        menu.set_puzzle(puzzles[i]);
        menu.keys(std::string(1, escape));
        list_variants(menu.bench.console, menu.bench.engine, menu.bench.generation, menu.bench.files);
        expected += std::to_string(i + 2) + " " + puzzles[i];
        const std::vector<std::string> records = lines_of(menu.read_file("variants.txt"));
        // The first 81 characters of a record are the variant's grid; the rest of the record is
        // left out.
        for (const std::string& record : records) expected += " " + record.substr(0, 81);
        expected += "\n";
        none += records.empty() ? 1 : 0;
    }
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(none, 1) << "the sample must have one puzzle without variants, and others with";
    EXPECT_EQ(lines_of(run_batch("variants --json", puzzles.back() + "\n").out).front(),
              "{\"line\":1,\"puzzle\":\"" + puzzles.back() + "\",\"variants\":[]}");
}

// The cells the menu draws in red are the ones listed, for every symmetry.
TEST(GenerationTool, RedundantCluesAreTheOnesTheMenuMarks) {
    Scenario here;
    std::vector<std::string> puzzles = read_puzzles("sudoku_exchange_easy.txt", 2, 100);
    puzzles.push_back(read_puzzles("sudoku_exchange_medium.txt", 1).front());
    std::string input;
    for (const std::string& puzzle : puzzles) input += puzzle + "\n";
    int marked = 0;
    for (int symmetry = 0; symmetry <= 9; ++symmetry) {
        const ToolRun run = run_batch("redundant --json --symmetry " + std::to_string(symmetry), input);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = lines_of(run.out);
        ASSERT_EQ(lines.size(), puzzles.size());
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            Scenario menu;
            menu.set_puzzle(puzzles[i]);
            menu.keys(std::to_string(symmetry) + escape);
            find_redundant_clues(menu.bench.console, menu.bench.engine, menu.bench.generation);
            std::string cells;
            for (int y = 0; y < 9; ++y) {
                for (int x = 0; x < 9; ++x) {
                    const Int given = menu.bench.engine.puzzle[x][y];
                    // A cell counts as marked when its given equals the entry in layer 1 of
                    // aux_grid; empty cells are passed over first, as two zeros would also be
                    // equal.
                    if (given == 0 || given != menu.bench.engine.aux_grid[x][y][1]) continue;
                    // Rows run in the outer loop, so the cells are listed row by row, counted from
                    // 1: x = 2, y = 0 becomes "r1c3".
                    cells += std::string(cells.empty() ? "" : ",") + "\"r" + std::to_string(y + 1) + "c" +
                             std::to_string(x + 1) + "\"";
                    ++marked;
                }
            }
            const std::string expected = "{\"line\":" + std::to_string(i + 1) + ",\"puzzle\":\"" + puzzles[i] +
                                         "\",\"redundant\":[" + cells + "]}";
            EXPECT_EQ(lines[i], expected) << "symmetry " << symmetry;
        }
    }
    EXPECT_GT(marked, 0) << "the sample must have redundant clues";
}

// The solver with every technique: the solution where it finishes, only
// cells of the solution where it stops, and the counts of the exact search.
TEST(GenerationTool, SolveReachesPartOfTheSolutionAndCountsSolutions) {
    Scenario here;
    std::vector<std::string> puzzles = read_puzzles("magictour_top1465.txt", 6, 200);
    for (const std::string& p : read_puzzles("sudoku_exchange_easy.txt", 3, 100)) puzzles.push_back(p);
    for (const std::string& p : read_puzzles("serg_benchmark.txt", 3, 1000)) puzzles.push_back(p);
    // Two 1s in the first row: a puzzle without a solution, for the "none" and "invalid" cases.
    puzzles.push_back("11" + std::string(79, '0'));
    for (std::string& p : puzzles) p = grid_to_text(grid_from_text(p));
    std::string input;
    for (const std::string& puzzle : puzzles) input += puzzle + "\n";
    const std::vector<std::string> reached = lines_of(run_batch("solve", input).out);
    const std::vector<std::string> counted = lines_of(run_batch("solve --count --csv", input).out);
    ASSERT_EQ(reached.size(), puzzles.size());
    ASSERT_EQ(counted.size(), puzzles.size() + 1);
    EXPECT_EQ(counted[0], "line,puzzle,solutions,solution,error");
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        Grid solution{};
        // The search stops at 2, so the result is 0, 1 or 2 and serves as the index into counts,
        // where 2 means two or more.
        const int solutions = test::count_solutions(grid_from_text(puzzles[i]), 2, &solution);
        const char* const counts[] = {"none", "unique", "multiple"};
        const std::string solution_text = solutions == 1 ? grid_to_text(solution) : "";
        // The last comma opens the empty error column. Without a single solution that column is
        // empty as well, so such a row ends in "multiple,," or "none,,".
        EXPECT_EQ(counted[i + 1],
                  std::to_string(i + 1) + "," + puzzles[i] + "," + counts[solutions] + "," + solution_text + ",");
        const std::vector<std::string> fields = fields_of(reached[i]);
        ASSERT_EQ(fields.size(), 3u) << reached[i];
        EXPECT_EQ(fields[0], puzzles[i]);
        const std::string& state = fields[2];
        if (state == "solved") {
            // solution_text is empty unless there is exactly one solution, so a puzzle with none
            // or several that is called solved fails here too.
            EXPECT_EQ(fields[1], solution_text);
        }
        // The conditions stand in the loop's test, so the cells are compared only for a puzzle
        // that has one solution and is left stuck; cells still "0" are not compared.
        for (int c = 0; solutions == 1 && state == "stuck" && c < 81; ++c) {
            if (fields[1][c] != '0') {
                EXPECT_EQ(fields[1][c], solution_text[c]) << puzzles[i];
            }
        }
        // Holds both ways: each puzzle without a solution must be found invalid, and no other
        // puzzle may be.
        EXPECT_EQ(state == "invalid", solutions == 0) << puzzles[i];
        EXPECT_TRUE(solutions != 2 || state == "stuck") << puzzles[i];
    }
}

}  // namespace
}  // namespace kelno::test
