// The setter's figures of rate: the givens, the findings per technique of
// the explained solve and its hardest technique, against what the solve
// itself must show; and the --summary histogram.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "batch/path_figures.h"
#include "differential_sampling.h"
#include "scenario.h"
#include "solver/grid_text.h"
#include "test_data.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

// The count columns of each rating's own techniques: singles for one star,
// locked candidates for two, pairs and the X-wing for three, and so on.
bool hardest_fits(int hardest, int stars) {
    if (stars == 1) return hardest == 0 || hardest == 1;
    const int top = 3 * stars - 5 + 2;  // the level's highest technique, as a count column
    return hardest <= top && hardest > top - 3;
}

TEST(PathFigures, SinglesFillTheCellsAndTheHardestIsTheRatings) {
    Scenario scenario;
    for (const char* file : {"sudoku_exchange_by_se.txt", "magictour_top1465.txt", "17_clue.txt"}) {
        for (const std::string& line : read_puzzles(file, 0, 100 * differential_stride(4))) {
            const SolutionPath path = explain_solution(scenario.bench.engine, grid_from_text(line));
            const batch::PathFigures figures = batch::path_figures(grid_from_text(line), path);
            EXPECT_EQ(figures.givens, static_cast<int>(std::count_if(line.begin(), line.end(), [](char c) { return c >= '1' && c <= '9'; })));
            std::size_t findings = 0;
            for (const PassRecord& pass : path.passes) findings += pass.findings.size();
            EXPECT_EQ(std::accumulate(figures.findings.begin(), figures.findings.end(), 0), static_cast<int>(findings)) << line;
            if (path.rating.outcome != RatingOutcome::stars) continue;
            // Each empty cell is placed once, by one single.
            EXPECT_EQ(figures.findings[0] + figures.findings[1], 81 - figures.givens) << line;
            EXPECT_TRUE(hardest_fits(figures.hardest, path.rating.stars)) << line << " " << figures.hardest;
        }
    }
}

TEST(PathFigures, SummaryCountsEachRatingOnStandardError) {
    Scenario scenario;
    const std::string one_star = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";
    const std::string three_stars = "000000000000000001000002030000003020001040000005000060030000004070080009620007000";
    const std::string input = one_star + "\n" + one_star + "\n" + three_stars + "\n" + std::string(81, '0') + "\n";
    const ToolRun run = run_batch("rate --summary --threads 3", input);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.err);
    ASSERT_EQ(lines.size(), 8u) << run.err;
    EXPECT_EQ(lines[0].rfind("kelno-batch: ratings in ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "kelno-batch: 1 star              2 " + std::string(40, '#'));
    EXPECT_EQ(lines[2], "kelno-batch: 2 stars             0");
    EXPECT_EQ(lines[3], "kelno-batch: 3 stars             1 " + std::string(20, '#'));
    EXPECT_EQ(lines[6], "kelno-batch: not solved          1 " + std::string(20, '#'));
    EXPECT_EQ(lines[7], "kelno-batch: invalid             0");
}

// Each thread counts apart: twenty chunks on twenty threads (more than
// have a count of their own) still add up to every puzzle once.
TEST(PathFigures, SummaryAddsUpTheCountsOfEveryThread) {
    Scenario scenario;
    const std::string one_star = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";
    const std::string three_stars = "000000000000000001000002030000003020001040000005000060030000004070080009620007000";
    std::string input;
    for (int i = 0; i < 640; ++i) input += one_star + "\n" + three_stars + "\n";
    const ToolRun run = run_batch("rate --summary --threads 20", input);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.err);
    ASSERT_EQ(lines.size(), 8u) << run.err;
    EXPECT_EQ(lines[1], "kelno-batch: 1 star            640 " + std::string(40, '#'));
    EXPECT_EQ(lines[3], "kelno-batch: 3 stars           640 " + std::string(40, '#'));
    EXPECT_EQ(lines[6], "kelno-batch: not solved          0");
}

}  // namespace
}  // namespace kelno::test
