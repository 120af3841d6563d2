// Between the engine and the fast core: the one place that decides where the
// fast core answers, and the one conversion of its board into the engine's
// globals. The fast core (solver/fast/) knows nothing of the engine.
#pragma once

#include "solver/engine/engine.h"
#include "solver/fast/board.h"

namespace kelno {

// The questions the fast core answers, one row each of the table in
// solver/fast/README.md.
enum class FastQuestion {
    solve,            // fast_solve, and the fill's growth in counting mode
    search_solve,     // fast_solve_to_lowest_level, fast_solve_within, completes_within, fast_trial_solve
    every_technique,  // fast_technique_solve
    rating,           // the rating's levels, from the givens
};

// Whether the fast core answers `question` as the engine's globals ask it
// now; where not, the engine's solve() does.
bool fast_core_answers(const Engine& engine, FastQuestion question);

// The results of a fast solve that ended on `board` without a
// contradiction, as solve() leaves them; `counting` as solve() counts
// filled cells instead of flags.
void take_fast_board(Engine& engine, const fast::Board& board, bool counting);

}  // namespace kelno
