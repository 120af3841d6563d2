// The fast core's solves: each takes a puzzle and ends on the board where
// the engine's solve of it ends, or says that only the engine's own passes
// give that end. Which caller asks which, and why each end is the engine's:
// README.md beside this file.
#pragma once

#include <functional>

#include "solver/fast/board.h"
#include "solver/fast/trial_base.h"
#include "solver/fast/unavoidable_sets.h"
#include "solver/grid_types.h"

namespace kelno::fast {

// board: the solve ends on the board. engine: the engine solves from the
// givens instead. none: the question was answered without a solve.
enum class End { board, engine, none };

// The generation pass's solve of `puzzle` at solver_level `level`. From
// level 2 on, an incomplete end is the engine's only for a puzzle with a
// solution: `solution_known` says the caller vouches for one.
End solve_at_level(Board& board, const Grid& puzzle, Int level, bool solution_known);

// Level after level from `level` on, each going on from where the one below
// stopped, until one completes `puzzle`, which has a solution and which
// some level completes; `level` is left at that level. A puzzle with a
// solution meets no contradiction, so the end is always on the board.
// `next_level` is called as each level after the first starts.
void solve_to_lowest_level(Board& board, const Grid& puzzle, Int& level, const std::function<void()>& next_level);

// The solve at `level` of `puzzle`, which takes clues away from
// `completable`, a puzzle this level completes, with `solution`. Once every
// clue taken away is placed, the rest of the solve is that of
// `completable`: it stops there and the board takes `solution`.
End solve_within(Board& board, const Grid& puzzle, Int level, const Grid& completable, const Grid& solution);

// What the clue removal keeps from one question to the next: the
// unavoidable sets of its solution, and the board its solves end on, kept
// so that a question the sets answer alone (most of them) builds none.
struct RemovalMemory {
    UnavoidableSets sets;
    Board board;
};

// solve_within for the clue removal, which asks only whether the puzzle is
// completed: none where the unavoidable sets of `solution` or a second
// solution show that no level completes it; else the end is on
// memory.board.
End completes_within(const Grid& puzzle, Int level, const Grid& completable, const Grid& solution,
                     RemovalMemory& memory);

// The technique pass's solve with every technique on.
End solve_every_technique(Board& board, const Grid& puzzle);

}  // namespace kelno::fast
