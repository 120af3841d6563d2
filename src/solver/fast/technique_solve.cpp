// The technique-mode solve of the editor on the fast core, where every
// technique is on. Then no technique is off to be flagged as one that would
// help, and the grid where the passes stop does not depend on their order
// as long as it holds no contradiction (see fixpoint.h): the fast core's
// grid is the engine's. A contradiction, or any technique off, goes to the
// engine, whose passes the would-help flags come from.
#include <algorithm>

#include "solver/engine.h"
#include "solver/fast/board.h"
#include "solver/fast/fixpoint.h"

namespace kelno {

namespace {

bool every_technique_on(const std::array<std::array<Int, 2>, technique_count>& tech) {
    return std::all_of(tech.begin(), tech.end(), [](const auto& row) { return row[tech_on] == 1; });
}

}  // namespace

void Engine::fast_technique_solve() {
    if (!fast_core || solver_mode != technique_mode || preview_only != 0 || activity == activity_rating_singles ||
        !every_technique_on(tech)) {
        solve();
        return;
    }
    keep_alive();
    fast::Board board;
    board.load(puzzle);
    fast::Fixpoint fixpoint;
    if (!fixpoint.run(board, fast::techniques_of_level(2))) {
        solve_from_givens();
        return;
    }
    take_fast_board(board, false);
    for (auto& row : tech) row[tech_would_help] = 0;
    single_found = {};
}

}  // namespace kelno
