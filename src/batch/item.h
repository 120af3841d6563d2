// One puzzle of a run's input (or one puzzle to generate), as its job gets it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "solver/grid_text.h"

namespace kelno::batch {

// A grid's 81 characters as grid_to_text writes them, held without a
// string, so that an item carries them with no allocation.
using GridText = std::array<char, grid_text_length>;

inline std::string_view text_view(const GridText& text) { return {text.data(), text.size()}; }

struct Item {
    Item() = default;
    // A puzzle known as a grid; its text is written from it.
    Item(std::size_t ordinal, long line, const Grid& grid);

    std::size_t ordinal = 0;  // counted from 0 over the run's puzzles
    long line = 0;            // its line in its file, from 1
    Grid grid{};
    // The grid's text, which most jobs write in the puzzle's column. The
    // reader takes it from the line it converts, so that a worker does not
    // write it from the grid.
    GridText text = empty_text();

private:
    static GridText empty_text();
};

}  // namespace kelno::batch
