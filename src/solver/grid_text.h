// A grid as the 81 characters of a puzzle line: row by row from the top left,
// "1" to "9" for givens, "0" (written) or "." (also read) for empty cells.
#pragma once

#include <string>
#include <string_view>

#include "solver/grid_types.h"

namespace kelno {

inline constexpr std::size_t grid_text_length = 81;

// Each cell is the last character of its decimal text, so an empty cell is "0".
std::string grid_to_text(const Grid& grid);
// The same 81 characters, written to `text` (which has room for them), so
// that a caller with a buffer of its own makes no string.
void write_grid_text(const Grid& grid, char* text);

// The cells of the first 81 characters (fewer leave the rest empty); any
// character but "1" to "9" is an empty cell.
Grid grid_from_text(std::string_view text);

// Exactly 81 characters, each "." or "0" to "9": the strict form of a line
// that the loader accepts.
bool is_grid_text(std::string_view text);

}  // namespace kelno
