// The solver written the plain way, step for step over the flag arrays with
// no masks and no early exits: the oracle of the differential test. It shares
// only the unit tables and the technique letters with the engine.
#pragma once

#include <array>
#include <string>

#include "solver/engine/engine.h"
#include "solver/techniques.h"

namespace kelno::test {

struct PlainEngine {
    Grid puzzle{};
    CandGrid cand{}, cand_next{}, aux_grid{};
    Grid single_found{};
    std::array<std::array<Int, 2>, technique_count> tech{};
    Int solver_mode = 0, solver_level = 0, preview_only = 0, activity = 0;
    std::string key;
    Int solve_count = 0, previous_count = 0, pass_count = 0, contradiction = 0;
    std::array<Int, 81> empty_cells{};
    Int empty_count = 0;
    std::array<Int, 9> column_empty_count{}, row_empty_count{}, box_empty_count{};

    void solve();
    void technique_pass();
    void generation_pass();

private:
    void init_candidates();
    void place(int x, int y, int d);
    void check_consistency();
    void find_singles();
    void take_single(int x, int y, int value);
    void locked_candidates();
    void subset_phase();
    void subset_search(int family, int kind, int u, int n);
    bool take_target(int t, int x, int y, int d);
    void count_empty_cells();

    bool generating = false;
    int marked = -1;
};

}  // namespace kelno::test
