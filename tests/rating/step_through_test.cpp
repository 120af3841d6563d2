/*
 * Runs the stepping screen on scripted keys and checks what it leaves behind: the engine's
 * candidates, switches and last key, and the text and colours on the screen. Each scenario is
 * started up, given a puzzle and a key script, and only then handed to step_through, which works
 * through the script within that one call. Expected placements come from the singles oracle and a
 * solution counter, so the engine is not compared with itself. Scripts end in escape or e, the
 * keys that leave the stepping.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board_pixels.h"
#include "brute_force.h"
#include "scenario.h"
#include "screens/step_through.h"
#include "singles_oracle.h"
#include "solver/grid_text.h"
#include "solving_engine.h"

namespace kelno {
namespace {

// sudoku_exchange_easy.txt:7, solved by seven passes of singles.
const std::string singles_puzzle = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";
// sudoku_exchange_by_se.txt:1002 (SE 2.6): singles get stuck, locked candidates go on.
const std::string locked_puzzle = "000006007007050000054090100090304080003060700010907050006080410000070900900100000";
const std::string empty_puzzle(81, '0');
const std::string clashing_puzzle = "11" + std::string(79, '0');

// This text and exit_line are exactly 39 characters long, the width message() cuts from the row;
// shorter messages are compared with trailing blanks up to that width.
const std::string prompt = "press space for singles or eliminations";
const std::string exit_line = "press escape for menu or press e to end";

class StepThrough : public testing::Test {
protected:
    void SetUp() override { bench.start_up(); }

    // The keys are queued before step_through is called, because the whole script is consumed
    // inside that call; results are read afterwards from bench and the screen.
    void run(const std::string& cells, const std::string& keys) {
        scenario.set_puzzle(cells);
        scenario.keys(keys);
        step_through(bench.console, bench.engine, bench.solver_screen);
    }
    std::string message() const { return scenario.row(2).substr(0, 39); }
    std::set<int> place(int x, int y, int d) const {
        return test::place_colours(scenario.platform.screen(), x, y, d);
    }
    int count_places_in(int colour) const {
        int count = 0;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                for (int d = 1; d <= 9; ++d) count += place(x, y, d).count(colour) ? 1 : 0;
        return count;
    }

    test::Scenario scenario;
    Workbench& bench = scenario.bench;
};

// Reads all singles from the unchanged grid and writes them into a copy, so a single that only
// appears once another is placed waits for the next pass, as it does in a step.
Grid with_singles(const Grid& grid) {
    Grid next = grid;
    for (const test::SinglePlacement& single : test::singles_of(grid))
        next[single.x][single.y] = static_cast<Int>(single.digit);
    return next;
}

// Each cell's flags are exactly the digits its placed peers leave free: no
// technique took anything away.
void expect_plain_candidates(const Workbench& bench, const Grid& grid) {
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            // Slot 0 of a cell holds its placed digit, 0 while empty; slots 1 to 9 are the
            // candidate flags.
            EXPECT_EQ(bench.engine.cand[x][y][0], grid[x][y]) << x << "," << y;
            std::set<int> expected;
            if (grid[x][y] != 0) expected.insert(grid[x][y]);
            for (int d : test::free_digits(grid, x, y)) expected.insert(d);
            std::set<int> flags;
            for (int d = 1; d <= 9; ++d)
                if (bench.engine.cand[x][y][d] == 1) flags.insert(d);
            EXPECT_EQ(flags, expected) << x << "," << y;
        }
}

// Leaves slot 0 out of the sum, since it holds a digit and not a flag; a lower total then means
// more candidates removed.
int flag_total(const Workbench& bench) {
    int total = 0;
    for (const auto& column : bench.engine.cand)
        for (const auto& cell : column)
            for (int d = 1; d <= 9; ++d) total += cell[d];
    return total;
}

TEST_F(StepThrough, SpaceWithEverythingOffAppliesSinglesOnly) {
    run(locked_puzzle, " \x1b");
    expect_plain_candidates(bench, with_singles(grid_from_text(locked_puzzle)));
    EXPECT_EQ(bench.engine.key, "\x1b");

    // The same step with locked candidates on takes more away.
    test::Scenario with_locked;
    with_locked.bench.start_up();
    with_locked.set_puzzle(locked_puzzle);
    with_locked.keys("bg \x1b");
    step_through(with_locked.bench.console, with_locked.bench.engine, with_locked.bench.solver_screen);
    // Strictly fewer flags prove that the puzzle had locked candidate eliminations to make in this
    // step, so the plain grid above is not just a lack of work.
    EXPECT_LT(flag_total(with_locked.bench), flag_total(bench));
}

TEST_F(StepThrough, HashRightAfterAStepAppliesNothing) {
    run(locked_puzzle, " #\x1b");
    // The preview is on, yet the step before it left the techniques off, so the grid must stay as
    // that one pass of singles made it.
    EXPECT_EQ(bench.solver_screen.show_elims, 1);
    expect_plain_candidates(bench, with_singles(grid_from_text(locked_puzzle)));
    EXPECT_EQ(message(), prompt);
}

// Switches last for one step, which is why longer scripts repeat their letters before each space.
TEST_F(StepThrough, EveryStepEndsWithAllTechniquesOff) {
    run(locked_puzzle, "a \x1b");
    EXPECT_EQ(test::switched_on(bench.engine), 0);
}

TEST_F(StepThrough, ALetterTwiceLeavesItOffAndMarksNothing) {
    run(locked_puzzle, "b\x1b");
    ASSERT_EQ(bench.engine.tech[0][tech_on], 1);
    // Without a mark from a single b, the checks for no marks after bb would pass on a puzzle that
    // has none to show.
    ASSERT_GT(count_places_in(3), 0);

    test::Scenario twice;
    twice.bench.start_up();
    twice.set_puzzle(locked_puzzle);
    twice.keys("bb\x1b");
    step_through(twice.bench.console, twice.bench.engine, twice.bench.solver_screen);
    EXPECT_EQ(twice.bench.engine.tech[0][tech_on], 0);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            for (int d = 1; d <= 9; ++d) {
                EXPECT_EQ(twice.bench.engine.aux_grid[x][y][d], 0);
                EXPECT_EQ(test::place_colours(twice.platform.screen(), x, y, d).count(3), 0u);
            }
}

TEST_F(StepThrough, AllKeySwitchesAllOnThenAllOff) {
    // The key a switches off only when all eleven are on: ba goes from 1 to 11, baa on to 0, and
    // aab from 0 to 1 by the final b.
    const struct {
        const char* keys;
        int on;
    } cases[] = {{"a\x1b", 11}, {"ba\x1b", 11}, {"baa\x1b", 0}, {"aa\x1b", 0}, {"aab\x1b", 1}};
    for (const auto& c : cases) {
        test::Scenario fresh;
        fresh.bench.start_up();
        fresh.set_puzzle(locked_puzzle);
        fresh.keys(c.keys);
        step_through(fresh.bench.console, fresh.bench.engine, fresh.bench.solver_screen);
        EXPECT_EQ(test::switched_on(fresh.bench.engine), c.on) << c.keys;
    }
}

// The pressed letter's patterns are cyan; after "#" the candidates that the
// switched-on techniques would remove are red; everything else stays blue.
TEST_F(StepThrough, MarksAndPendingEliminationsInTheirColours) {
    run(locked_puzzle, "b\x1b");
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            for (int d = 1; d <= 9; ++d) {
                if (bench.engine.cand[x][y][d] != 1) continue;
                // Colour 3 is cyan and 1 is blue. Comparing with a one-element set also fails if a
                // stroke of another colour is left in the place.
                EXPECT_EQ(place(x, y, d), std::set<int>{bench.engine.aux_grid[x][y][d] == 1 ? 3 : 1}) << x << y << d;
            }

    test::Scenario elims;
    elims.bench.start_up();
    elims.set_puzzle(locked_puzzle);
    elims.keys("b#\x1b");
    step_through(elims.bench.console, elims.bench.engine, elims.bench.solver_screen);
    int red = 0;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            for (int d = 1; d <= 9; ++d) {
                const Workbench& b = elims.bench;
                if (b.engine.cand[x][y][d] != 1) continue;
                // cand_next is the grid after the pending eliminations: a flag of 1 in cand and 0
                // here is a candidate about to go.
                const bool eliminated = b.engine.cand_next[x][y][d] == 0;
                red += eliminated ? 1 : 0;
                // Only red or blue is accepted, so the cyan marks of b must be gone once # is
                // pressed.
                EXPECT_EQ(test::place_colours(elims.platform.screen(), x, y, d), std::set<int>{eliminated ? 4 : 1});
            }
    EXPECT_GT(red, 0);
    // A preview applies nothing: the grid is still the one the givens give.
    expect_plain_candidates(elims.bench, grid_from_text(locked_puzzle));
}

// Hidden singles red, naked singles green, both once: the next refresh
// shows them dark grey like every placed digit that is not a given.
TEST_F(StepThrough, SinglesOfTheLastStepAreColouredOnce) {
    const auto singles = test::singles_of(grid_from_text(singles_puzzle));
    bool hidden = false, naked = false;
    for (const auto& single : singles) (single.naked ? naked : hidden) = true;
    ASSERT_TRUE(hidden && naked);

    run(singles_puzzle, " \x1b");
    const Framebuffer& screen = scenario.platform.screen();
    for (const auto& single : singles) {
        EXPECT_EQ(screen.text_at(15 + single.y, 23 + single.x), '0' + single.digit);
        EXPECT_EQ(screen.text_colour_at(15 + single.y, 23 + single.x), single.naked ? 2 : 4)
            << single.x << "," << single.y;
    }

    test::Scenario again;
    again.bench.start_up();
    again.set_puzzle(singles_puzzle);
    // The a brings another refresh without placing a digit, which is enough to end the one-time
    // colours.
    again.keys(" a\x1b");
    step_through(again.bench.console, again.bench.engine, again.bench.solver_screen);
    for (const auto& single : singles) {
        EXPECT_EQ(again.platform.screen().text_at(15 + single.y, 23 + single.x), '0' + single.digit);
        EXPECT_EQ(again.platform.screen().text_colour_at(15 + single.y, 23 + single.x), 8);
    }
    EXPECT_EQ(again.platform.screen().text_colour_at(15, 25), 7);  // the given 2
}

TEST_F(StepThrough, SolvedAfterAsManyStepsAsPlacingPasses) {
    const test::SinglesRun singles = test::run_singles(grid_from_text(singles_puzzle));
    ASSERT_TRUE(singles.solved);
    // One space per placing pass, with none to spare: the step that fills the last cells must
    // itself report the puzzle solved.
    run(singles_puzzle, std::string(static_cast<std::size_t>(singles.placing_passes), ' ') + "e");
    EXPECT_EQ(message(), "puzzle solved                          ");
    EXPECT_EQ(scenario.row(3).substr(0, 39), exit_line);
    EXPECT_EQ(bench.engine.key, "e");
    for (int row : {5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18})
        EXPECT_EQ(scenario.platform.screen().text_colour_at(row, 33), 8) << row;
    Grid solution{};
    ASSERT_EQ(test::count_solutions(grid_from_text(singles_puzzle), 2, &solution), 1);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) EXPECT_EQ(bench.engine.cand[x][y][0], solution[x][y]);

    test::Scenario short_of_it;
    short_of_it.bench.start_up();
    short_of_it.set_puzzle(singles_puzzle);
    short_of_it.keys(std::string(static_cast<std::size_t>(singles.placing_passes - 1), ' ') + "\x1b");
    step_through(short_of_it.bench.console, short_of_it.bench.engine, short_of_it.bench.solver_screen);
    EXPECT_EQ(short_of_it.row(2).substr(0, 39), prompt);
}

// The first step counts as a change whatever it does, so a grid on which
// nothing can be done ends after the second.
TEST_F(StepThrough, NothingToDoEndsAfterTheSecondStep) {
    run(empty_puzzle, "  \x1b");
    EXPECT_EQ(message(), "kelno sudoku can't solve this puzzle   ");
    EXPECT_EQ(scenario.row(3).substr(0, 39), exit_line);

    test::Scenario one_step;
    one_step.bench.start_up();
    one_step.set_puzzle(empty_puzzle);
    one_step.keys(" \x1b");
    step_through(one_step.bench.console, one_step.bench.engine, one_step.bench.solver_screen);
    EXPECT_EQ(one_step.row(2).substr(0, 39), prompt);
}

TEST_F(StepThrough, ImpossibleGridEndsWithFatal) {
    run(clashing_puzzle, " \x1b");
    EXPECT_EQ(message(), "this puzzle has no solution            ");
    EXPECT_EQ(scenario.platform.screen().text_colour_at(19, 33), 4);
    EXPECT_GE(scenario.platform.beeps, 1);
    // Escape follows the space in the script, so the screen read one more key after the fatal step
    // instead of returning at once.
    EXPECT_EQ(bench.engine.key, "\x1b");
}

// Singles alone get stuck here, but locked candidates would help: the
// stepping goes on with their legend lines green, and they finish it.
TEST_F(StepThrough, StuckWhileASwitchedOffTechniqueHelpsGoesOn) {
    const test::SinglesRun singles = test::run_singles(grid_from_text(locked_puzzle));
    ASSERT_FALSE(singles.solved);
    // Two steps beyond the last placing pass would end a grid on which nothing more can be done;
    // here they must not.
    run(locked_puzzle, std::string(static_cast<std::size_t>(singles.placing_passes + 2), ' ') + "\x1b");
    EXPECT_EQ(message(), prompt);
    // Either of the two locked candidate lines may be the one that helps, so one green line is
    // enough.
    EXPECT_TRUE(scenario.platform.screen().text_colour_at(5, 33) == 2 ||
                scenario.platform.screen().text_colour_at(6, 33) == 2);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) EXPECT_EQ(bench.engine.cand[x][y][0], singles.grid[x][y]);

    test::Scenario finished;
    finished.bench.start_up();
    finished.set_puzzle(locked_puzzle);
    std::string keys;
    // The letters go before each space because a step switches them off. Sixty rounds are a
    // ceiling, and rounds left after the end must not change the final message.
    for (int step = 0; step < 60; ++step) keys += "bg ";
    finished.keys(keys + "\x1b");
    step_through(finished.bench.console, finished.bench.engine, finished.bench.solver_screen);
    EXPECT_EQ(finished.row(2).substr(0, 39), "puzzle solved                          ");
}

TEST_F(StepThrough, OtherKeysAreIgnored) {
    // Capital B shows that letters are case sensitive; the closing e only ends the stepping.
    run(locked_puzzle, "zB\r0?e");
    EXPECT_EQ(bench.engine.key, "e");
    EXPECT_EQ(test::switched_on(bench.engine), 0);
    expect_plain_candidates(bench, grid_from_text(locked_puzzle));
    EXPECT_EQ(message(), prompt);
    EXPECT_EQ(scenario.row(3).substr(28, 8), "esc=menu");
}

}  // namespace
}  // namespace kelno
