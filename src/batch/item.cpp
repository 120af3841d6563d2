/*
 * Builds an item from either side: a grid has its text written, a text that was read has its grid
 * parsed and keeps its record.
 */
#include "batch/item.h"

namespace kelno::batch {

GridText empty_grid_text() {
    GridText text;
    text.fill('0');
    return text;
}

Item::Item(std::size_t ordinal, long line, const Grid& grid) : ordinal(ordinal), line(line), grid(grid) {
    write_grid_text(grid, text.data());
}

Item::Item(const ItemText& read)
    : ordinal(read.ordinal),
      line(read.line),
      grid(grid_from_text(text_view(read.text))),
      text(read.text),
      record(read.record) {}

}  // namespace kelno::batch
