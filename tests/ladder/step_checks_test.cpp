// The independent checks of step_checks.h themselves: for a puzzle whose
// path takes a technique, they accept the step the path takes, and reject
// it once it also claims to remove the solution's digit of any cell, or to
// place another digit than the solution's. A check that let either through
// would not be reading the pattern.
#include <gtest/gtest.h>

#include "brute_force.h"
#include "ladder/se_path.h"
#include "ladder/step_text.h"
#include "solver/grid_text.h"
#include "step_checks.h"

namespace kelno::test {
namespace {

using ladder::CandidateGrid;
using ladder::Technique;

struct TechniqueCase {
    Technique technique;
    const char* puzzle;  // whose path takes the technique
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TechniqueCase; without it a failing case would be shown as raw bytes.
void PrintTo(const TechniqueCase& c, std::ostream* out) { *out << ladder::info(c.technique).name << " in " << c.puzzle; }

// A puzzle may serve several rows, as the first one does, because the walk stops at the first step
// of the row's own technique. If the ladder picks its steps in another order, a puzzle's path can
// miss its technique, and the row then fails.
const TechniqueCase cases[] = {
    {Technique::full_house, "570060003030005060601007000053000001000080000900000270000800402080100030200040019"},
    {Technique::hidden_single_box, "570060003030005060601007000053000001000080000900000270000800402080100030200040019"},
    {Technique::hidden_single_line, "570060003030005060601007000053000001000080000900000270000800402080100030200040019"},
    {Technique::direct_pointing, "060700012001200086080060003000000200000579000004000000300090020190002300750008060"},
    {Technique::direct_hidden_pair, "570060003030005060601007000053000001000080000900000270000800402080100030200040019"},
    {Technique::naked_single, "072500000001000400005710200003064000040000080000850100004095300007000600000006590"},
    {Technique::direct_hidden_triple, "570060003030005060601007000053000001000080000900000270000800402080100030200040019"},
    {Technique::pointing, "600050007030000000080409200015300000008000300000007590009501030000000080200070004"},
    {Technique::claiming, "869000312020000080070108040030000090700060004001902500000836000400070003000010000"},
    {Technique::naked_pair, "000050000000206000064000390045000810000020000000107000053000980090804060100030004"},
    {Technique::x_wing, "970306042805000109000050000207000304010020080400738001000905000000000000100847003"},
    {Technique::hidden_pair, "080200400570000100002300000820090005000715000700020041000006700003000018007009050"},
    {Technique::naked_triple, "013090460800000005000040000200000001970010043060705090089403710000000000000678000"},
    {Technique::swordfish, "009603004010700080400080003000000641005000200164000000600010002050002060300407500"},
    {Technique::hidden_triple, "000762000000408000050000060020030010084000570105000409000105000001243800500000002"},
    {Technique::two_strong_links, "040000000086100034001500260000305840000040000058902000095008300160009450000000010"},
    {Technique::xy_wing, "060050030000306000007000400030000060014020790700000001000000000900147005051609870"},
    {Technique::xyz_wing, "024009030000600974000080020001040000207050809000060700070090000539006000080100290"},
    {Technique::unique_loop_1, "900801005000607000870000069490000057080000020000375000040000070008060900109000603"},
    {Technique::unique_loop_2, "003100500020600040905004701009000015000090000410000200208300604030002070004006100"},
    {Technique::unique_loop_3_naked, "090000050010040030000985000403000508809030406007000900001403200000070000005206300"},
    {Technique::unique_loop_3_hidden, "060040500002000401140000070000154000300802009000397000050000083409000600006030020"},
    {Technique::unique_loop_4, "300090050050000002000406000700280105005000700108073009000609000200000010060010004"},
    {Technique::naked_quad, "040000090000050000806000407000080000005020700002165900007603500609070302000000000"},
    {Technique::jellyfish, "600000003003704800004903200000000000208406509090050080800000001000090000006805400"},
    {Technique::three_strong_links, "380000002020006000001004003690000300240901075008000096900200700000700030400000029"},
    {Technique::wxyz_wing, "050000630600093004900008000026030000090675020000040960000100006500720001089000040"},
    {Technique::vwxyz_wing, "100090008008000900300601002000405000000020000006819400040706090800000005050000040"},
    {Technique::uvwxyz_wing, "803000501705000402020000070007000900300060007000107000400010005100502009009080300"},
    {Technique::tuvwxyz_wing, "018060370002070500000000000001000700203000901600205003000090000870301056000708000"},
    {Technique::aligned_pair_exclusion, "010080000040006300700093000600000047021000560480000002000940008008200010000060070"},
    {Technique::aligned_triple_exclusion, "000009000000801039930070600610002400007000300004600081006080054480705000000100000"},
    {Technique::y_cycle, "000020680700001000010500900060003500350000096002900010008002040000800007093010000"},
    {Technique::xy_cycle, "060807030005214600009000400086000340500040007200000009008000100600503004000020000"},
    {Technique::forcing_xy_chain, "000010000300400509009020040093000001007905400600000390060050100405003002000080000"},
    {Technique::nishio_forcing_chain, "000601000030050070004907600900000008000402000050090010000000000540000097092070180"},
    {Technique::multiple_forcing_chain, "700000000038500000190072000803600000570809061000003208000160095000005130000000002"},
    {Technique::dynamic_forcing_chain, "000003800000490050059000002010008003007341900900700080600000210030074000004600000"},
    {Technique::dynamic_forcing_chain_plus, "........2..8.1.9..5....3.4....1.93...6..3..8...37......4......53.1.7.8..2........"},
    {Technique::bug_1, "020560000000009207083700600040305802300010004102608070007006420201400000000097030"},
    {Technique::bug_2, "000027001040000708600000490000006140000712000052800000084000006205000070700630000"},
    {Technique::bug_3, "002001030100007500034090601420000000007030400000000063706080390009500008080900700"},
    {Technique::bug_4, "209050708000300020000700504000021000305000102000530000106008000080003000403010609"},
    {Technique::four_strong_links, "201000806000000000030060040000000000003248600080106020000050000065000370907000402"},
};

class StepChecks : public testing::TestWithParam<TechniqueCase> {};

// Walks the puzzle's path to the step, wants it accepted as it stands, then spoils one claim at a
// time in a fresh copy and wants each copy rejected. The known solution tells which claims are
// false.
TEST_P(StepChecks, AcceptThePathsStepAndRejectItWithAFalseClaim) {
    const std::string puzzle = GetParam().puzzle;
    Grid solution{};
    // The false claims are built from the solution, so there must be exactly one; the unique loop
    // and grave steps also hold only for such a puzzle. A failed ASSERT ends the test before truth
    // is used.
    ASSERT_EQ(count_solutions(grid_from_text(puzzle), 2, &solution), 1);
    const auto truth = [&](int cell) { return static_cast<int>(solution[cell_x(cell)][cell_y(cell)]); };
    CandidateGrid grid = *CandidateGrid::from_puzzle(puzzle);
    // The loop ends before the wanted step is applied, so the grid stays as it was when the step
    // was found, which is the grid unproven() has to read it on. If next_step gives nothing first,
    // step is left empty.
    std::optional<ladder::Step> step;
    while ((step = ladder::next_step(grid)) && step->technique != GetParam().technique) ladder::apply(grid, *step);
    ASSERT_TRUE(step) << "the path takes no " << ladder::info(GetParam().technique).name;
    // The wrong copies differ from this step by a single claim, so their rejection says something
    // about that claim only if this one is accepted.
    EXPECT_EQ(unproven(grid, *step), "");
    int rejected = 0;
    for (int cell = 0; cell < ladder::cell_count; ++cell) {
        // A filled cell, or one whose true digit is already gone, would be turned down by the
        // candidate test in common() and never reach the family's reading of the pattern.
        if (grid.value(cell) != 0 || !grid.has(cell, truth(cell))) continue;
        ladder::Step wrong = *step;
        // The step's real claims stay in the copy, so the check has to find the one false removal
        // among them: if the solution has 4 in this cell, the copy also removes 4 there.
        wrong.eliminations.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(truth(cell))});
        EXPECT_NE(unproven(grid, wrong), "") << "accepts the removal of " << ladder::cell_name(cell) << "'s " << truth(cell);
        ++rejected;
    }
    // Had every cell been skipped, the loop would pass without having tried a single false claim.
    EXPECT_GT(rejected, 0);
    // Runs only for steps that place a digit; for the others the removals above are the whole
    // test.
    for (std::size_t i = 0; i < step->placements.size(); ++i) {
        const int cell = step->placements[i].cell;
        // Wrong digits come from the cell's own candidates, since common() would turn down any
        // other. With candidates 2, 5 and 9 and 5 in the solution, the copies place 2 and 9; a
        // cell down to one candidate gives no copy.
        for (const int d : bits_of(grid.candidates(cell))) {
            if (d == truth(cell)) continue;
            ladder::Step wrong = *step;
            wrong.placements[i].digit = static_cast<std::int8_t>(d);
            EXPECT_NE(unproven(grid, wrong), "") << "accepts " << ladder::cell_name(cell) << "=" << d;
        }
    }
}

// GoogleTest wants these names distinct and made of letters, digits and underscores. The
// technique's number in front keeps apart two names that become equal once replaced, such as A-B
// and A B; a second row for the same technique would repeat its name and be refused.
INSTANTIATE_TEST_SUITE_P(Techniques, StepChecks, testing::ValuesIn(cases), [](const auto& info) {
    std::string name = std::to_string(static_cast<int>(info.param.technique)) + "_" + std::string(ladder::info(info.param.technique).name);
    // A plain char can be negative, and isalnum is undefined for negative values other than EOF,
    // hence the cast.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

}  // namespace
}  // namespace kelno::test
