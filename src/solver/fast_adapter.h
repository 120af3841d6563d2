// Between the engine and the fast core: the one conversion of its board into
// the engine's globals. The fast core (solver/fast/) knows nothing of the
// engine.
#pragma once

#include "solver/engine.h"
#include "solver/fast/board.h"

namespace kelno {

// The results of a fast solve that ended on `board` without a
// contradiction, as solve() leaves them; `counting` as solve() counts
// filled cells instead of flags.
void take_fast_board(Engine& engine, const fast::Board& board, bool counting);

}  // namespace kelno
