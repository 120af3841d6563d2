/*
 * Checks what the solver screen paints by reading it back from the headless platform as pixels,
 * text cells and colour numbers. The tests set up engine state by hand (activity, candidates,
 * technique switches, found singles), then draw the frame and refresh the board over it, in that
 * order. The main grid on the left shows candidates, the two small boards beside it show digits,
 * and the legend at the right shows the techniques. Most tests vary the activity, because it
 * decides which of these parts appear and which colours they take.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board_pixels.h"
#include "scenario.h"
#include "screens/solver_screen.h"

namespace kelno {
namespace {

// sudoku_exchange_easy.txt:7
const char* const easy_puzzle = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";

// A fresh scenario with the workbench already started, so the drawing style and symbols are set
// before a test draws anything.
class SolverScreen : public testing::Test {
protected:
    void SetUp() override { bench.start_up(); }

    int pixel(int x, int y) const { return scenario.platform.screen().pixel(x, y); }
    // Colours found in the place of candidate d in main-grid cell (x, y). Black is left out, so an
    // erased candidate gives an empty set.
    std::set<int> place(int x, int y, int d) const {
        return test::place_colours(scenario.platform.screen(), x, y, d);
    }
    // Text rows and columns count from 1, unlike cell coordinates; hence the column - 1 in text().
    int text_colour(int row, int column) const { return scenario.platform.screen().text_colour_at(row, column); }
    std::string text(int row, int column, int length) const { return scenario.row(row).substr(column - 1, length); }

    void show(int activity) {
        bench.engine.activity = static_cast<Int>(activity);
        draw_frame(bench.console, bench.engine);
        refresh_board(bench.console, bench.engine);
    }

    test::Scenario scenario;
    // Refers into scenario, so it must stay declared after it: members are initialised in
    // declaration order.
    Workbench& bench = scenario.bench;
};

TEST_F(SolverScreen, FrameLinesAndColours) {
    bench.engine.activity = activity_step_through;
    draw_frame(bench.console, bench.engine);
    // Main cells are 18 pixels square, starting at x 0 and y 25. Thin lines therefore fall at 18
    // and 25 + 18 = 43, box lines at 54 and 25 + 54 = 79, and the far corner at (162, 187).
    EXPECT_EQ(pixel(18, 30), 4);   // thin vertical line of the main grid
    EXPECT_EQ(pixel(10, 43), 4);   // thin horizontal line
    EXPECT_EQ(pixel(54, 30), 7);   // box line
    EXPECT_EQ(pixel(10, 79), 7);
    EXPECT_EQ(pixel(162, 187), 7);
    // Mini cells are 8 pixels square from (175, 31): 31 + 24 = 55 is a line between bands, 175 +
    // 48 = 223 one between stacks.
    EXPECT_EQ(pixel(175, 31), 3);  // upper mini board: border, middle band, middle stack
    EXPECT_EQ(pixel(180, 55), 3);
    EXPECT_EQ(pixel(223, 40), 3);
    EXPECT_EQ(pixel(175, 111), 3);  // the same 80 pixels lower
    EXPECT_EQ(pixel(180, 159), 3);
    EXPECT_EQ(pixel(199, 183), 3);
    EXPECT_EQ(pixel(183, 40), 0);   // thin mini-board lines come with the cells
}

TEST_F(SolverScreen, RatingFrameHasTheUpperMiniBoardOnly) {
    bench.engine.activity = activity_rating;
    draw_frame(bench.console, bench.engine);
    EXPECT_EQ(pixel(175, 31), 3);
    EXPECT_EQ(pixel(199, 80), 3);
    EXPECT_EQ(pixel(18, 30), 0);
    EXPECT_EQ(pixel(54, 30), 0);
    EXPECT_EQ(pixel(175, 111), 0);
    EXPECT_EQ(pixel(199, 150), 0);
}

TEST_F(SolverScreen, LegendColourAndAnswerFollowTheSwitches) {
    // (on, would help) -> colour and answer: on wins, then help, then off.
    const struct {
        Int on, helps;
        int colour;
        char answer;
    } cases[] = {{1, 1, 7, 'y'}, {1, 0, 7, 'y'}, {0, 1, 2, 'n'}, {0, 0, 8, 'n'}};
    // Row and label share the technique's index. The skipped rows 7, 11 and 15 separate groups and
    // must stay blank.
    const int rows[11] = {5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18};
    const char* labels[11] = {"b lc1:", "g lc2:", "p  np:", "w  hp:", "x  xw:", "t  nt:",
                              "r  ht:", "s  sf:", "q  nq:", "u  hq:", "v  jf:"};
    for (const auto& c : cases) {
        for (int t = 0; t < technique_count; ++t) {
            bench.engine.tech[t][tech_on] = c.on;
            bench.engine.tech[t][tech_would_help] = c.helps;
        }
        show(1);
        for (int t = 0; t < technique_count; ++t) {
            // The label fills columns 33 to 38 and the answer is in column 39, whose colour is
            // checked separately below.
            EXPECT_EQ(text(rows[t], 33, 7), std::string(labels[t]) + c.answer) << t;
            EXPECT_EQ(text_colour(rows[t], 33), c.colour) << t;
            EXPECT_EQ(text_colour(rows[t], 39), c.colour) << t;
        }
    }
    for (int row : {7, 11, 15}) EXPECT_EQ(text(row, 33, 7), "       ");
    EXPECT_EQ(text(23, 33, 5), "e end");
    EXPECT_EQ(text_colour(23, 33), 7);
}

TEST_F(SolverScreen, FatalIsRedWithABeepOnlyOnAContradiction) {
    show(1);
    // The word is in the text cells even without a contradiction, but in colour 0, black.
    EXPECT_EQ(text(19, 33, 5), "fatal");
    EXPECT_EQ(text_colour(19, 33), 0);
    EXPECT_EQ(scenario.platform.beeps, 0);
    bench.engine.contradiction = 1;
    refresh_board(bench.console, bench.engine);
    refresh_board(bench.console, bench.engine);
    EXPECT_EQ(text_colour(19, 33), 4);
    // One beep per refresh: the flag stays set, and a second refresh sounds again.
    EXPECT_EQ(scenario.platform.beeps, 2);
}

TEST_F(SolverScreen, WhatEachActivityDraws) {
    scenario.set_puzzle(easy_puzzle);
    bench.engine.init_candidates();
    show(5);  // creating from a pattern: grids without the legend
    EXPECT_EQ(text(5, 33, 7), "       ");
    EXPECT_EQ(place(0, 0, 7), std::set<int>{1});
    EXPECT_EQ(scenario.platform.screen().text_at(5, 25), '2');
    EXPECT_EQ(scenario.platform.screen().text_at(15, 25), '2');
    // A second scenario, so that nothing drawn for activity 5 can be mistaken for part of the
    // rating screen.
    test::Scenario rating;
    rating.bench.start_up();
    rating.set_puzzle(easy_puzzle);
    rating.bench.engine.init_candidates();
    rating.bench.engine.activity = activity_rating;
    draw_frame(rating.bench.console, rating.bench.engine);
    refresh_board(rating.bench.console, rating.bench.engine);
    EXPECT_TRUE(test::place_colours(rating.platform.screen(), 0, 0, 7).empty());
    EXPECT_EQ(rating.platform.screen().text_at(5, 25), '2');
    EXPECT_EQ(rating.platform.screen().text_at(15, 25), ' ');
}

// Erased candidates are black squares, a placed cell shows its own digit
// only; outside the step-through every candidate is blue.
TEST_F(SolverScreen, CandidatesAreGlyphsOrBlackPlaces) {
    scenario.set_puzzle(easy_puzzle);
    bench.engine.init_candidates();
    // Marks all candidates of (0, 0) as pattern members. The step-through would show them in cyan;
    // activity 2 has to ignore the marks.
    for (int d = 1; d <= 9; ++d) bench.engine.aux_grid[0][0][d] = 1;
    show(2);
    // (2, 0) holds the given 2; (0, 0) has lost 1, 2, 4, 5, 6, 9 to its peers.
    for (int d = 1; d <= 9; ++d) EXPECT_EQ(place(2, 0, d), d == 2 ? std::set<int>{1} : std::set<int>{}) << d;
    for (int d = 1; d <= 9; ++d) {
        // Row 0 holds 2 and 9, column 0 holds 1 and 6, and the box adds 4 and 5, which leaves 3, 7
        // and 8.
        const bool free = d == 3 || d == 7 || d == 8;
        EXPECT_EQ(place(0, 0, d), free ? std::set<int>{1} : std::set<int>{}) << d;
    }
    bench.engine.cand[0][0][7] = 0;
    // The frame is not drawn again, so the refresh itself has to paint over the old 7.
    refresh_board(bench.console, bench.engine);
    EXPECT_TRUE(place(0, 0, 7).empty());
}

TEST_F(SolverScreen, StepThroughMarksPatternsInCyanAndEliminationsInRed) {
    scenario.set_puzzle(easy_puzzle);
    bench.engine.init_candidates();
    // An elimination is a candidate present in cand but cleared in cand_next. Starting from a copy
    // makes the 8 at (0, 0) the one difference.
    bench.engine.cand_next = bench.engine.cand;
    bench.engine.aux_grid[0][0][3] = 1;
    bench.engine.cand_next[0][0][8] = 0;
    show(1);
    EXPECT_EQ(place(0, 0, 3), std::set<int>{3});
    EXPECT_EQ(place(0, 0, 7), std::set<int>{1});
    EXPECT_EQ(place(0, 0, 8), std::set<int>{1});
    // With true, the refresh shows eliminations instead of patterns: 3 goes back from cyan to blue
    // and 8 turns from blue to red.
    refresh_board(bench.console, bench.engine, true);
    EXPECT_EQ(place(0, 0, 3), std::set<int>{1});
    EXPECT_EQ(place(0, 0, 8), std::set<int>{4});
}

// A single is shown in its colour once and then forgotten; only the
// step-through colours it.
TEST_F(SolverScreen, LowerBoardShowsSinglesOnce) {
    scenario.set_puzzle(easy_puzzle);
    bench.engine.init_candidates();
    // Index 0 of a cell's candidates holds its placed digit. The puzzle has no clue here, which is
    // why it is drawn in 8 and not in the 7 of a given.
    bench.engine.cand[0][0][0] = 7;  // placed by the solver, shown dark grey
    bench.engine.single_found[1][0] = 3;
    // The sign selects the colour and the absolute value the digit: 3 appears as a red 3, -1 as a
    // green 1.
    bench.engine.single_found[3][0] = -1;
    show(1);
    const Framebuffer& screen = scenario.platform.screen();
    EXPECT_EQ(screen.text_at(15, 23), '7');
    EXPECT_EQ(text_colour(15, 23), 8);
    EXPECT_EQ(screen.text_at(15, 24), '3');
    EXPECT_EQ(text_colour(15, 24), 4);
    EXPECT_EQ(screen.text_at(15, 26), '1');
    EXPECT_EQ(text_colour(15, 26), 2);
    EXPECT_EQ(screen.text_at(15, 25), '2');  // the given
    EXPECT_EQ(text_colour(15, 25), 7);
    EXPECT_EQ(bench.engine.single_found[1][0], 0);
    EXPECT_EQ(bench.engine.single_found[3][0], 0);
    // Drawing cleared both entries, so these cells now fall back to their placed digit, which is 0
    // and shows as a blank.
    refresh_board(bench.console, bench.engine);
    EXPECT_EQ(screen.text_at(15, 24), ' ');  // cand(1, 0, 0) was never set
    EXPECT_EQ(text_colour(15, 26), 8);

    bench.engine.single_found[1][0] = 3;
    // Outside the step-through the single is drawn in plain dark grey, yet its entry is still used
    // up.
    show(2);
    EXPECT_EQ(screen.text_at(15, 24), '3');
    EXPECT_EQ(text_colour(15, 24), 8);
    EXPECT_EQ(bench.engine.single_found[1][0], 0);
}

TEST_F(SolverScreen, MiniCellEdgesInGridAndBoxColours) {
    // This colour has to survive the first clear_screen for the first star to come out in 4.
    bench.platform.text_colour(4);
    const struct {
        int x, y, offset;
        int left, right, top, bottom;  // expected edge colours
    } cases[] = {
        {1, 1, 0, 1, 1, 1, 1},
        {0, 0, 0, 3, 1, 3, 1},
        {2, 2, 0, 1, 3, 1, 3},
        {3, 5, lower_mini_board, 3, 1, 1, 3},
    };
    bool first = true;
    for (const auto& c : cases) {
        // Wipes the previous case's edges, so they cannot satisfy a check of this one.
        bench.platform.clear_screen();
        draw_mini_cell(bench.platform, bench.console.style, c.x, c.y, 10, c.offset);
        // The offset counts text rows of 8 pixels. For x = 3, l is 175 + 24 = 199, a box line, so
        // the left edge is expected in 3. Edges are sampled at their middle, away from the corners
        // where lines cross.
        const int l = 175 + 8 * c.x, t = 31 + 8 * c.offset + 8 * c.y;
        EXPECT_EQ(pixel(l, t + 4), c.left) << c.x << "," << c.y;
        EXPECT_EQ(pixel(l + 8, t + 4), c.right) << c.x << "," << c.y;
        EXPECT_EQ(pixel(l + 4, t), c.top) << c.x << "," << c.y;
        EXPECT_EQ(pixel(l + 4, t + 8), c.bottom) << c.x << "," << c.y;
        const int row = 5 + c.offset + c.y, column = 23 + c.x;
        EXPECT_EQ(scenario.platform.screen().text_at(row, column), '*');
        // Drawn in the colour it found, leaving light grey behind.
        EXPECT_EQ(text_colour(row, column), first ? 4 : 7);
        first = false;
    }
}

}  // namespace
}  // namespace kelno
