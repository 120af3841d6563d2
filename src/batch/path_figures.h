// The setter's figures of a puzzle, taken from the explained solve behind
// its rating: its givens, its findings per technique and the hardest
// technique it uses; and the techniques it needs, which may be fewer than
// those it uses.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "batch/record.h"
#include "rating/solution_path.h"

namespace kelno::batch {

// The count columns, singles first, then the technique table's order.
inline constexpr int figure_count = 13;

struct PathFigures {
    int givens = 0;
    std::array<int, figure_count> findings{};
    // The count column of the hardest finding (the highest technique index;
    // singles below every technique), -1 when the path found nothing.
    int hardest = -1;
    // The techniques the path uses, bit t for technique t, and of those the
    // ones the puzzle needs at its rating's level (rating/needed_techniques.h).
    unsigned used = 0;
    unsigned needs = 0;
};

// Everything but `needs`, which only a solve without each technique tells.
PathFigures path_figures(const Grid& puzzle, const SolutionPath& path);

// The columns after the rating's: givens, the counts, hardest, needs.
const std::vector<Column>& figure_columns();
// Their values, in that order.
std::vector<std::string> figure_values(const PathFigures& figures);

}  // namespace kelno::batch
