// Worked cases of the techniques beyond the SE scale: a position (the
// puzzle's givens and the digits placed so far), and the first step the
// technique's search finds there, as the field writes it. Each removal is
// checked against the puzzle's solution too.
#include <gtest/gtest.h>

#include <algorithm>

#include "brute_force.h"
#include "ladder/beyond_se.h"
#include "ladder/step_text.h"
#include "solver/grid_text.h"

namespace kelno::test {
namespace {

using ladder::Technique;

// The position lists 81 cells row by row, with a dot for an empty one. The step is the full
// expected text, so a change in the wording or in the search order shows up as a mismatch.
struct WorkedCase {
    Technique technique;
    const char* position;
    const char* step;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WorkedCase. Without it, a failing case would be printed as raw bytes.
void PrintTo(const WorkedCase& c, std::ostream* out) { *out << ladder::info(c.technique).name << ": " << c.step; }

using enum Technique;

// In the step texts = joins a strong link, - a weak one, and <> precedes the digits removed; r9c78
// means r9c7 and r9c8. In the first row one of the ends r3c5 and r9c6 holds 3, and r7c5 sees the
// one along column 5 and the other in its box, so it loses 3.
const WorkedCase worked_cases[] = {
    {skyscraper,
     "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
     "Skyscraper 3 r3c5=r3c4-r9c4=r9c6: r7c5<>3"},
    {skyscraper,
     "7.1.6.9.2...942...96.....83...8.7.......3....3.......9.9.1.4.7.13..2..454.......1",
     "Skyscraper 3 r9c4=r1c4-r1c6=r9c6: r9c78<>3"},
    {two_string_kite,
     "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
     "2-String Kite 8 r6c9=r6c3-r4c1=r2c1: r2c9<>8"},
    {two_string_kite,
     "741.689.2..3942...962....83...8.7.......3....3.......9.9.1.4.7.13..2..454.......1",
     "2-String Kite 8 r8c3=r8c7-r7c9=r5c9: r5c3<>8"},
    {turbot_fish,
     "57..68..3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
     "Turbot Fish 8 r2c1=r4c1-r6c3=r2c3: r2c79<>8"},
    {turbot_fish,
     "741368952..3942.1.962...483.2.89713...9.3....3.......929.1.437.13..29.454....3291",
     "Turbot Fish 6 r8c7=r7c9-r2c9=r2c7: r56c7<>6"},
    {empty_rectangle,
     "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
     "Empty Rectangle 8 r2c1=r12c3-r6c3=r6c9: r2c9<>8"},
    {empty_rectangle,
     "7.1.6.9.2...942...96.....83...8.7.......3....3.......9.9.1.4.7.13..2..454.......1",
     "Empty Rectangle 1 r456c7=r456c8-r2c8=r2c7: r3c7<>1"},
    {w_wing,
     "57..681.3.3..15.6.691..7....53.....11...8.3..9....127.31.8..4.2.8.1...3.2...4.819",
     "W-Wing 6,9 in r4c7,r7c6 linked by 9 r4c5=r78c5: r4c6<>6"},
    {w_wing,
     "7413689525839427169625.148362589713481943652737421586929615437813..2964545...3291",
     "W-Wing 7,8 in r8c3,r9c5 linked by 7 r8c4=r9c4: r9c3<>8"},
    {simple_colours_trap,
     "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
     "Simple Colours Trap 2 r3c2,r5c3 / r5c2: r5c46<>2"},
    {simple_colours_trap,
     "7.1.6.9.2...942...96.....83...8.7.......3....3.......9.9.1.4.7.13..2..454.......1",
     "Simple Colours Trap 1 r2c7 / r2c8: r3c7<>1"},
    {simple_colours_wrap,
     "57..681.383..15.6.691..75..753....8112678.3..948..127.31.8.645248.1...3.26..43819",
     "Simple Colours Wrap 4 r4c4,r5c6 / r4c6: r4c4,r5c6<>4"},
    {simple_colours_wrap,
     "741368952..3942.1.962...483.2.897134..9.3....3.......929.1.437.13..29.454....3291",
     "Simple Colours Wrap 6 r4c1 / r4c3,r5c1: r4c3,r5c1<>6"},
    {finned_x_wing,
     "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
     "Finned X-Wing 3 in r3,r6 over c4,c5 fin r6c6: r5c4<>3"},
    {finned_x_wing,
     "7.1.6.9.2...942...962....83...8.7.......3....3.......9.9.1.4.7.13..2..454.......1",
     "Finned X-Wing 4 in c3,c4 over r5,r6 fin r4c3: r56c2<>4"},
    {sashimi_x_wing,
     "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
     "Sashimi X-Wing 8 in c1,c6 over r1,r4 fin r2c1: r1c3<>8"},
    {sashimi_x_wing,
     "7.1.6.9.2...942...96.....83...8.7.......3....3.......9.9.1.4.7.13..2..454.......1",
     "Sashimi X-Wing 9 in c6,c8 over r5,r9 fin r8c6: r9c5<>9"},
    {finned_swordfish,
     "57..68..3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
     "Finned Swordfish 8 in c1,c3,c9 over r2,r4,r6 fin r3c9: r2c7<>8"},
    {finned_swordfish,
     "7.1.6.9.2...942...96.....83...8.7.......3....3.......9.9.1.4.7.13..2..454.......1",
     "Finned Swordfish 3 in c4,c6,c7 over r1,r4,r9 fin r7c7: r9c8<>3"},
    {sashimi_swordfish,
     "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
     "Sashimi Swordfish 3 in c1,c5,c7 over r3,r5,r7 fin r6c5: r5c46<>3"},
    {sashimi_swordfish,
     "7.1.6.9.2...942...96.....83...8.7.......3....3.......9.9.1.4.7.13..2..454.......1",
     "Sashimi Swordfish 9 in c3,c6,c8 over r4,r5,r9 fin r8c6: r9c5<>9"},
    {finned_jellyfish,
     "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
     "Finned Jellyfish 2 in c2,c3,c4,c8 over r1,r2,r3,r5 fin r4c4: r5c6<>2"},
    {finned_jellyfish,
     "7.1.6.9.2...942...96.....83...8.7.......3....3.......9.9.1.4.7.13..2..454.......1",
     "Finned Jellyfish 2 in c1,c2,c4,c8 over r4,r5,r6,r9 fin r7c1: r9c3<>2"},
    {sashimi_jellyfish,
     "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
     "Sashimi Jellyfish 3 in c1,c4,c5,c7 over r3,r5,r6,r7 fin r9c4: r7c6<>3"},
    {sashimi_jellyfish,
     "7.1.6.9.2...942...96.....83...8.7.......3....3.......9.9.1.4.7.13..2..454.......1",
     "Sashimi Jellyfish 3 in c3,c4,c6,c7 over r1,r2,r4,r9 fin r7c7: r9c8<>3"},
    {sue_de_coq,
     "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
     "Sue de Coq r7c123 with r7c58 (row 7) and r9c2 (b7): r7c6<>39, r89c3<>6"},
    {sue_de_coq,
     "741368952..3942...962...483...8.7.......3....3.......9.9.1.4.7.13..2..454....3..1",
     "Sue de Coq r56c6 with r8c6 (column 6) and r6c5 (b5): r4c5<>15, r56c4<>5"},
    {als_xz,
     "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
     "ALS-XZ 4,8 r4578c1 (column 1) - r2c1 (column 1): r7c56<>3"},
    {als_xz,
     "7.1.6.9.2..3942...962....83...8.7.......3....3.......9.9.1.4.7.13..2..454.......1",
     "ALS-XZ 5,8 r2c1 (column 1) - r12c2 (column 2): r456c2<>4"},
    {als_xy_wing,
     "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
     "ALS-XY-Wing 1,8 r2c1 (column 1) - r458c1 (column 1) - r569c2 (column 2): r3c2<>4"},
    {als_xy_wing,
     "7.1.6.9.2...942...96.....83...8.7.......3....3.......9.9.1.4.7.13..2..454.......1",
     "ALS-XY-Wing 4,8 r2c13789 (row 2) - r12c2 (column 2) - r3c3456 (row 3): r3c7<>17"},
    {grouped_aic,
     "57..6...3.3...5.6.6.1..7....53.....1....8....9.....27....8..4.2.8.1...3.2...4..19",
     "Grouped AIC (8)r2c1=(8)r4c1-(8)r6c3=(8)r6c9: r2c9<>8"},
    {grouped_aic,
     "7.1.6.9.2...942...96.....83...8.7.......3....3.......9.9.1.4.7.13..2..454.......1",
     "Grouped AIC (8)r1c6=(8)r1c2-(8)r2c23=(8)r2c1: r1c2<>8"},
};

// The fixture has no state; it only carries the row of the table to the test.
class BeyondWorkedCase : public testing::TestWithParam<WorkedCase> {};

// Looks up the search by technique, runs it on the position, then judges its first step twice: by
// its text, and by the puzzle's solution. The second test does not depend on the expected text, so
// a wrong removal copied into the table would still fail.
TEST_P(BeyondWorkedCase, FindsItsStepFirst) {
    const WorkedCase& c = GetParam();
    // Kept in a local so that begin, end and the iterator used further down all belong to the same
    // range.
    const auto searches = ladder::beyond_searches();
    const auto search = std::find_if(searches.begin(), searches.end(),
                                     [&](const ladder::BeyondSearch& b) { return b.technique == c.technique; });
    // Stops a case whose technique has no search before the iterator is dereferenced.
    ASSERT_NE(search, searches.end());
    // The grid is built from the digits alone, so removals made by earlier steps cannot be carried
    // into a case; a position that needs them has to show them through placed digits.
    const ladder::CandidateGrid grid = *ladder::CandidateGrid::from_puzzle(c.position);
    ladder::StepSink sink;
    search->search(grid, sink);
    // Has to be fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(sink.empty());
    const ladder::Step& step = sink.steps().front();
    // Not fatal, so that the removals are still compared with the solution when the text differs.
    EXPECT_EQ(ladder::step_text(step), c.step);
    Grid solution{};
    // Exactly one solution is required: with several, a removal could agree with the one compared
    // and be wrong for another. This also has to come before the loop, which reads the filled
    // grid.
    ASSERT_EQ(count_solutions(grid_from_text(c.position), 2, &solution), 1);
    // A removal is wrong exactly when the solution has that digit in that cell. Each is tested
    // separately, and the cell's name is added to the failure.
    for (const ladder::CellDigit& e : step.eliminations)
        EXPECT_NE(solution[cell_x(e.cell)][cell_y(e.cell)], e.digit) << ladder::cell_name(e.cell);
}

// Makes one test for each row, named by its index from 0, so inserting or moving a row renumbers
// the tests after it.
INSTANTIATE_TEST_SUITE_P(Techniques, BeyondWorkedCase, testing::ValuesIn(worked_cases));

// Each technique has worked cases of its own.
TEST(BeyondWorkedCases, CoverEveryTechnique) {
    // Walks the searches rather than the table, so a search added without rows in worked_cases
    // fails here. The opposite slip, a row without a search, is caught by the lookup in
    // FindsItsStepFirst.
    for (const ladder::BeyondSearch& b : ladder::beyond_searches()) {
        const auto cases = std::count_if(std::begin(worked_cases), std::end(worked_cases),
                                         [&](const WorkedCase& c) { return c.technique == b.technique; });
        // At least two rows are asked for, and a shortfall does not stop the loop, so one run
        // names every technique that lacks cases.
        EXPECT_GE(cases, 2) << ladder::info(b.technique).name;
    }
}

}  // namespace
}  // namespace kelno::test
