// The nested forcing chains past the first level: the step the scale's
// referee takes on grids of the forum's hardest puzzles where the path
// first needs each level, and what a chain used inside another rests on.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "brute_force.h"
#include "ladder/chain_potentials.h"
#include "ladder/nested_chains.h"
#include "ladder/se_path.h"
#include "ladder/step_text.h"
#include "solver/grid_text.h"
#include "step_checks.h"

namespace kelno::test {
namespace {

using ladder::CandidateGrid;
using ladder::CellDigit;

struct Removal {
    int row, column, digit;  // from 1
};

struct NestedCase {
    const char* technique;
    const char* values;      // 81 characters, reading order
    const char* candidates;  // nine characters a cell, a digit where it is a candidate
    int difficulty;
    Removal removed;
};

CellDigit cell_digit(int cell, int d) { return {static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)}; }

// The placed digits, then every candidate the text leaves out taken away.
CandidateGrid grid_of(const NestedCase& c) {
    CandidateGrid grid = *CandidateGrid::from_puzzle(c.values);
    for (int i = 0; i < 81; ++i) {
        const int cell = cell_of(i % 9, i / 9);
        for (int d = 1; d <= 9; ++d)
            if (c.candidates[9 * i + d - 1] == '.' && grid.has(cell, d)) grid.eliminate(cell, d);
    }
    return grid;
}

void PrintTo(const NestedCase& c, std::ostream* out) { *out << c.technique; }

// Steps the referee (Sukaku Explainer's serate) takes on these grids, on
// the way through three puzzles of tests/data/forum_hardest_1106_rated.txt:
// a first-level chain whose length counts a pointing inside it (resting
// on the places its box lost outside the column it points along, not on
// every place the box lost), and the first step that needs forcing chains
// nested in the chains (level 2), multiple forcing chains (level 3) and
// dynamic forcing chains (level 4). Every easier search finds nothing
// there.
const NestedCase nested_cases[] = {
    {"Dynamic Forcing Chain (+)",
     "..3......4...8..36..8...1...4..6..73...9..........2..5..4.7..686....4...7.....54.",
     "12..5...912..567.9.........12.4567..12.45...91...567.9.2.4..789.2..5..89.2.4..7.9"
     ".........12..5.7.912..5.7.912..5.7...........1...5.7.9.2....7.9.................."
     ".2..5...9.2..567.9..........234567...2345...9..3.567.9..........2..5...9.2.4..7.9"
     "12..5..89.........12..5...91...5..8..........1...5..8..2.....89.................."
     "123.5..8.1.3.5.7...2..567...........1.345....1.3.5.78....4.6.8.12.....8.12.4....."
     "1.3....89..3...7.91....67.91.34..78.1.34.................4.6.8.1......89........."
     "123.5...9123.5...9.........123.5.............1.3.5...9.23.....9.................."
     ".........123.5..8912..5...9123.5..8.123.5...9..........23...7..12......912....7.9"
     "..........23....8.12......9..3..6.8.123.....91.3..6.89..................12......9",
     99, {5, 3, 2}},
    {"Dynamic Forcing Chain (+ Forcing Chains)",
     "...4.6.....7.8...66..7...5..71.6.3.839.........6.7...1.6...7..271..2......26.8...",
     "12..5..89.23.5..8...3.5..89.........1.3.5...9.........12....789123...789..3...7.9"
     "12.45...9.2345.............123.5...9.........123.5...912.4....91234....9........."
     "..........234...8...34...89.........1.3.....9123.....912.4...89...........34....9"
     ".2.45.......................2..5...9..........2.45...9..........2.4....9........."
     ".....................45..8.12..5..8.1..45....12.45.....2.4567...2.4.67.....45.7.."
     ".2.45..8..2.45..8...........23.5..89..........2345...9.2.45...9.2.4....9........."
     "...45..89...........345..891.3.5...91.345...9.........1..45..891.34...89........."
     "....................345..89..3.5...9...........345...9...4.6.89..34.6.8...345...9"
     "...45...9..345......................1.345...9.........1..45.7.91.34..7.9..345.7.9",
     106, {6, 4, 5}},
    {"Dynamic Forcing Chain (+ Multiple Forcing Chains)",
     "...4.6.....7.8...66..7...5..71.6.3.839.........6.7...1.6...7..271..2......26.8...",
     "12..5..89.23.5..8...3.5..89.........1.3.5...9.........12....789123...789..3...7.9"
     "12.45...9.2345.............123.5...9.........123.5...912.4....91234....9........."
     "..........234...8...34...89.........1.3.....9123.....912.4...89...........34....9"
     ".2.45.......................2..5...9..........2.45...9..........2.4....9........."
     ".....................45..8.12..5..8.1..45....12.45.....2.4567...2.4.67.....45.7.."
     ".2.45..8..2.45..8...........23....89..........234....9.2.45...9.2.4....9........."
     "...45..89...........345..891.3.5...91.345...9.........1..45..891.34...89........."
     "....................345..89..3.5...9...........345...9...4.6.89..34.6.8...345...9"
     "...45...9..345......................1.345...9.........1..45.7.91.34..7.9..345.7.9",
     110, {7, 8, 8}},
    {"Dynamic Forcing Chain (+ Dynamic Forcing Chains)",
     "1.......2.3.4...5...6...7...5.9.4.......23......8...9...2...6...9...8.4.7.......1",
     "............4..78....45...9..3.567....3.56789....567.9..34...89..3..6.8.........."
     ".2.....89...............789.........1....678912...67..1......89..............6.89"
     "...45..89.2.4...8..........123.5....1.3.5..8912..5...9.........1.3....8...34...89"
     ".23..6.8..........1.3...78..........1....67...........123....8.12...678...3..678."
     "...4.6.891..4.678.1..4..7891...567.......................45..8.1....678....45678."
     ".234.6...12...67..1.34..7...........1...567..1...567..12345...............34567.."
     "..345..8.1..4...8..........1.3.5.7....345.7.91...5.7.9...........3...78...3.5.789"
     "..3.56............1.3.5....123.567..1.3.567............23.5...............3.5.7.."
     "............4.6.8...345..8..23.56.....345...9.2..56..9.23.5..89.23....8..........",
     115, {7, 9, 7}},
};

class NestedForcingChains : public testing::TestWithParam<NestedCase> {};

TEST_P(NestedForcingChains, TakeTheRefereesStep) {
    const NestedCase& c = GetParam();
    const std::optional<ladder::Step> step = ladder::next_step(grid_of(c));
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(ladder::info(step->technique).name, c.technique) << ladder::step_text(*step);
    EXPECT_EQ(step->difficulty, c.difficulty) << ladder::step_text(*step);
    const CellDigit removed = cell_digit(cell_of(c.removed.column - 1, c.removed.row - 1), c.removed.digit);
    EXPECT_EQ(step->eliminations, std::vector<CellDigit>{removed}) << ladder::step_text(*step);
}

// The independent check of step_checks.h accepts each level's step, and
// rejects it once it also claims to remove the solution's digit of a cell
// (every fifth open cell: the check of a false claim tries every branch of
// every candidate to the end).
TEST_P(NestedForcingChains, PassTheStepChecksOnlyWithATrueClaim) {
    const CandidateGrid grid = grid_of(GetParam());
    const std::optional<ladder::Step> step = ladder::next_step(grid);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(unproven(grid, *step), "");
    Grid solution{};
    ASSERT_EQ(count_solutions(grid_from_text(GetParam().values), 2, &solution), 1);
    int rejected = 0, open = 0;
    for (int cell = 0; cell < ladder::cell_count; ++cell) {
        const int truth = solution[cell_x(cell)][cell_y(cell)];
        if (grid.value(cell) != 0 || !grid.has(cell, truth) || open++ % 5 != 0) continue;
        ladder::Step wrong = *step;
        wrong.eliminations.push_back(cell_digit(cell, truth));
        EXPECT_NE(unproven(grid, wrong), "") << "accepts the removal of " << ladder::cell_name(cell) << "'s " << truth;
        ++rejected;
    }
    EXPECT_GT(rejected, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, NestedForcingChains, testing::ValuesIn(nested_cases),
                         [](const auto& info) { return "level" + std::to_string(info.index + 1); });

// A chain found on the grid an outer chain reached rests on what its links
// needed of that grid: where it made a candidate true as the last of its
// cell, every candidate the cell lost; as the last place of its unit, every
// place of the digit the unit lost. The other losses are not its parents.
TEST(NestedForcingChains, RestOnTheLossesTheirLinksNeed) {
    const CandidateGrid start = *CandidateGrid::from_puzzle(std::string(81, '.'));
    CandidateGrid now = start;
    const int a = cell_of(0, 0), b = cell_of(0, 4), c = cell_of(5, 4);
    now.eliminate(cell_of(7, 4), 3);  // a place of 3 in the row of b and c
    now.eliminate(c, 8);              // a candidate of c
    now.eliminate(cell_of(8, 8), 3);  // neither
    ladder::Potentials all;
    const int assumed = all.add(a, 3, true);
    const int off = all.add(b, 3, false, assumed, ladder::unit_of(b, column_unit));
    const std::pair<int, CellDigit> causes[] = {{ladder::unit_of(c, row_unit), cell_digit(cell_of(7, 4), 3)},
                                                {ladder::cell_cause, cell_digit(c, 8)}};
    for (const auto& [cause, lost] : causes) {
        const int end = all.add(c, 3, true, off, cause);
        const ladder::RuleChain chain =
            ladder::rule_chain({}, all, std::span(&end, 1), ladder::no_cause, false, start, now);
        EXPECT_EQ(chain.parents, std::vector<CellDigit>{lost});
    }
    // An assumption rests on its own cell or unit only in a cell or region
    // chain.
    const auto parents_of_assumption = [&](int root_cause) {
        return ladder::rule_chain({}, all, std::span(&assumed, 1), root_cause, false, start, now).parents;
    };
    now.eliminate(a, 5);
    EXPECT_TRUE(parents_of_assumption(ladder::no_cause).empty());
    EXPECT_EQ(parents_of_assumption(ladder::cell_cause), std::vector<CellDigit>{cell_digit(a, 5)});
}

}  // namespace
}  // namespace kelno::test
