/*
 * Runs short drawing macros on a framebuffer and compares the pen's position and the pixels lit
 * with values worked out by hand. A test places the pen first, since moves are relative to it. Pen
 * and colour belong to the screen and carry over from one command or macro to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/framebuffer.h"
#include "platform/platform_error.h"

namespace kelno {
namespace {

int count_colour(const Framebuffer& screen, int colour) {
    return static_cast<int>(std::count(screen.pixels().begin(), screen.pixels().end(), colour));
}

struct MoveCase {
    const char* macro;
    int end_dx, end_dy;
};

// Each of u, d, l, r moves the pen by its count and draws the pixels passed,
// both ends included.
TEST(Macro, MovesDrawFromThePenAndLeaveItAtTheEnd) {
    // "r" without a number moves by 1, "u12" has a count of two digits, and "R2D2" shows that
    // capitals work and that moves join up.
    const MoveCase cases[] = {{"u3", 0, -3}, {"d4", 0, 4}, {"l2", -2, 0}, {"r5", 5, 0},
                              {"r", 1, 0},   {"u12", 0, -12}, {"R2D2", 2, 2}};
    for (const MoveCase& c : cases) {
        Framebuffer screen;
        screen.place_pen(100, 100);
        screen.draw_macro(std::string("c6") + c.macro);
        EXPECT_EQ(screen.pen_x(), 100 + c.end_dx) << c.macro;
        EXPECT_EQ(screen.pen_y(), 100 + c.end_dy) << c.macro;
        EXPECT_EQ(screen.pixel(100, 100), 6) << c.macro;
        EXPECT_EQ(screen.pixel(100 + c.end_dx, 100 + c.end_dy), 6) << c.macro;
        // The start adds one pixel, and a corner counts once: "R2D2" lights 2 + 2 + 1 = 5.
        EXPECT_EQ(count_colour(screen, 6), std::abs(c.end_dx) + std::abs(c.end_dy) + 1) << c.macro;
    }
}

TEST(Macro, BlindMoveAppliesToTheNextMoveOnly) {
    Framebuffer screen;
    screen.place_pen(50, 50);
    // The pen rises unseen from y = 50 to 48, then r2 lights x = 50, 51 and 52.
    screen.draw_macro("c2bu2r2");
    EXPECT_EQ(screen.pixel(50, 50), 0);
    EXPECT_EQ(screen.pixel(50, 49), 0);
    EXPECT_EQ(screen.pixel(50, 48), 2);
    EXPECT_EQ(screen.pixel(52, 48), 2);
    EXPECT_EQ(count_colour(screen, 2), 3);
    EXPECT_EQ(screen.pen_x(), 52);
    EXPECT_EQ(screen.pen_y(), 48);
}

TEST(Macro, ColourCommandSetsTheColourOfTheFollowingMoves) {
    Framebuffer screen;
    screen.place_pen(10, 10);
    screen.draw_macro("c4r2c13d2");
    EXPECT_EQ(screen.pixel(10, 10), 4);
    EXPECT_EQ(screen.pixel(11, 10), 4);
    EXPECT_EQ(screen.pixel(12, 11), 13);
    EXPECT_EQ(screen.pixel(12, 12), 13);
    // The colour stays for the next macro.
    screen.draw_macro("l1");
    EXPECT_EQ(screen.pixel(11, 12), 13);
}

TEST(Macro, PenMayLeaveTheScreenAndComeBack) {
    Framebuffer screen;
    screen.place_pen(2, 2);
    // From x = 2 the pen goes unseen to -8 and draws back to 4. Only x = 0 to 4 are on the screen,
    // so 5 pixels are lit.
    screen.draw_macro("c9bl10r12");
    EXPECT_EQ(screen.pen_x(), 4);
    EXPECT_EQ(count_colour(screen, 9), 5);
}

TEST(Macro, UnknownCommandIsARunTimeError) {
    Framebuffer screen;
    // The command before the unknown one is valid, so the error has to come from "x".
    EXPECT_THROW(screen.draw_macro("r2x3"), PlatformError);
}

}  // namespace
}  // namespace kelno
