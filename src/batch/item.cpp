#include "batch/item.h"

namespace kelno::batch {

Item::Item(std::size_t ordinal, long line, const Grid& grid) : ordinal(ordinal), line(line), grid(grid) {
    write_grid_text(grid, text.data());
}

GridText Item::empty_text() {
    GridText text;
    text.fill('0');
    return text;
}

}  // namespace kelno::batch
