// One puzzle drawn to a PNG through Cairo's image surface by the book's
// drawing: each digit in its cell, as the layout places it.
#include <gtest/gtest.h>

#include <cairo.h>

#include <vector>

#include "book/page_drawing.h"
#include "book/page_picture.h"
#include "page_reading.h"
#include "scenario.h"
#include "solver/grid_text.h"

namespace kelno::test {
namespace {

const std::string puzzle = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";

// Keeps one byte of each four-byte pixel, row after row, so pixel (x, y) ends up at index y *
// width + x. A PNG that can't be read leaves the page as GreyPage starts, so the caller checks the
// size before reading digits.
GreyPage png_page(const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    GreyPage page;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        page.width = cairo_image_surface_get_width(surface);
        page.height = cairo_image_surface_get_height(surface);
        // The pixels belong to the surface, so they are copied before it is destroyed. Rows lie
        // `stride` bytes apart, which may be more than 4 * width.
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < page.height; ++y)
            for (int x = 0; x < page.width; ++x) page.pixels.push_back(data[y * stride + 4 * x + 1]);
    }
    cairo_surface_destroy(surface);
    return page;
}

TEST(PagePicture, APuzzleDrawnToPngReadsBackInItsSlotAndNowhereElse) {
    Scenario scenario;
    constexpr int dpi = 100;
    const book::PageLayout layout = book::puzzle_layout(book::Paper::letter, 4);
    const DigitReader reader(layout, dpi);
    const book::PagePicture picture(book::page_area(layout), dpi);
    book::draw_puzzle(picture.context(), layout, 2, 3, grid_from_text(puzzle), book::Rating{.stars = 4, .er = {}});
    ASSERT_TRUE(picture.write_png("one.png"));
    const GreyPage page = png_page("one.png");
    ASSERT_EQ(page.width, 850);
    ASSERT_EQ(page.height, 1100);
    EXPECT_EQ(grid_to_text(reader.read_grid(page, 2)), puzzle);
    for (int slot : {0, 1, 3}) EXPECT_EQ(grid_to_text(reader.read_grid(page, slot)), std::string(81, '0')) << slot;
}

// The columns of the label band that hold ink, as runs from left to right.
struct InkRun {
    int left, right;  // pixels, right excluded
};

std::vector<InkRun> ink_runs(const book::PagePicture& picture, const book::Rect& band, double dpi) {
    const double scale = dpi / 72;
    std::vector<InkRun> runs;
    bool inked_before = false;
    for (int x = static_cast<int>(band.x * scale); x < static_cast<int>((band.x + band.width) * scale); ++x) {
        bool inked = false;
        for (int y = static_cast<int>(band.y * scale); y < static_cast<int>((band.y + band.height) * scale); ++y)
            inked = inked || picture.grey(x, y) < 128;
        if (inked && !inked_before) runs.push_back({x, x + 1});
        if (inked) runs.back().right = x + 1;
        inked_before = inked;
    }
    return runs;
}

// The five stars of a rating stand apart, each from the next by at least
// half a star's width, on every layout: five marks, not one band. The
// label's first run of ink is the puzzle's number.
TEST(PagePicture, TheStarsOfARatingStandApart) {
    constexpr double dpi = 200;
    for (int per_page : {1, 2, 4, 6}) {
        const book::PageLayout layout = book::puzzle_layout(book::Paper::a4, per_page);
        const book::PagePicture picture(book::page_area(layout), dpi);
        book::draw_puzzle(picture.context(), layout, 0, 7, grid_from_text(puzzle), book::Rating{.stars = 3, .er = {}});
        const std::vector<InkRun> runs = ink_runs(picture, layout.label(0), dpi);
        ASSERT_EQ(runs.size(), 6u) << per_page;
        for (std::size_t i = 2; i < runs.size(); ++i) {
            const int width = runs[i].right - runs[i].left;
            EXPECT_GE(runs[i].left - runs[i - 1].right, width / 2) << per_page << " star " << i;
        }
    }
}

}  // namespace
}  // namespace kelno::test
