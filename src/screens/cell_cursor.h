// The cell cursor of the editor and of drawing a clue pattern: "i" up,
// "m" down, "j" left, "k" right (the arrow keys come as these letters),
// wrapping at each edge separately.
#pragma once

#include <string>

#include "solver/grid_types.h"

namespace kelno {

struct CellCursor {
    Int x = 0;
    Int y = 0;
};

// The letters moved_cursor moves by.
bool is_cursor_key(const std::string& key);
// The cursor after `key`; any other key leaves it where it is.
CellCursor moved_cursor(CellCursor cursor, const std::string& key);

}  // namespace kelno
