// One puzzle drawn to a PNG through Cairo's image surface by the book's
// drawing: each digit in its cell, as the layout places it.
#include <gtest/gtest.h>

#include <cairo.h>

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
    book::draw_puzzle(picture.context(), layout, 2, 3, grid_from_text(puzzle), 4);
    ASSERT_TRUE(picture.write_png("one.png"));
    const GreyPage page = png_page("one.png");
    // Letter paper is 8.5 by 11 inches, so 100 dots per inch make 850 by 1100 pixels.
    ASSERT_EQ(page.width, 850);
    ASSERT_EQ(page.height, 1100);
    EXPECT_EQ(grid_to_text(reader.read_grid(page, 2)), puzzle);
    // Slot 2 was drawn; the other three must read as 81 empty cells.
    for (int slot : {0, 1, 3}) EXPECT_EQ(grid_to_text(reader.read_grid(page, slot)), std::string(81, '0')) << slot;
}

}  // namespace
}  // namespace kelno::test
