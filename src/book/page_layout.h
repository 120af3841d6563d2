// Where everything stands on a page of the puzzle book, as plain geometry in
// PDF points (1/72 inch) from the page's top left corner. The drawing and the
// tests that read a rendered page back both ask it, so they cannot disagree.
#pragma once

namespace kelno::book {

enum class Paper { a4, letter };

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct Point {
    double x = 0;
    double y = 0;
};

// Puzzle k of a book (from 0) stands on page k / per_page, in slot
// k % per_page; slots run left to right, then top to bottom.
struct Place {
    long page = 0;
    int slot = 0;
};

class PageLayout {
public:
    // `columns` by `rows` grids a page, on a page of `paper`.
    PageLayout(Paper paper, int columns, int rows);

    double page_width() const { return width_; }
    double page_height() const { return height_; }
    int per_page() const { return columns_ * rows_; }
    Place place(long k) const { return {k / per_page(), static_cast<int>(k % per_page())}; }

    // The title's baseline, at the left margin, and the rule under it.
    Point title_baseline() const;
    double title_size() const { return 15; }
    double rule_y() const;
    // The page number's baseline, centred.
    Point page_number_baseline() const;
    double page_number_size() const { return 9; }

    // The band above a grid holding its number and stars.
    Rect label(int slot) const;
    double label_size() const;
    // The outer edge of the grid's frame.
    Rect grid(int slot) const;
    // The cell of column x and row y (0 to 8) between the middles of its
    // lines, and the square inside it that a digit's ink keeps to.
    Rect cell(int slot, int x, int y) const;
    Rect digit_square(int slot, int x, int y) const;
    double digit_size() const;

    // Line widths, thin between cells, thick between boxes and around.
    double thin_line() const;
    double thick_line() const;

private:
    Rect slot_area(int slot) const;

    double width_;
    double height_;
    int columns_;
    int rows_;
};

// The layout of the puzzle pages: 1, 2, 4 or 6 grids a page.
PageLayout puzzle_layout(Paper paper, int per_page);
// The solution pages: smaller grids, twelve a page.
PageLayout solution_layout(Paper paper);

}  // namespace kelno::book
