/*
 * Counting solutions and finding a second one are the same search, without or with a grid to
 * avoid, run wide where the processor allows.
 */
#include "solver/exact_search.h"

#include "solver/exact/scalar_search.h"
#include "solver/exact/wide_search.h"

namespace kelno {

namespace {

ExactResult search(const Grid& puzzle, const Grid* avoid) {
    // The processor does not change under a running program.
    static const bool wide = exact::wide_search_runs();
    return wide ? exact::wide_search(puzzle, avoid) : exact::scalar_search(puzzle, avoid);
}

}  // namespace

ExactResult count_solutions(const Grid& puzzle) { return search(puzzle, nullptr); }

std::optional<Grid> other_solution(const Grid& puzzle, const Grid& known) {
    const ExactResult found = search(puzzle, &known);
    // The count leaves `known` out, so 0 here means no second solution, not an unsolvable puzzle.
    if (found.count == 0) return std::nullopt;
    return found.solution;
}

}  // namespace kelno
