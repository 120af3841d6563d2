// The menu's rating: the puzzle's givens on the upper mini board and its
// rating under them, until the user leaves.
#pragma once

namespace kelno {

class Workbench;

void rate_puzzle(Workbench& bench);

}  // namespace kelno
