// The book's page geometry: every layout keeps its grids on the page and
// apart, its cells tiling each grid, and numbers puzzles page by page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "book/page_layout.h"

namespace kelno::book {
namespace {

// Checks layouts purely by arithmetic on rectangles, without drawing a page. One helper builds the
// layouts as named cases, and the geometry tests loop over them and put the name in each failure
// message. Three rectangle helpers then turn the claims about containment and separation into
// single expectations. The remaining tests build their layouts directly, to pin page sizes,
// puzzles per page and the order in which slots fill.
struct LayoutCase {
    std::string name;
    PageLayout layout;
};

// Crosses both papers with the four puzzle page sizes and adds one solution page for each, which
// gives ten cases with names such as "a4 4" and "letter solutions". A layout left out here escapes
// both geometry tests.
std::vector<LayoutCase> every_layout() {
    std::vector<LayoutCase> cases;
    for (Paper paper : {Paper::a4, Paper::letter}) {
        const std::string paper_name = paper == Paper::a4 ? "a4" : "letter";
        for (int per_page : {1, 2, 4, 6})
            cases.push_back({paper_name + " " + std::to_string(per_page), puzzle_layout(paper, per_page)});
        cases.push_back({paper_name + " solutions", solution_layout(paper)});
    }
    return cases;
}

// Shared edges count as inside. The slack absorbs floating-point rounding, since cells at the rim
// of a grid end exactly where its frame begins.
bool inside(const Rect& inner, const Rect& outer) {
    constexpr double slack = 1e-9;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// Two rectangles are apart as soon as one axis separates them, and touching edges are enough.
// There is no slack here, so even a rounding-sized overlap on both axes fails.
bool apart(const Rect& a, const Rect& b) {
    return a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
}

// Spans from the top of the label to the bottom of the grid, taking x and width from the grid
// alone. A label at y 100 over a grid at y 120 of height 200 gives a height of 220. It relies on
// the label lying above the grid.
Rect both(const Rect& label, const Rect& grid) {
    return {grid.x, label.y, grid.width, grid.y + grid.height - label.y};
}

TEST(PageLayout, PuzzlePagesHoldTheAskedNumberAndSolutionPagesTwelve) {
    for (Paper paper : {Paper::a4, Paper::letter}) {
        for (int per_page : {1, 2, 4, 6}) EXPECT_EQ(puzzle_layout(paper, per_page).per_page(), per_page);
        EXPECT_EQ(solution_layout(paper).per_page(), 12);
    }
    // Lengths are in points, 72 to the inch: 8.5 by 11 inches is 612 by 792. A4 comes from
    // millimetres, about 595.28 by 841.89, hence the tolerance below.
    EXPECT_DOUBLE_EQ(puzzle_layout(Paper::letter, 1).page_width(), 612);
    EXPECT_DOUBLE_EQ(puzzle_layout(Paper::letter, 1).page_height(), 792);
    EXPECT_NEAR(puzzle_layout(Paper::a4, 1).page_width(), 210 / 25.4 * 72, 0.01);
    EXPECT_NEAR(puzzle_layout(Paper::a4, 1).page_height(), 297 / 25.4 * 72, 0.01);
}

TEST(PageLayout, GridsAndLabelsStayBetweenTheHeadAndTheFootAndApart) {
    for (const LayoutCase& c : every_layout()) {
        const PageLayout& layout = c.layout;
        // The left margin is taken from the title and mirrored on the right. y grows downwards, so
        // subtracting the size of the page number from its baseline gives the top of the foot.
        const Rect body{layout.title_baseline().x, layout.rule_y(), layout.page_width() - 2 * layout.title_baseline().x,
                        layout.page_number_baseline().y - layout.page_number_size() - layout.rule_y()};
        for (int slot = 0; slot < layout.per_page(); ++slot) {
            const Rect label = layout.label(slot);
            const Rect grid = layout.grid(slot);
            EXPECT_DOUBLE_EQ(grid.width, grid.height) << c.name;
            EXPECT_LE(label.y + label.height, grid.y + 1e-9) << c.name << " slot " << slot;
            EXPECT_TRUE(inside(both(label, grid), body)) << c.name << " slot " << slot;
            // Comparing only with earlier slots tests each pair once, 15 pairs for six slots.
            for (int other = 0; other < slot; ++other)
                EXPECT_TRUE(apart(both(label, grid), both(layout.label(other), layout.grid(other))))
                    << c.name << " slots " << other << " and " << slot;
        }
    }
}

TEST(PageLayout, NineByNineCellsTileEachGridInsideItsFrame) {
    for (const LayoutCase& c : every_layout()) {
        const PageLayout& layout = c.layout;
        for (int slot = 0; slot < layout.per_page(); ++slot) {
            const Rect grid = layout.grid(slot);
            // Half a thick line comes off every side, so width and height each lose a whole one.
            const Rect frame_inside{grid.x + layout.thick_line() / 2, grid.y + layout.thick_line() / 2,
                                    grid.width - layout.thick_line(), grid.height - layout.thick_line()};
            for (int y = 0; y < 9; ++y) {
                for (int x = 0; x < 9; ++x) {
                    const Rect cell = layout.cell(slot, x, y);
                    EXPECT_TRUE(inside(cell, frame_inside)) << c.name << " r" << y + 1 << "c" << x + 1;
                    EXPECT_NEAR(cell.width * 9, frame_inside.width, 1e-9) << c.name;
                    EXPECT_NEAR(cell.x, frame_inside.x + x * cell.width, 1e-9) << c.name;
                    EXPECT_NEAR(cell.y, frame_inside.y + y * cell.height, 1e-9) << c.name;
                    const Rect square = layout.digit_square(slot, x, y);
                    EXPECT_TRUE(inside(square, cell)) << c.name;
                    // The ink of a digit fits the square, and the lines stay out of it.
                    EXPECT_LT(layout.digit_size() * 0.75, square.height) << c.name;
                    EXPECT_GT(square.x - cell.x, layout.thick_line() / 2) << c.name;
                }
            }
        }
    }
}

TEST(PageLayout, PuzzlesFillEachPageSlotBySlotBeforeTheNext) {
    const PageLayout six = puzzle_layout(Paper::a4, 6);
    const struct {
        long k;
        long page;
        int slot;
    } places[] = {{0, 0, 0}, {5, 0, 5}, {6, 1, 0}, {13, 2, 1}, {9999, 1666, 3}};
    for (const auto& expected : places) {
        EXPECT_EQ(six.place(expected.k).page, expected.page) << expected.k;
        EXPECT_EQ(six.place(expected.k).slot, expected.slot) << expected.k;
    }
    // Left to right, then down.
    EXPECT_LT(six.grid(0).x, six.grid(1).x);
    EXPECT_DOUBLE_EQ(six.grid(0).y, six.grid(1).y);
    EXPECT_LT(six.grid(1).y, six.grid(2).y);
    // With twelve to a page, 25 is 2 * 12 + 1.
    EXPECT_EQ(solution_layout(Paper::letter).place(25).page, 2);
}

}  // namespace
}  // namespace kelno::book
