// The notation of steps: cells compressed as the field writes them, the
// cells that lose the same digits together, and whole steps.
#include <gtest/gtest.h>

#include <algorithm>

#include "ladder/se_path.h"
#include "ladder/step_text.h"

namespace kelno::test {
namespace {

using ladder::CellDigit;

std::int8_t at(int row, int column) { return static_cast<std::int8_t>(cell_of(column - 1, row - 1)); }

TEST(StepText, CompressesCellsByRowOrColumn) {
    const struct {
        std::vector<std::int8_t> cells;
        const char* text;
    } cases[] = {
        {{at(1, 6), at(1, 4), at(1, 5)}, "r1c456"},
        {{at(9, 2), at(1, 2), at(5, 2)}, "r159c2"},
        {{at(3, 2), at(1, 5), at(1, 4)}, "r1c45,r3c2"},
        {{at(7, 7)}, "r7c7"},
    };
    for (const auto& c : cases) EXPECT_EQ(ladder::compressed_cells(c.cells), c.text);
}

TEST(StepText, GroupsCellsThatLoseTheSameDigits) {
    const std::vector<CellDigit> removed{{at(1, 4), 1}, {at(1, 5), 6}, {at(2, 3), 4}, {at(1, 5), 1},
                                         {at(1, 6), 1}, {at(1, 4), 6}, {at(1, 6), 6}};
    EXPECT_EQ(ladder::eliminations_text(removed), "r1c456<>16, r2c3<>4");
}

// A direct step places its single and removes nothing, as the scale's
// referee applies it. Here 1 and 9 of b6 fit only r4c9 and r5c9 (column 7
// holds both), which leaves 5 of b6 only r5c7.
TEST(StepText, WritesADirectStepWithItsPlacementOnly) {
    const ladder::SeRating rating = ladder::rate_se(*ladder::CandidateGrid::from_puzzle(
        "000000000000020000830000016040705060080306040590000073003804100024000950100000004"));
    const auto direct = std::find_if(rating.steps.begin(), rating.steps.end(), [](const ladder::Step& s) {
        return s.technique == ladder::Technique::direct_hidden_pair;
    });
    ASSERT_NE(direct, rating.steps.end());
    EXPECT_EQ(ladder::step_text(*direct), "Direct Hidden Pair 1,9 in r45c9 (b6): r5c7=5");
    EXPECT_TRUE(direct->eliminations.empty());
    EXPECT_EQ(rating.er, 25);
}

// A turbot fish, written as its chain: 7 of b7 is in r9c3 or r7c2, r7c2
// and r1c2 share column 2, 7 of row 1 is in r1c2 or r1c7; so r9c7, which
// sees both ends, loses 7.
TEST(StepText, WritesAChainOfStrongLinks) {
    ladder::Step step;
    step.technique = ladder::Technique::two_strong_links;
    step.digits = bit(7);
    step.links = {{{at(9, 3)}, {at(7, 2)}, true}, {{at(7, 2)}, {at(1, 2)}, false}, {{at(1, 2)}, {at(1, 7)}, true}};
    step.eliminations = {{at(9, 7), 7}};
    EXPECT_EQ(ladder::step_text(step), "2 Strong Links 7 r9c3=r7c2-r1c2=r1c7: r9c7<>7");
}

}  // namespace
}  // namespace kelno::test
