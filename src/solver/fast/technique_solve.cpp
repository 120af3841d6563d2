// The technique-mode solve with every technique on. Then no technique is
// off to be flagged as one that would help, and the grid where the passes
// stop does not depend on their order as long as it holds no contradiction
// (README.md, "Why the ends agree"): the fast core's grid is the engine's.
#include "solver/fast/fixpoint.h"
#include "solver/fast/solves.h"

namespace kelno::fast {

End solve_every_technique(Board& board, const Grid& puzzle) {
    board.load(puzzle);
    Fixpoint fixpoint;
    return fixpoint.run(board, techniques_of_level(2)) ? End::board : End::engine;
}

}  // namespace kelno::fast
