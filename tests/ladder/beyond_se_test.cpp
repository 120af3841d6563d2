// The techniques beyond the SE scale: every step each finds, on the grids
// the scale's path goes through on samples of the collections, keeps the
// puzzle's unique solution and has the shape its technique names; the full
// ladder takes them only where they are easier, the scale's path never.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "brute_force.h"
#include "differential_sampling.h"
#include "ladder/beyond_se.h"
#include "ladder/se_path.h"
#include "ladder/step_text.h"
#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno::test {
namespace {

using ladder::CandidateGrid;
using ladder::Step;
using ladder::Technique;

Grid solution_of(const std::string& puzzle) {
    Grid solution{};
    EXPECT_EQ(count_solutions(grid_from_text(puzzle), 2, &solution), 1) << puzzle;
    return solution;
}

// The step's claims against the solution: no removed digit is the cell's,
// no placed digit another.
::testing::AssertionResult keeps(const Grid& solution, const CandidateGrid& grid, const Step& step) {
    const auto truth = [&](int cell) { return solution[cell_x(cell)][cell_y(cell)]; };
    for (const ladder::CellDigit& e : step.eliminations) {
        if (truth(e.cell) == e.digit || !grid.has(e.cell, e.digit))
            return ::testing::AssertionFailure() << ladder::step_text(step);
    }
    for (const ladder::CellDigit& p : step.placements)
        if (truth(p.cell) != p.digit) return ::testing::AssertionFailure() << ladder::step_text(step);
    return ::testing::AssertionSuccess();
}

bool all_see(const std::vector<std::int8_t>& a, const std::vector<std::int8_t>& b) {
    return std::all_of(a.begin(), a.end(), [&](int x) {
        return std::all_of(b.begin(), b.end(), [&](int y) { return ladder::sees(x, y); });
    });
}

bool alternates(const std::vector<ladder::ChainLink>& links) {
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links[i].strong != (i % 2 == 0)) return false;
    return !links.empty() && links.size() % 2 == 1;
}

Mask digits_of(const CandidateGrid& grid, const std::vector<std::int8_t>& cells) {
    Mask m = 0;
    for (const int c : cells) m = static_cast<Mask>(m | grid.candidates(c));
    return m;
}

// What each family's pattern must show, checked apart from its search.
::testing::AssertionResult has_its_shape(const CandidateGrid& grid, const Step& step) {
    using enum Technique;
    const auto fail = [&] { return ::testing::AssertionFailure() << "shape of " << ladder::step_text(step); };
    if (!ladder::beyond_se(step.technique) || step.difficulty < ladder::info(step.technique).difficulty) return fail();
    switch (step.technique) {
    case skyscraper:
    case two_string_kite:
    case turbot_fish:
    case empty_rectangle:
    case grouped_aic:
        // Strong, weak, ..., strong; a weak link's two ends see each other
        // when they hold one digit.
        if (!alternates(step.links)) return fail();
        for (const ladder::ChainLink& link : step.links) {
            const bool one_digit = link.from_digit == link.to_digit;
            if (!link.strong && one_digit && !all_see(link.from, link.to)) return fail();
        }
        return ::testing::AssertionSuccess();
    case w_wing: {
        const int a = step.cells[0];
        const int b = step.cells[1];
        const bool pincers = grid.candidates(a) == grid.candidates(b) && count_of(grid.candidates(a)) == 2;
        const bool linked = all_see({step.cells[0]}, step.links[1].from) && all_see({step.cells[1]}, step.links[1].to);
        return pincers && linked ? ::testing::AssertionSuccess() : fail();
    }
    case finned_x_wing:
    case sashimi_x_wing:
    case finned_swordfish:
    case sashimi_swordfish:
    case finned_jellyfish:
    case sashimi_jellyfish: {
        const bool one_box = std::all_of(step.cells.begin(), step.cells.end(), [&](int c) {
            return ladder::box_index_of(c) == ladder::box_index_of(step.cells.front());
        });
        return one_box && !step.cells.empty() ? ::testing::AssertionSuccess() : fail();
    }
    case als_xz:
    case als_xy_wing: {
        // Each set: n cells of its unit, n + 1 digits.
        for (std::size_t i = 0; i < step.units.size(); ++i) {
            const auto& cells = i == 0 ? step.links.front().from : step.links[i - 1].to;
            const bool in_unit = std::all_of(cells.begin(), cells.end(), [&](int c) {
                return ladder::unit_of(c, step.units[i] / 9) == step.units[i];
            });
            if (!in_unit || count_of(digits_of(grid, cells)) != static_cast<int>(cells.size()) + 1) return fail();
        }
        return ::testing::AssertionSuccess();
    }
    case sue_de_coq: {
        // As many digits as cells, none both in the line's and the box's part.
        const Mask line = digits_of(grid, step.links[0].to);
        const Mask box = digits_of(grid, step.links[1].to);
        const bool locked = count_of(digits_of(grid, step.cells)) == static_cast<int>(step.cells.size());
        return locked && (line & box) == 0 ? ::testing::AssertionSuccess() : fail();
    }
    default:
        return ::testing::AssertionSuccess();
    }
}

struct Sample {
    const char* file;
    std::size_t stride;
    // The sample is large enough that every technique finds some step.
    bool every_technique;
};

void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.file; }

class BeyondSteps : public testing::TestWithParam<Sample> {};

TEST_P(BeyondSteps, KeepTheUniqueSolution) {
    std::map<Technique, int> found;
    for (const std::string& puzzle : read_puzzles(GetParam().file, 0, GetParam().stride * differential_stride(5))) {
        const Grid solution = solution_of(puzzle);
        CandidateGrid grid = *CandidateGrid::from_puzzle(puzzle);
        while (std::optional<Step> step = ladder::next_step(grid)) {
            for (const ladder::BeyondSearch& b : ladder::beyond_searches()) {
                ladder::StepSink every(false);
                b.search(grid, every);
                for (const Step& s : every.steps()) {
                    ASSERT_EQ(s.technique, b.technique) << ladder::step_text(s);
                    ASSERT_TRUE(keeps(solution, grid, s)) << puzzle;
                    ASSERT_TRUE(has_its_shape(grid, s)) << puzzle;
                    ++found[s.technique];
                }
            }
            ladder::apply(grid, *step);
        }
    }
    if (!GetParam().every_technique) return;
    for (const ladder::BeyondSearch& b : ladder::beyond_searches())
        EXPECT_GT(found[b.technique], 0) << ladder::info(b.technique).name;
}

// The full ladder goes the scale's way but where a technique beyond it is
// no harder than the scale's next step; the scale's path takes none.
TEST(FullLadder, TakesABeyondStepOnlyWhereItIsNoHarder) {
    int beyond = 0;
    for (const std::string& puzzle : read_puzzles("sudoku_exchange_by_se.txt", 0, 400 * differential_stride(5))) {
        const CandidateGrid start = *CandidateGrid::from_puzzle(puzzle);
        const ladder::SeRating scale = ladder::rate_se(start);
        for (const Step& step : scale.steps) ASSERT_FALSE(ladder::beyond_se(step.technique)) << ladder::step_text(step);
        const ladder::SeRating full = ladder::rate_se(start, {.beyond_se = true});
        EXPECT_TRUE(full.solved || !scale.solved) << puzzle;
        const Grid solution = solution_of(puzzle);
        CandidateGrid grid = start;
        for (const Step& step : full.steps) {
            ASSERT_TRUE(keeps(solution, grid, step)) << puzzle;
            if (ladder::beyond_se(step.technique)) {
                ++beyond;
                const std::optional<Step> instead = ladder::next_step(grid);
                ASSERT_TRUE(!instead || instead->difficulty >= step.difficulty) << puzzle << ": " << ladder::step_text(step);
            }
            ladder::apply(grid, step);
        }
    }
    EXPECT_GT(beyond, 0);
}

INSTANTIATE_TEST_SUITE_P(Collections, BeyondSteps,
                         testing::Values(Sample{"sudoku_exchange_by_se.txt", 800, true},
                                         Sample{"magictour_top1465.txt", 100, false},
                                         Sample{"17_clue.txt", 2000, false},
                                         Sample{"forum_hardest_1106_rated.txt", 40, false}),
                         [](const auto& info) { return collection_name(info.param.file); });

}  // namespace
}  // namespace kelno::test
