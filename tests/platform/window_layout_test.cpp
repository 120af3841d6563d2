#include <gtest/gtest.h>

#include <ostream>

#include "platform/window_layout.h"

namespace kelno {

void PrintTo(const PictureArea& a, std::ostream* out) {
    *out << a.width << "x" << a.height << " at " << a.x << "," << a.y;
}

namespace {

TEST(WindowLayout, ThePictureTakesTheLargestWholeScaleThatFitsCentred) {
    const struct {
        int window_width, window_height;
        PictureArea area;
    } cases[] = {
        {960, 600, {0, 0, 960, 600}},
        {1000, 600, {20, 0, 960, 600}},
        {1919, 1200, {159, 100, 1600, 1000}},
        {2000, 400, {680, 0, 640, 400}},
        {100, 50, {-110, -75, 320, 200}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(picture_area(c.window_width, c.window_height), c.area) << c.window_width << "x" << c.window_height;
}

}  // namespace
}  // namespace kelno
