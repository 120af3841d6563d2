// Forcing chains as a learner reads them: every candidate of a chain with
// its cell, its digit and whether it is on (r8c1=8) or off (r8c1<>5), what
// a branching chain's assumptions lead to, and each line a real
// implication from its assumption to the step's claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ladder/se_path.h"
#include "ladder/step_text.h"
#include "test_data.h"

namespace kelno::test {
namespace {

using ladder::ChainNode;
using ladder::Step;
using ladder::Technique;

ladder::SeRating path_of(const std::string& puzzle) {
    return ladder::rate_se(*ladder::CandidateGrid::from_puzzle(puzzle));
}

// The first step of the technique on the puzzle's path, as text.
std::string first_text(const std::string& puzzle, Technique technique) {
    const ladder::SeRating rating = path_of(puzzle);
    const auto found = std::find_if(rating.steps.begin(), rating.steps.end(),
                                    [&](const Step& s) { return s.technique == technique; });
    return found == rating.steps.end() ? "none" : ladder::step_text(*found);
}

// Each case worked by hand on the grid the path reaches. The Nishio one:
// with 9 in r2c5, row 2 leaves 9 of column 4 only r6c4, then row 6 leaves
// 9 of column 7 only r9c7; column 5 leaves 9 of b8 only r9c6, which row 9
// denies r9c7. The region chain: 5 of b4 is in r5c2, r6c2 or r6c3, and
// each takes 8 from r6c2.
TEST(ChainText, NamesEveryCandidateOnOrOffAndWhatTheAssumptionsLeadTo) {
    const struct {
        const char* puzzle;
        Technique technique;
        const char* text;
    } cases[] = {
        {"200050006010000090600801003007090600000703000900080002100000005060902010003060200",
         Technique::forcing_xy_chain,
         "Forcing Chain r8c1=8 -> r8c1<>5 -> r8c3=5 -> r2c3<>5 -> r2c3=8 -> r2c7<>8 -> r8c7=8 -> r8c1<>8: r8c1<>8"},
        {"090054020160008035000100000370000200200000001005000083000001000930200018010830050",
         Technique::nishio_forcing_chain,
         "Nishio Forcing Chain r2c5=9 leads to r9c7=9 and r9c7<>9 (r2c5=9 -> r2c4<>9 -> r6c4=9 -> r6c7<>9 -> "
         "r9c7=9; r2c5=9 -> r7c5<>9 -> r9c6=9 -> r9c7<>9): r2c5<>9"},
        {"090054020160008035000100000370000200200000001005000083000001000930200018010830050",
         Technique::y_cycle,
         "Bidirectional Y-Cycle (6)r4c6-(6)r5c5=(4)r5c5-(4)r8c5=(7)r8c5-(7)r9c6=(9)r9c6-(9)r4c6=(6)r4c6: "
         "r5c6<>6, r7c5<>4"},
        {"006000200900000004243000896000591000002080300400203001300000007000907000010408020",
         Technique::multiple_forcing_chain,
         "Multiple Forcing Chain r5c2=5, r6c2=5 and r6c3=5 (b4) all lead to r6c2<>8 (r5c2=5 -> r2c2<>5 -> "
         "r2c2=8 -> r6c2<>8; r6c2=5 -> r6c2<>8; r6c3=5 -> r6c8<>5 -> r6c8=8 -> r6c2<>8): r6c2<>8"},
        {"000805000005000900070106020030407060004000200500020004002080100350000092040000050",
         Technique::multiple_forcing_chain,
         "Multiple Forcing Chain r3c3=3, r3c3=8 and r3c3=9 all lead to r4c9<>5 (r3c3=3 -> r3c9<>3 -> r3c9=5 -> "
         "r4c9<>5; r3c3=8 -> r3c1<>8 -> r9c1=8 -> r9c9<>8 -> r4c9=8 -> r4c9<>5; r3c3=9 -> r4c3<>9 -> r4c9=9 -> "
         "r4c9<>5): r4c9<>5"},
        {"000805000005000900070106020030407060004000200500020004002080100350000092040000050",
         Technique::dynamic_forcing_chain,
         "Dynamic Forcing Chain r4c3=1 and r4c3=9 both lead to r9c1<>9 (r4c3=1 -> r9c3<>1 -> r9c1=1 -> r9c1<>9; "
         "r4c3=9 -> r6c2<>9 -> r7c2=9 -> r9c1<>9): r9c1<>9"},
    };
    for (const auto& c : cases) EXPECT_EQ(first_text(c.puzzle, c.technique), c.text) << c.puzzle;
}

// A chain from a candidate off that ends on it leaves the cell that digit.
TEST(ChainText, WritesAChainFromACandidateOff) {
    const ladder::SeRating rating =
        path_of("000805000005000900070106020030407060004000200500020004002080100350000092040000050");
    const auto found = std::find_if(rating.steps.begin(), rating.steps.end(), [](const Step& s) {
        return s.technique == Technique::forcing_xy_chain && s.links.front().strong;
    });
    ASSERT_NE(found, rating.steps.end());
    EXPECT_EQ(ladder::step_text(*found),
              "Forcing Chain r2c8<>8 -> r3c9=8 -> r3c9<>5 -> r3c7=5 -> r4c7<>5 -> r4c7=8 -> r6c8<>8 -> r2c8=8: "
              "r2c8<>1347");
}

// One node to the next: on turns off its cell's other digits and its
// digit's peers, off turns on its cell's other digit or its digit in a
// unit it shares; only a nested chain's inner steps take a candidate off
// for another off.
std::string link_fault(const ChainNode& from, const ChainNode& to) {
    const bool same_cell = from.cell == to.cell && from.digit != to.digit;
    const bool same_digit = from.digit == to.digit && ladder::sees(from.cell, to.cell);
    if (from.on == to.on && !(to.nested && !to.on)) return "two nodes of one state";
    if (!to.nested && !same_cell && !same_digit) return "nodes that share neither cell nor digit and unit";
    return {};
}

ChainNode opposite(ChainNode n) {
    n.on = !n.on;
    n.nested = false;
    return n;
}

// What a line's end claims is what the step removes: an off candidate
// itself, an on one its cell's other digits.
bool claims(const Step& step, const ChainNode& end) {
    const auto removed = [&](int cell, int digit) {
        return std::any_of(step.eliminations.begin(), step.eliminations.end(),
                           [&](const ladder::CellDigit& e) { return e.cell == cell && e.digit == digit; });
    };
    if (!end.on) return step.eliminations.size() == 1 && removed(end.cell, end.digit);
    return std::all_of(step.eliminations.begin(), step.eliminations.end(), [&](const ladder::CellDigit& e) {
        return e.cell == end.cell && e.digit != end.digit;
    });
}

std::string branches_fault(const Step& step) {
    const auto& lines = step.branches;
    if (lines.size() < 2) return "fewer than two lines";
    for (const auto& line : lines)
        for (std::size_t i = 1; i < line.size(); ++i)
            if (const std::string fault = link_fault(line[i - 1], line[i]); !fault.empty()) return fault;
    const ChainNode& start = lines[0].front();
    const ChainNode a = lines[0].back(), b = lines[1].back();
    const bool clash = lines.size() == 2 && lines[1].front() == start && a.cell == b.cell && a.digit == b.digit &&
                       a.on != b.on;
    if (clash) return claims(step, opposite(start)) ? "" : "a contradiction that does not decide its assumption";
    for (const auto& line : lines)
        if (line.back().cell != a.cell || line.back().digit != a.digit || line.back().on != a.on)
            return "lines that end apart";
    return claims(step, a) ? "" : "lines whose end is not the step's claim";
}

bool branching(Technique t) {
    return t >= Technique::nishio_forcing_chain && t <= Technique::dynamic_forcing_chain_plus_dynamic;
}

// Over a sample of the bank's paths and two of the forum's hardest (whose
// chains nest), every branching chain's lines link node to node and end in
// its claim.
TEST(ChainText, EveryBranchingLineLinksItsNodesAndEndsInTheClaim) {
    int checked = 0;
    std::vector<std::string> puzzles = read_puzzles("sudoku_exchange_by_se.txt", 0, 150);
    puzzles.push_back("........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3");
    puzzles.push_back("....6...9..6..35...4..5..7......2......8.......2.1.8....5...3...9..3..1.71......4");
    for (const std::string& puzzle : puzzles) {
        for (const Step& step : path_of(puzzle).steps) {
            if (!branching(step.technique)) continue;
            ++checked;
            EXPECT_EQ(branches_fault(step), "") << puzzle << ": " << ladder::step_text(step);
        }
    }
    EXPECT_GT(checked, 50);
}

// A nested chain's inner steps show as "=>"; a chain that nests nothing
// never does.
TEST(ChainText, MarksWhatANestedChainsInnerStepsTook) {
    const ladder::SeRating rating =
        path_of("........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3");
    int nested = 0;
    for (const Step& step : rating.steps) {
        const bool marked = ladder::step_text(step).find(" => ") != std::string::npos;
        if (step.technique >= Technique::dynamic_forcing_chain_plus &&
            step.technique <= Technique::dynamic_forcing_chain_plus_dynamic) {
            nested += marked ? 1 : 0;
        } else {
            EXPECT_FALSE(marked) << ladder::step_text(step);
        }
    }
    EXPECT_GT(nested, 0);
}

// Lines that end on one candidate in one state lead to it, whether a
// single implication or a nested chain's inner step reached it: the text
// never names that candidate twice as a clash.
TEST(ChainText, LinesThatMeetOneCandidateLeadToIt) {
    const ladder::SeRating rating =
        path_of("....6...9..6..35...4..5..7......2......8.......2.1.8....5...3...9..3..1.71......4");
    int met = 0;
    for (const Step& step : rating.steps) {
        if (!branching(step.technique)) continue;
        const std::string text = ladder::step_text(step);
        const std::size_t at = text.find(" leads to ");
        if (at == std::string::npos) {
            ++met;
            continue;
        }
        const std::string claim = text.substr(at + 10, text.find(" (", at) - at - 10);
        const std::size_t and_at = claim.find(" and ");
        ASSERT_NE(and_at, std::string::npos) << text;
        EXPECT_NE(claim.substr(0, and_at), claim.substr(and_at + 5)) << text;
    }
    EXPECT_GT(met, 0);
}

}  // namespace
}  // namespace kelno::test
