#include "ladder/se_path.h"

#include <algorithm>
#include <array>
#include <limits>

#include "ladder/beyond_se.h"
#include "ladder/searches.h"

namespace kelno::ladder {

namespace {

using Search = void (*)(const CandidateGrid&, StepSink&);

// The searches in the order of their difficulties; each family's search
// meets its easier variants first, so the first step found is the easiest.
constexpr auto searches = std::to_array<Search>({
    find_hidden_singles,
    [](const CandidateGrid& g, StepSink& s) { find_intersections(g, true, s); },
    [](const CandidateGrid& g, StepSink& s) { find_hidden_subsets(g, 2, true, UnitWidth::se, s); },
    find_naked_singles,
    [](const CandidateGrid& g, StepSink& s) { find_hidden_subsets(g, 3, true, UnitWidth::se, s); },
    [](const CandidateGrid& g, StepSink& s) { find_intersections(g, false, s); },
    [](const CandidateGrid& g, StepSink& s) { find_naked_subsets(g, 2, UnitWidth::se, s); },
    [](const CandidateGrid& g, StepSink& s) { find_fish(g, 2, s); },
    [](const CandidateGrid& g, StepSink& s) { find_hidden_subsets(g, 2, false, UnitWidth::se, s); },
    [](const CandidateGrid& g, StepSink& s) { find_naked_subsets(g, 3, UnitWidth::se, s); },
    [](const CandidateGrid& g, StepSink& s) { find_fish(g, 3, s); },
    [](const CandidateGrid& g, StepSink& s) { find_hidden_subsets(g, 3, false, UnitWidth::se, s); },
    [](const CandidateGrid& g, StepSink& s) { find_strong_links(g, 2, s); },
    [](const CandidateGrid& g, StepSink& s) { find_xy_wings(g, false, s); },
    [](const CandidateGrid& g, StepSink& s) { find_xy_wings(g, true, s); },
    find_unique_loops,
    [](const CandidateGrid& g, StepSink& s) { find_naked_subsets(g, 4, UnitWidth::se, s); },
    [](const CandidateGrid& g, StepSink& s) { find_fish(g, 4, s); },
    [](const CandidateGrid& g, StepSink& s) { find_hidden_subsets(g, 4, false, UnitWidth::se, s); },
    [](const CandidateGrid& g, StepSink& s) { find_strong_links(g, 3, s); },
    [](const CandidateGrid& g, StepSink& s) { find_als_wings(g, 3, s); },
    find_bivalue_grave,
    [](const CandidateGrid& g, StepSink& s) { find_strong_links(g, 4, s); },
    [](const CandidateGrid& g, StepSink& s) { find_als_wings(g, 4, s); },
    [](const CandidateGrid& g, StepSink& s) { find_aligned_exclusion(g, 2, s); },
    [](const CandidateGrid& g, StepSink& s) { find_als_wings(g, 5, s); },
    find_cycles_and_forcing_chains,
    [](const CandidateGrid& g, StepSink& s) { find_als_wings(g, 6, s); },
    [](const CandidateGrid& g, StepSink& s) { find_aligned_exclusion(g, 3, s); },
    find_nishio_forcing_chains,
    find_multiple_forcing_chains,
    find_dynamic_forcing_chains,
    find_nested_forcing_chains,
});

// The searches that hold only where the puzzle has one solution.
bool needs_uniqueness(Search search) { return search == find_unique_loops || search == find_bivalue_grave; }

std::optional<Step> scale_step(const CandidateGrid& grid, PathOptions options) {
    for (const Search search : searches) {
        if (!options.uniqueness && needs_uniqueness(search)) continue;
        StepSink sink;
        search(grid, sink);
        if (!sink.empty()) return sink.steps().front();
    }
    return std::nullopt;
}

}  // namespace

std::optional<Step> next_step(const CandidateGrid& grid, PathOptions options) {
    std::optional<Step> step = scale_step(grid, options);
    if (!options.beyond_se) return step;
    StepSink easier;
    find_beyond_se(grid, step ? step->difficulty : std::numeric_limits<int>::max(), easier);
    return easier.empty() ? step : easier.steps().front();
}

void apply(CandidateGrid& grid, const Step& step) {
    for (const CellDigit& e : step.eliminations) grid.eliminate(e.cell, e.digit);
    for (const CellDigit& p : step.placements) grid.place(p.cell, p.digit);
}

SeRating rate_se(CandidateGrid grid, PathOptions options) {
    SeRating rating;
    bool placed = false;
    while (!grid.solved()) {
        std::optional<Step> step = next_step(grid, options);
        if (!step) return rating;
        rating.er = std::max(rating.er, step->difficulty);
        if (rating.steps.empty()) rating.ed = rating.er;
        if (!placed && !step->placements.empty()) {
            rating.ep = rating.er;
            placed = true;
        }
        apply(grid, *step);
        rating.steps.push_back(std::move(*step));
    }
    rating.solved = true;
    return rating;
}

}  // namespace kelno::ladder
