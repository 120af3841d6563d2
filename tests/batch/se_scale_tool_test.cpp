// rate --scale se, explain --ladder se and hint: the second ladder as the
// tool's user meets it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "brute_force.h"
#include "ladder/se_path.h"
#include "ladder/step_text.h"
#include "scenario.h"
#include "solver/grid_text.h"
#include "test_data.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

std::string tenths_text(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

// Puzzles of the bank from every band of the scale.
std::vector<std::string> bank_sample() {
    std::vector<std::string> puzzles;
    const std::vector<std::string> lines = read_puzzles("sudoku_exchange_by_se.txt");
    for (std::size_t i = 0; i < lines.size(); i += lines.size() / 24) puzzles.push_back(lines[i].substr(0, 81));
    return puzzles;
}

std::string joined(const std::vector<std::string>& puzzles) {
    std::string text;
    for (const std::string& p : puzzles) text += p + "\n";
    return text;
}

// A solved grid with the four cells of a rectangle emptied whose two digits
// can swap, and two cells more that singles fill: two solutions.
std::string two_solution_puzzle() {
    std::string grid = "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
    for (const int cell : {0, 1, 9 * 3 + 0, 9 * 3 + 1, 40, 80}) grid[static_cast<std::size_t>(cell)] = '0';
    return grid;
}

TEST(SeScaleTool, RatesAsTheLadderDoes) {
    Scenario scene;
    const std::vector<std::string> puzzles = bank_sample();
    const ToolRun run = run_batch("rate --scale se --threads 3 --csv", joined(puzzles));
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> rows = lines_of(run.out);
    ASSERT_EQ(rows.size(), puzzles.size() + 1);
    EXPECT_EQ(rows[0], "line,puzzle,state,er,ep,ed,hardest,error");
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const ladder::SeRating rating = ladder::rate_se(*ladder::CandidateGrid::from_puzzle(puzzles[i]));
        const std::vector<std::string> fields = csv_fields(rows[i + 1]);
        ASSERT_EQ(fields.size(), 8u) << rows[i + 1];
        EXPECT_EQ(fields[2], rating.solved ? "solved" : "stuck") << puzzles[i];
        EXPECT_EQ(fields[3], tenths_text(rating.er)) << puzzles[i];
        EXPECT_EQ(fields[4], tenths_text(rating.ep)) << puzzles[i];
        EXPECT_EQ(fields[5], tenths_text(rating.ed)) << puzzles[i];
        const auto hardest = std::max_element(rating.steps.begin(), rating.steps.end(),
                                              [](const auto& a, const auto& b) { return a.difficulty < b.difficulty; });
        EXPECT_EQ(hardest->difficulty, rating.er);
        EXPECT_FALSE(fields[6].empty());
        EXPECT_EQ(fields[6].find(' '), std::string::npos) << "one word a technique: " << fields[6];
    }
}

// What the ladder cannot rate says why, with no figures.
TEST(SeScaleTool, StatesOfPuzzlesTheScaleDoesNotRate) {
    Scenario scene;
    std::string clash = std::string(81, '0');
    clash[0] = clash[1] = '5';
    // Every digit of row 1 but 9, and a 9 in the column of its empty cell.
    const std::string no_solution = "123456780" + std::string(8 * 9 - 1, '0') + "9";
    const struct {
        std::string puzzle;
        const char* options;
        std::string expected;
    } cases[] = {
        {clash, "", clash + " invalid"},
        {no_solution, "", no_solution + " invalid"},
        {two_solution_puzzle(), "", two_solution_puzzle() + " multiple"},
    };
    for (const auto& c : cases) {
        const ToolRun run = run_batch(std::string("rate --scale se ") + c.options, c.puzzle + "\n");
        EXPECT_EQ(run.out, c.expected + "\n") << c.puzzle;
    }
    // Nor does the scale rate it without the uniqueness techniques.
    const ToolRun open = run_batch("rate --scale se --no-uniqueness --json", two_solution_puzzle() + "\n");
    EXPECT_EQ(open.out, "{\"puzzle\":\"" + two_solution_puzzle() + "\",\"state\":\"multiple\"}\n");
}

struct ExplainedPath {
    std::string rating_line;
    std::vector<std::string> steps;
    std::string end;
};

ExplainedPath explained(const std::string& puzzle, const std::string& options = "--ladder se") {
    const std::vector<std::string> lines = lines_of(run_batch("explain " + options, puzzle + "\n").out);
    ExplainedPath path;
    if (lines.size() < 4) return path;
    path.rating_line = lines[1];
    path.steps.assign(lines.begin() + 2, lines.end() - 2);
    path.end = lines[lines.size() - 2];
    return path;
}

// Every placement of the path is the solution's, its first step is ed and
// its hardest er, and the JSON holds the same steps.
TEST(SeScaleTool, ExplainsThePathStepByStep) {
    Scenario scene;
    for (const std::string& puzzle : {bank_sample()[3], bank_sample()[20]}) {
        const ladder::SeRating rating = ladder::rate_se(*ladder::CandidateGrid::from_puzzle(puzzle));
        const ExplainedPath path = explained(puzzle);
        EXPECT_EQ(path.rating_line, "rating solved er " + tenths_text(rating.er) + " ep " + tenths_text(rating.ep) +
                                        " ed " + tenths_text(rating.ed));
        EXPECT_EQ(path.end, "solved");
        ASSERT_EQ(path.steps.size(), rating.steps.size());
        Grid solution{};
        ASSERT_EQ(count_solutions(grid_from_text(puzzle), 2, &solution), 1);
        for (std::size_t i = 0; i < rating.steps.size(); ++i) {
            const ladder::Step& step = rating.steps[i];
            EXPECT_EQ(path.steps[i], tenths_text(step.difficulty) + " " + ladder::step_text(step));
            for (const ladder::CellDigit& placed : step.placements)
                EXPECT_EQ(solution[cell_x(placed.cell)][cell_y(placed.cell)], placed.digit) << path.steps[i];
        }
        EXPECT_EQ(path.steps.front().substr(0, 3), tenths_text(rating.ed));
        const std::string json = run_batch("explain --ladder se --json", puzzle + "\n").out;
        std::size_t in_json = 0;
        for (std::size_t at = json.find("{\"difficulty\":"); at != std::string::npos;
             at = json.find("{\"difficulty\":", at + 1))
            ++in_json;
        EXPECT_EQ(in_json, path.steps.size());
    }
}

// With the techniques beyond the scale the path may take other steps, each
// as sound, while the rating stays the scale's.
TEST(SeScaleTool, TheFullLadderExplainsWithTheScalesRating) {
    Scenario scene;
    const std::string puzzle = "200050006010000090600801003007090600000703000900080002100000005060902010003060200";
    const ExplainedPath scale = explained(puzzle);
    const ExplainedPath full = explained(puzzle, "--ladder full");
    EXPECT_EQ(full.rating_line, scale.rating_line);
    EXPECT_EQ(full.end, "solved");
    EXPECT_NE(full.steps, scale.steps);
    const ladder::SeRating path =
        ladder::rate_se(*ladder::CandidateGrid::from_puzzle(puzzle), {.uniqueness = true, .beyond_se = true});
    ASSERT_EQ(full.steps.size(), path.steps.size());
    for (std::size_t i = 0; i < path.steps.size(); ++i)
        EXPECT_EQ(full.steps[i], tenths_text(path.steps[i].difficulty) + " " + ladder::step_text(path.steps[i]));
}

// Each level tells more of the same next step, which is the path's first.
TEST(SeScaleTool, HintsTellMoreAtEachLevel) {
    Scenario scene;
    for (const std::string& puzzle : bank_sample()) {
        std::vector<std::vector<std::string>> levels;
        for (const char* level : {"1", "2", "3"}) {
            const ToolRun run = run_batch(std::string("hint --csv --no-header --level ") + level, puzzle + "\n");
            ASSERT_EQ(run.status, 0) << run.err;
            levels.push_back(csv_fields(lines_of(run.out).at(0)));
            ASSERT_EQ(levels.back().size(), 6u) << run.out;
        }
        const ladder::Step first = ladder::rate_se(*ladder::CandidateGrid::from_puzzle(puzzle)).steps.front();
        EXPECT_EQ(levels[0][2], "hint");
        EXPECT_EQ(levels[0][3], tenths_text(first.difficulty));
        EXPECT_EQ(levels[0][4], std::string(ladder::info(first.technique).name));
        EXPECT_TRUE(levels[1][4].starts_with(levels[0][4] + " in ")) << levels[1][4];
        EXPECT_EQ(levels[2][4], ladder::step_text(first));
    }
    const std::string solved = "123456789456789123789123456214365897365897214897214365531642978642978531978531642";
    EXPECT_EQ(run_batch("hint", solved + "\n").out, solved + " solved\n");
}

// A grid's candidates as a 729-character string, row by row: each cell's
// nine places, the digit where it is a candidate (or placed), "." where not.
std::string candidate_string(const ladder::CandidateGrid& grid) {
    std::string text;
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 9; ++column) {
            const int cell = cell_of(column, row);
            for (int d = 1; d <= 9; ++d) {
                const bool kept = grid.value(cell) != 0 ? grid.value(cell) == d : grid.has(cell, d);
                text += kept ? static_cast<char>('0' + d) : '.';
            }
        }
    return text;
}

// From a candidate grid the ladder goes on where the player is: halfway
// along the path, the hint is the path's next step, and the rating that of
// the rest; a grid that has lost a digit of the solution is invalid.
TEST(SeScaleTool, StartsFromTheCandidatesOfACandidateGrid) {
    Scenario scene;
    const std::string puzzle = bank_sample()[18];
    ladder::CandidateGrid grid = *ladder::CandidateGrid::from_puzzle(puzzle);
    const ladder::SeRating whole = ladder::rate_se(grid);
    const std::size_t half = whole.steps.size() / 2;
    for (std::size_t i = 0; i < half; ++i) ladder::apply(grid, whole.steps[i]);
    const std::string position = candidate_string(grid);
    const ToolRun hint = run_batch("hint --level 3 --csv --no-header", position + "\n");
    ASSERT_EQ(hint.status, 0) << hint.err;
    EXPECT_EQ(csv_fields(lines_of(hint.out).at(0)).at(4), ladder::step_text(whole.steps[half]));
    EXPECT_EQ(hint.err, "") << "the candidates are used, so no notice that they are not";
    const ladder::SeRating rest = ladder::rate_se(grid);
    const ToolRun rated = run_batch("rate --scale se --csv --no-header", position + "\n");
    EXPECT_EQ(csv_fields(lines_of(rated.out).at(0)).at(3), tenths_text(rest.er));

    Grid solution{};
    ASSERT_EQ(count_solutions(grid_from_text(puzzle), 2, &solution), 1);
    std::string wrong = position;
    for (int i = 0; i < 81; ++i) {
        const int cell = cell_of(i % 9, i / 9);
        if (grid.value(cell) != 0) continue;
        wrong[static_cast<std::size_t>(9 * i + solution[cell_x(cell)][cell_y(cell)] - 1)] = '.';
        break;
    }
    EXPECT_EQ(csv_fields(lines_of(run_batch("hint --csv --no-header", wrong + "\n").out).at(0)).at(2), "invalid");
}

// A Nishio chain reads alike in the path's lines, its JSON and the hint of
// level 3 from the grid before it: the assumption, the clash it leads to
// and each branch's candidates on and off.
TEST(SeScaleTool, ChainsReadAlikeInTheTextTheJsonAndTheHint) {
    Scenario scene;
    const std::string puzzle = "090054020160008035000100000370000200200000001005000083000001000930200018010830050";
    ladder::CandidateGrid grid = *ladder::CandidateGrid::from_puzzle(puzzle);
    const ladder::SeRating rating = ladder::rate_se(grid);
    const std::string json = run_batch("explain --ladder se --json", puzzle + "\n").out;
    for (const std::string& line : explained(puzzle).steps)
        EXPECT_NE(json.find("\"step\":\"" + line.substr(4) + "\"}"), std::string::npos) << line;
    std::size_t nishio = 0;
    while (nishio < rating.steps.size() && rating.steps[nishio].technique != ladder::Technique::nishio_forcing_chain)
        ladder::apply(grid, rating.steps[nishio++]);
    ASSERT_LT(nishio, rating.steps.size());
    const ToolRun hint = run_batch("hint --level 3 --csv --no-header", candidate_string(grid) + "\n");
    ASSERT_EQ(hint.status, 0) << hint.err;
    EXPECT_EQ(csv_fields(lines_of(hint.out).at(0)).at(4),
              "Nishio Forcing Chain r2c5=9 leads to r9c7=9 and r9c7<>9 (r2c5=9 -> r2c4<>9 -> r6c4=9 -> r6c7<>9 -> "
              "r9c7=9; r2c5=9 -> r7c5<>9 -> r9c6=9 -> r9c7<>9): r2c5<>9");
}

TEST(SeScaleTool, RefusesWhatTheScaleDoesNotTake) {
    Scenario scene;
    for (const char* arguments : {"hint --level 0", "hint --level 4", "rate --scale svelte", "explain --ladder stars"}) {
        const ToolRun run = run_batch(arguments, "");
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.err.find("kelno-batch: "), std::string::npos) << arguments;
    }
}

}  // namespace
}  // namespace kelno::test

namespace kelno::test {
namespace {

// Minimal puzzles drawn until one's ER lies in the band: each has one
// solution, no clue it could do without, the ER rate --scale se gives it, and
// the same draws whatever the threads.
TEST(SeScaleGeneration, DrawsMinimalPuzzlesInTheBand) {
    Scenario scene;
    const ToolRun run = run_batch("generate --se 4.0-4.5 --symmetry 0 --count 4 --seed 7 --threads 2");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 4u);
    std::string puzzles;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = fields_of(line);
        ASSERT_EQ(fields.size(), 8u) << line;
        EXPECT_EQ(fields[3], "solved");
        const double er = std::stod(fields[4]);
        EXPECT_GE(er, 4.0) << line;
        EXPECT_LE(er, 4.5) << line;
        const Grid puzzle = grid_from_text(fields[0]);
        EXPECT_EQ(count_solutions(puzzle, 2), 1) << line;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) {
                if (puzzle[x][y] == 0) continue;
                Grid fewer = puzzle;
                fewer[x][y] = 0;
                EXPECT_EQ(count_solutions(fewer, 2), 2) << line << " needs no clue at " << x << "," << y;
            }
        puzzles += fields[0] + "\n";
    }
    const std::vector<std::string> rated = lines_of(run_batch("rate --scale se", puzzles).out);
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(fields_of(rated[i])[2], fields_of(lines[i])[4]);
    EXPECT_EQ(run_batch("generate --se 4.0-4.5 --symmetry 0 --count 4 --seed 7 --threads 1").out, run.out);
}

// create --se searches again until the puzzle found rates in the band.
TEST(SeScaleGeneration, CreateKeepsAPuzzleInTheBand) {
    Scenario scene;
    const std::string pattern = read_puzzles("sudoku_exchange_by_se.txt", 1, 7000).front();
    const ToolRun run = run_batch("create --se 1.0-3.4 --seed 2", pattern + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> fields = fields_of(lines_of(run.out).at(0));
    ASSERT_NE(fields.at(1), "not_found") << run.out;
    const std::vector<std::string> rated = fields_of(lines_of(run_batch("rate --scale se", fields[0] + "\n").out).at(0));
    EXPECT_LE(std::stod(rated.at(2)), 3.4) << rated.at(2);
}

TEST(SeScaleGeneration, RefusesWhatIsNoBand) {
    Scenario scene;
    for (const char* band : {"4", "8.5-7.0", "0.5-2.0", "12.5", "7.05-8.0", "abc", "7.0-"}) {
        const ToolRun run = run_batch(std::string("generate --count 1 --se ") + band);
        if (std::string(band) == "4") {
            EXPECT_EQ(run.status, 0) << "one number is a band of one ER";
            continue;
        }
        EXPECT_EQ(run.status, 2) << band;
        EXPECT_NE(run.err.find("is not a band of the SE scale"), std::string::npos) << band << ": " << run.err;
    }
    EXPECT_EQ(run_batch("generate --se 7.0-8.5 --stars 3").status, 2);
}

}  // namespace
}  // namespace kelno::test
