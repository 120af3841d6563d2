#include "book/page_layout.h"

#include <algorithm>

namespace kelno::book {

namespace {

// A4 is 210 x 297 mm, US Letter 8.5 x 11 inches.
constexpr double a4_width = 595.276;
constexpr double a4_height = 841.890;
constexpr double letter_width = 612;
constexpr double letter_height = 792;

constexpr double margin = 40;
constexpr double head_height = 34;   // the title and its rule
constexpr double foot_height = 22;   // the page number
// Room between the slots' grids, and inside a slot above its label.
constexpr double gutter = 22;

}  // namespace

PageLayout::PageLayout(Paper paper, int columns, int rows)
    : width_(paper == Paper::a4 ? a4_width : letter_width),
      height_(paper == Paper::a4 ? a4_height : letter_height),
      columns_(columns),
      rows_(rows) {}

Point PageLayout::title_baseline() const { return {margin, margin + title_size()}; }

double PageLayout::rule_y() const { return margin + head_height - 10; }

Point PageLayout::page_number_baseline() const { return {width_ / 2, height_ - margin + page_number_size()}; }

// The area between head and foot, cut into equal slots.
Rect PageLayout::slot_area(int slot) const {
    const double top = margin + head_height;
    const double slot_width = (width_ - 2 * margin) / columns_;
    const double slot_height = (height_ - top - margin - foot_height) / rows_;
    return {margin + (slot % columns_) * slot_width, top + (slot / columns_) * slot_height, slot_width, slot_height};
}

double PageLayout::label_size() const { return std::clamp(grid(0).width / 18, 8.0, 14.0); }

// The grid is the largest square that leaves the gutter and the label's
// band, centred across its slot and at the foot of the band.
Rect PageLayout::grid(int slot) const {
    const Rect area = slot_area(slot);
    const double label_band = std::clamp((area.width - gutter) / 14, 12.0, 22.0);
    const double side = std::min(area.width - gutter, area.height - gutter - label_band);
    return {area.x + (area.width - side) / 2, area.y + gutter / 2 + label_band, side, side};
}

Rect PageLayout::label(int slot) const {
    const Rect square = grid(slot);
    const double band = label_size() * 1.6;
    return {square.x, square.y - band, square.width, band};
}

Rect PageLayout::cell(int slot, int x, int y) const {
    const Rect square = grid(slot);
    // The frame's thick line lies inside the square's edge.
    const double inset = thick_line() / 2;
    const double side = (square.width - 2 * inset) / 9;
    return {square.x + inset + x * side, square.y + inset + y * side, side, side};
}

Rect PageLayout::digit_square(int slot, int x, int y) const {
    const Rect whole = cell(slot, x, y);
    const double keep = whole.width * 0.16;
    return {whole.x + keep, whole.y + keep, whole.width - 2 * keep, whole.height - 2 * keep};
}

double PageLayout::digit_size() const { return cell(0, 0, 0).width * 0.62; }

double PageLayout::thin_line() const { return std::max(0.4, grid(0).width / 450); }

double PageLayout::thick_line() const { return std::max(1.2, grid(0).width / 120); }

PageLayout puzzle_layout(Paper paper, int per_page) {
    switch (per_page) {
    case 1:
        return {paper, 1, 1};
    case 2:
        return {paper, 1, 2};
    case 4:
        return {paper, 2, 2};
    default:
        break;
    }
    return {paper, 2, 3};
}

PageLayout solution_layout(Paper paper) { return {paper, 3, 4}; }

}  // namespace kelno::book
