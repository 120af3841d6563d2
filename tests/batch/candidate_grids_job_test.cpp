// solve and explain from a candidate grid: the engine's passes begin at the
// player's candidates, not at the givens' alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "batch/explain_job.h"
#include "batch/solving_jobs.h"
#include "brute_force.h"
#include "job_values.h"
#include "ladder/se_path.h"
#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno::test {
namespace {

// The ladder's position as a candidate grid's record: placed digits are
// cells of one candidate, so givens.
batch::Item candidate_item(const ladder::CandidateGrid& grid) {
    auto record = std::make_shared<formats::Record>();
    record->kind = formats::Kind::pm729;
    formats::CandidateMasks masks{};
    Grid givens{};
    for (int i = 0; i < 81; ++i) {
        const int cell = cell_of(i % 9, i / 9);
        const int value = grid.value(cell);
        masks[static_cast<std::size_t>(i)] = value != 0 ? bit(value) : grid.candidates(cell);
        record->cells[static_cast<std::size_t>(i)] = static_cast<char>('0' + value);
        givens[i % 9][i / 9] = value;
    }
    record->candidates = masks;
    batch::Item item(0, 1, givens);
    item.record = record;
    return item;
}

// A puzzle the eleven techniques leave stuck: along its path on the SE
// scale, once the ladder's harder steps have taken their candidates, the
// engine solves from the candidates what it cannot from the givens alone.
TEST(CandidateGrids, SolveAndExplainStartFromTheCandidates) {
    batch::Worker worker;
    const batch::SolveJob solve(batch::Format{});
    const batch::ExplainJob explain(batch::Format{.notation = batch::Notation::json}, std::nullopt);
    int shown = 0;
    for (const std::string& puzzle : read_puzzles("sudoku_exchange_by_se.txt", 40, 997)) {
        ladder::CandidateGrid grid = *ladder::CandidateGrid::from_puzzle(puzzle);
        if (job_values(solve, worker, batch::Item(0, 1, grid_from_text(puzzle)))[0][2] != "stuck") continue;
        Grid solution{};
        ASSERT_EQ(count_solutions(grid_from_text(puzzle), 2, &solution), 1);
        for (const ladder::Step& step : ladder::rate_se(grid).steps) {
            ladder::apply(grid, step);
            if (grid.solved()) break;
            const batch::Item item = candidate_item(grid);
            const Grid givens = item.grid;
            if (job_values(solve, worker, batch::Item(0, 1, givens))[0][2] != "stuck") continue;
            const auto solved = job_values(solve, worker, item);
            if (solved[0][2] != "solved") continue;
            EXPECT_EQ(solved[0][1], grid_to_text(solution)) << puzzle;
            EXPECT_EQ(job_values(explain, worker, item)[0][1], "solved") << puzzle;
            EXPECT_EQ(job_values(explain, worker, batch::Item(0, 1, givens))[0][1], "stuck") << puzzle;
            ++shown;
            break;
        }
    }
    EXPECT_GE(shown, 5) << "positions where the candidates decide";
    EXPECT_TRUE(worker.engine.fast_core) << "the engine is left as it was";
    EXPECT_EQ(worker.engine.kept_candidates, nullptr);
}

}  // namespace
}  // namespace kelno::test
