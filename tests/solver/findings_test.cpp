// The findings of the technique pass: replayed from the grid a pass started
// with they give exactly the grid the pass left; each holds up to a reading
// of its pattern that shares no code with the engine; and no elimination
// takes the digit of the solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "brute_force.h"
#include "differential_sampling.h"
#include "finding_checks.h"
#include "solver/engine/engine.h"
#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno::test {
namespace {

using namespace finding_checks;

// A solve with every technique on, each pass checked.
void check_solve(const std::string& line, const std::string& where) {
    Engine engine;
    engine.puzzle = grid_from_text(line);
    for (auto& row : engine.tech) row[tech_on] = 1;
    engine.activity = activity_rating;
    engine.record_findings = true;
    std::vector<PassRecord> log;
    engine.pass_log = &log;
    engine.init_candidates();
    CandGrid start = engine.cand;
    engine.solve();
    Grid solution{};
    const bool unique = count_solutions(engine.puzzle, 2, &solution) == 1;
    ASSERT_FALSE(log.empty());
    for (std::size_t p = 0; p < log.size(); ++p) {
        const std::string at = where + " pass " + std::to_string(p + 1);
        ASSERT_EQ(replayed(start, log[p].findings), cand_grid(log[p].grid)) << at;
        for (const Finding& f : log[p].findings) {
            check_pattern(start, f, at);
            for (int i = 0; i < f.elimination_count; ++i) {
                const Candidate e = f.eliminations[i];
                EXPECT_EQ(start[e.x][e.y][e.d], 1) << at;
                if (unique) {
                    EXPECT_NE(solution[e.x][e.y], e.d) << at;
                }
            }
        }
        start = cand_grid(log[p].grid);
    }
    EXPECT_EQ(cand_grid(log.back().grid), engine.cand) << where;
}

class FindingsOver : public ::testing::TestWithParam<SampledCollection> {};

TEST_P(FindingsOver, ReplayAndPatterns) {
    const SampledCollection c = GetParam();
    const auto puzzles = read_puzzles(c.file, 0, sample_stride(c.stride));
    for (std::size_t i = 0; i < puzzles.size(); ++i) check_solve(puzzles[i], collection_name(c.file) + " " + std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(EveryCollection, FindingsOver, ::testing::ValuesIn(sampled_collections), sample_name);

// Findings are recorded only when asked: the rating's and the generators'
// passes list nothing.
TEST(Findings, NotRecordedUnlessAsked) {
    Engine engine;
    engine.puzzle = grid_from_text(read_puzzles("sudoku_exchange_hard.txt", 1).at(0));
    for (auto& row : engine.tech) row[tech_on] = 1;
    engine.activity = activity_rating;
    engine.solve();
    EXPECT_TRUE(engine.findings.empty());
    engine.record_findings = true;
    engine.solve();
    EXPECT_FALSE(engine.findings.empty());
}

// A cell that is a hidden single in its box and a naked single as well is
// one finding, the naked single, which the commit places.
TEST(Findings, OneFindingPerPlacedCell) {
    Engine engine;
    engine.puzzle = grid_from_text("123456780000000000000000000000000000000000000000000000000000000000000000000000000");
    engine.record_findings = true;
    engine.activity = activity_rating;
    engine.init_candidates();
    engine.technique_pass();
    int for_last = 0;
    for (const Finding& f : engine.findings)
        if (f.placement.d != 0 && f.placement.x == 8 && f.placement.y == 0) {
            ++for_last;
            EXPECT_EQ(f.kind, FindingKind::naked_single);
        }
    EXPECT_EQ(for_last, 1);
}

}  // namespace
}  // namespace kelno::test
