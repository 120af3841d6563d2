/*
 * Solves a grid one easiest step at a time and rates it by the difficulties met. ScaleSearches
 * walks the table of searches in order and hands back the first step found; rate_se applies it,
 * compares the grid before and after, and feeds the difference back through changed(). Each search
 * thus has its own record of what changed since it last came up empty, so that it can pass by
 * patterns already ruled out. With beyond_se on, a technique outside the scale may replace the
 * step before it is applied. next_step does one round with fresh records.
 */
#include "ladder/se_path.h"

#include <algorithm>
#include <array>
#include <limits>

#include "ladder/beyond_se.h"
#include "ladder/path_changes.h"
#include "ladder/searches.h"

namespace kelno::ladder {

namespace {

using Grid = const CandidateGrid&;
using Since = const PathChanges&;

struct Search {
    void (*find)(Grid, Since, StepSink&);
    // Unique loops and the BUG hold only where the puzzle has one solution.
    bool needs_uniqueness = false;
};

// A search that looks at the whole grid every time.
template <void (*find)(Grid, StepSink&)>
void plain(Grid grid, Since, StepSink& sink) {
    find(grid, sink);
}

// The searches in the order of their difficulties; each family's search
// meets its easier variants first, so the first step found is the easiest.
constexpr auto searches = std::to_array<Search>({
    {plain<find_hidden_singles>},
    {[](Grid g, Since since, StepSink& s) { find_intersections(g, true, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_hidden_subsets(g, 2, true, UnitWidth::se, since, s); }},
    {plain<find_naked_singles>},
    {[](Grid g, Since since, StepSink& s) { find_hidden_subsets(g, 3, true, UnitWidth::se, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_intersections(g, false, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_naked_subsets(g, 2, UnitWidth::se, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_fish(g, 2, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_hidden_subsets(g, 2, false, UnitWidth::se, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_naked_subsets(g, 3, UnitWidth::se, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_fish(g, 3, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_hidden_subsets(g, 3, false, UnitWidth::se, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_strong_links(g, 2, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_xy_wings(g, false, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_xy_wings(g, true, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_unique_loops(g, since, s); }, true},
    {[](Grid g, Since since, StepSink& s) { find_naked_subsets(g, 4, UnitWidth::se, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_fish(g, 4, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_hidden_subsets(g, 4, false, UnitWidth::se, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_strong_links(g, 3, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_als_wings(g, 3, since, s); }},
    {plain<find_bivalue_grave>, true},
    {[](Grid g, Since since, StepSink& s) { find_strong_links(g, 4, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_als_wings(g, 4, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_aligned_exclusion(g, 2, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_als_wings(g, 5, since, s); }},
    {plain<find_cycles_and_forcing_chains>},
    {[](Grid g, Since since, StepSink& s) { find_als_wings(g, 6, since, s); }},
    {[](Grid g, Since since, StepSink& s) { find_aligned_exclusion(g, 3, since, s); }},
    {plain<find_nishio_forcing_chains>},
    {plain<find_multiple_forcing_chains>},
    {plain<find_dynamic_forcing_chains>},
    {plain<find_nested_forcing_chains>},
    {[](Grid g, Since, StepSink& s) { find_nested_forcing_chains(g, 2, 0, s); }},
    {[](Grid g, Since, StepSink& s) { find_nested_forcing_chains(g, 3, 0, s); }},
    {[](Grid g, Since, StepSink& s) { find_nested_forcing_chains(g, 4, 0, s); }},
    {[](Grid g, Since, StepSink& s) { find_nested_forcing_chains(g, 4, 1, s); }},
    {[](Grid g, Since, StepSink& s) { find_nested_forcing_chains(g, 4, 2, s); }},
    {[](Grid g, Since, StepSink& s) { find_nested_forcing_chains(g, 4, 3, s); }},
});

// The path's searches, each with what changed since it last found
// nothing.
class ScaleSearches {
public:
    // Nothing has been searched yet, so every search starts as if the whole grid had changed;
    // starting from none() would let it pass by patterns it never looked at.
    explicit ScaleSearches(PathOptions options) : options_(options) { since_.fill(PathChanges::everything()); }

    std::optional<Step> next(const CandidateGrid& grid) {
        for (std::size_t i = 0; i < searches.size(); ++i) {
            if (!options_.uniqueness && searches[i].needs_uniqueness) continue;
            StepSink sink;
            searches[i].find(grid, since_[i], sink);
            if (!sink.empty()) {
                // The sink stops the search at its first step, so patterns after it may not have
                // been looked at. Going back to everything keeps them in view, and lets this step
                // be found again if a beyond-SE step is applied in its place.
                since_[i] = PathChanges::everything();
                return sink.steps().front();
            }
            // Having come up empty, this search needs to look only at what changes from here on.
            // Searches further down the table keep their records until their own turn comes.
            since_[i] = PathChanges::none();
        }
        return std::nullopt;
    }

    void changed(const PathChanges& changes) {
        // Adds to the records instead of replacing them, as a late search may sit out several
        // steps: one that last ran before step 1 and runs again after step 3 needs the changes of
        // all three.
        for (PathChanges& since : since_) since.add(changes);
    }

private:
    PathOptions options_;
    std::array<PathChanges, searches.size()> since_;
};

std::optional<Step> with_beyond_se(const CandidateGrid& grid, std::optional<Step> step) {
    StepSink easier;
    // The scale step's difficulty is the limit; without a scale step it is the largest int, so
    // that no technique is ruled out as too hard.
    find_beyond_se(grid, step ? step->difficulty : std::numeric_limits<int>::max(), easier);
    return easier.empty() ? step : easier.steps().front();
}

}  // namespace

std::optional<Step> next_step(const CandidateGrid& grid, PathOptions options) {
    std::optional<Step> step = ScaleSearches(options).next(grid);
    return options.beyond_se ? with_beyond_se(grid, std::move(step)) : step;
}

void apply(CandidateGrid& grid, const Step& step) {
    for (const CellDigit& e : step.eliminations) grid.eliminate(e.cell, e.digit);
    for (const CellDigit& p : step.placements) grid.place(p.cell, p.digit);
}

SeRating rate_se(CandidateGrid grid, PathOptions options) {
    SeRating rating;
    bool placed = false;
    ScaleSearches searches(options);
    while (!grid.solved()) {
        std::optional<Step> step = searches.next(grid);
        if (options.beyond_se) step = with_beyond_se(grid, std::move(step));
        if (!step) return rating;
        // er is a running maximum; ed and ep are copies of it taken at the first step and at the
        // first step that places a digit. Difficulties 26 (eliminates), 23 (places) and 30 give ed
        // 26, ep 26 and er 30. ep stays 0 if no step places a digit.
        rating.er = std::max(rating.er, step->difficulty);
        if (rating.steps.empty()) rating.ed = rating.er;
        if (!placed && !step->placements.empty()) {
            rating.ep = rating.er;
            placed = true;
        }
        const CandidateGrid before = grid;
        apply(grid, *step);
        searches.changed(PathChanges::between(before, grid));
        // Comes last because the step is moved from here, and because ed above is set while the
        // list is still empty.
        rating.steps.push_back(std::move(*step));
    }
    rating.solved = true;
    return rating;
}

}  // namespace kelno::ladder
