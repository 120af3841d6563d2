/*
 * Checks where a 320x200 picture lies in a window of a given size, and how large a window opens
 * for a given scale. Fixed cases pin exact results, a round trip ties the opening size to
 * picture_area, and a sweep over many sizes checks the general rules without a table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "platform/sdl/window_layout.h"

namespace kelno {

// Google Test finds PrintTo through the argument's namespace, so it has to stand outside the
// unnamed one.
void PrintTo(const PictureArea& a, std::ostream* out) {
    *out << a.width << "x" << a.height << " at " << a.x << "," << a.y;
}

namespace {

// The picture keeps 8 of its own pixels, at its scale, of background
// around it, as a monitor's overscan showed it.
TEST(WindowLayout, ThePictureTakesTheLargestWholeScaleThatFitsWithItsBorder) {
    const struct {
        int window_width, window_height;
        PictureArea area;
    } cases[] = {
        {1008, 648, {24, 24, 960, 600}},
        {336, 216, {8, 8, 320, 200}},
        {960, 600, {160, 100, 640, 400}},
        {671, 431, {175, 115, 320, 200}},
        {672, 432, {16, 16, 640, 400}},
        {1919, 1200, {159, 100, 1600, 1000}},
        {2000, 400, {840, 100, 320, 200}},
        {100, 50, {-110, -75, 320, 200}},
    };
    // With its border the picture needs 336x216 per scale step, so 671x431 stays at scale 1 and
    // 672x432 reaches 2. Below one step the scale stays 1 and the offsets go negative: (100 - 320)
    // / 2 = -110.
    for (const auto& c : cases)
        EXPECT_EQ(picture_area(c.window_width, c.window_height), c.area) << c.window_width << "x" << c.window_height;
}

TEST(WindowLayout, TheWindowOpensWithThePictureAndItsBorderAtTheScale) {
    // 3 * (320 + 2 * 8) = 1008 and 3 * (200 + 2 * 8) = 648.
    EXPECT_EQ(window_width_at(3), 1008);
    EXPECT_EQ(window_height_at(3), 648);
    for (int scale = 1; scale <= 4; ++scale) {
        const PictureArea area = picture_area(window_width_at(scale), window_height_at(scale));
        EXPECT_EQ(area, (PictureArea{8 * scale, 8 * scale, 320 * scale, 200 * scale})) << "scale " << scale;
    }
}

// Over many window sizes: whole factors of 320x200, centred, the border
// kept whenever the window has room for it at scale 1.
TEST(WindowLayout, EveryWindowSizeKeepsTheAspectAndTheBorder) {
    for (int width = 300; width <= 1400; width += 7) {
        for (int height = 180; height <= 900; height += 5) {
            const PictureArea area = picture_area(width, height);
            const int scale = area.width / 320;
            ASSERT_EQ(area.width, 320 * scale);
            ASSERT_EQ(area.height, 200 * scale);
            // Integer division drops the half pixel toward zero: at width 307 the left edge is -6.
            ASSERT_EQ(area.x, (width - area.width) / 2);
            ASSERT_EQ(area.y, (height - area.height) / 2);
            const bool room = width >= 336 && height >= 216;
            if (room) {
                ASSERT_GE(std::min(area.x, area.y), 8 * scale) << width << "x" << height;
            } else {
                ASSERT_EQ(scale, 1) << width << "x" << height;
            }
            // The border check alone would accept a picture that is too small; this one demands
            // that the next scale no longer fits.
            const bool larger_fits = width >= 336 * (scale + 1) && height >= 216 * (scale + 1);
            ASSERT_FALSE(larger_fits) << width << "x" << height;
        }
    }
}

}  // namespace
}  // namespace kelno
