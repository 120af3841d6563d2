// An exact solution count by backtracking, independent of the logical solver:
// it tells a puzzle with no solution, one, or several apart, which is what a
// puzzle setter checks before publishing.
#pragma once

#include <optional>

#include "solver/grid_types.h"

namespace kelno {

struct ExactResult {
    // 0, 1, or 2 meaning "two or more": the search stops at the second.
    int count = 0;
    // The solution when count is 1; all 0 otherwise.
    Grid solution{};
    // The guesses the search made: the size of its tree, for the benchmark
    // and the tests that hold the two searches to one tree.
    int guesses = 0;
};

// `puzzle` is indexed (x, y) with 0 for an empty cell and 1..9 for a given.
// Givens that clash, or a cell value outside 0..9, give no solution.
ExactResult count_solutions(const Grid& puzzle);

// A solution of `puzzle` other than `known`, which is one of its solutions
// (a complete valid grid). The search tries `known`'s digits first, so the
// solution found mostly differs from it in few cells, as the deepest
// choices are the first taken back. None when `known` is the only one.
std::optional<Grid> other_solution(const Grid& puzzle, const Grid& known);

// The two searches behind both (src/solver/exact/README.md): one digit at a
// time on every processor, or the nine digits of a band at once with
// AVX-512. They walk the same tree and give the same answers.
enum class ExactSearch { scalar, wide };

// The environment variable that sets the scalar search on a processor that
// has AVX-512, to measure one against the other or to tell a fault of one
// apart without a rebuild.
inline constexpr const char* exact_search_variable = "KELNO_EXACT_SEARCH";

// The search for a value of that variable (null when unset): the scalar one
// for "scalar" or where the processor cannot run the wide one, otherwise
// the wide one.
ExactSearch choose_exact_search(const char* setting, bool processor_runs_wide);

// The choice for this processor and the variable as it stands now.
ExactSearch exact_search_from_environment();

// The search that count_solutions and other_solution use: the choice made
// at their first call, kept for the run (the processor does not change).
ExactSearch exact_search_in_use();

}  // namespace kelno
