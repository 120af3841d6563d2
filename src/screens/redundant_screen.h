// The menu's redundant clues: the symmetry menu, then the board with the
// clues that can go in red.
#pragma once

namespace kelno {

class Workbench;

void find_redundant_clues(Workbench& bench);

}  // namespace kelno
