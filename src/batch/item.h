// One puzzle of a run's input (or one puzzle to generate), as its job gets it.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

#include "formats/record.h"
#include "solver/grid_text.h"

namespace kelno::batch {

// A grid's 81 characters as grid_to_text writes them, held without a
// string, so that an item carries them with no allocation.
using GridText = std::array<char, grid_text_length>;

inline std::string_view text_view(const GridText& text) { return {text.data(), text.size()}; }

// The text of an empty grid: 81 zeros.
GridText empty_grid_text();

// A puzzle as the reader leaves it: where it is and its text. The grid is
// made by the worker that takes it (see Item): with many workers, the
// reading thread is the one they all wait on.
struct ItemText {
    std::size_t ordinal = 0;  // counted from 0 over the run's puzzles
    long line = 0;            // its (first) line in its file, from 1
    GridText text = empty_grid_text();
    // The whole record, for a candidate grid and for a run that writes
    // records again (convert); none for a plain puzzle line otherwise.
    std::shared_ptr<const formats::Record> record;
};

struct Item {
    Item() = default;
    // A puzzle known as a grid; its text is written from it.
    Item(std::size_t ordinal, long line, const Grid& grid);
    // A puzzle read: its grid is made from its text.
    explicit Item(const ItemText& read);

    std::size_t ordinal = 0;
    long line = 0;
    Grid grid{};
    // The grid's text, which most jobs write in the puzzle's column, so
    // that a worker does not write it again from the grid.
    GridText text = empty_grid_text();
    std::shared_ptr<const formats::Record> record;  // as ItemText has it
};

}  // namespace kelno::batch
