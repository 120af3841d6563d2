// The board of the fast core's solves, kept in the engine so that a solve
// does not build one of its own.
#pragma once

#include "solver/fast/board.h"

namespace kelno::fast {

struct KeptBoard {
    Board board;
};

}  // namespace kelno::fast
