/*
 * Chooses between the scalar and the wide search once per run and sends both public queries
 * through that choice; they differ only in whether a grid to avoid is passed.
 */
#include "solver/exact/exact_search.h"

#include <cstdlib>
#include <string_view>

#include "solver/exact/scalar_search.h"
#include "solver/exact/wide_search.h"

namespace kelno {

ExactSearch choose_exact_search(const char* setting, bool processor_runs_wide) {
    // The null test comes first because a string_view cannot be built from null; the match is
    // exact, so "Scalar" does not select the scalar search.
    const bool scalar_asked = setting != nullptr && std::string_view(setting) == "scalar";
    return processor_runs_wide && !scalar_asked ? ExactSearch::wide : ExactSearch::scalar;
}

ExactSearch exact_search_from_environment() {
    return choose_exact_search(std::getenv(exact_search_variable), exact::wide_search_runs());
}

ExactSearch exact_search_in_use() {
    // Initialised once, even when threads race to the first call.
    static const ExactSearch chosen = exact_search_from_environment();
    return chosen;
}

namespace {

ExactResult search(const Grid& puzzle, const Grid* avoid) {
    return exact_search_in_use() == ExactSearch::wide ? exact::wide_search(puzzle, avoid)
                                                      : exact::scalar_search(puzzle, avoid);
}

}  // namespace

ExactResult count_solutions(const Grid& puzzle) { return search(puzzle, nullptr); }

std::optional<Grid> other_solution(const Grid& puzzle, const Grid& known) {
    const ExactResult found = search(puzzle, &known);
    // With `known` avoided, 0 means it is the only solution.
    if (found.count == 0) return std::nullopt;
    return found.solution;
}

}  // namespace kelno
