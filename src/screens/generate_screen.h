// The menu's generator: the difficulty question, the progress line while
// the attempts run, then the rating screen of the puzzle made.
#pragma once

namespace kelno {

class Workbench;

void generate_puzzle(Workbench& bench);

}  // namespace kelno
