// The menu's create from a pattern: the symmetry menu, the pattern editor
// or the current puzzle's clue cells, the search with its questions, then
// the rating screen of the puzzle found.
#pragma once

namespace kelno {

class Workbench;

void create_from_pattern(Workbench& bench);

}  // namespace kelno
