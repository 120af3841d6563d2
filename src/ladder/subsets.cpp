#include "ladder/cell_bits.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

constexpr Technique naked_technique(int size) {
    return size == 2 ? Technique::naked_pair : size == 3 ? Technique::naked_triple : Technique::naked_quad;
}

constexpr Technique hidden_technique(int size, bool direct) {
    if (direct) return size == 2 ? Technique::direct_hidden_pair : Technique::direct_hidden_triple;
    return size == 2 ? Technique::hidden_pair : size == 3 ? Technique::hidden_triple : Technique::hidden_quad;
}

Step subset_step(Technique technique, int unit, Mask digits, Mask at) {
    Step step;
    step.technique = technique;
    step.difficulty = info(technique).difficulty;
    step.digits = digits;
    step.units = {static_cast<std::int8_t>(unit)};
    for (const int p : bits_of(at)) step.cells.push_back(unit_cells[unit][p]);
    return step;
}

// Each member of a subset must have two places at least: a member with one
// is a single, which the easier steps take.
bool naked_in(const CandidateGrid& grid, int unit, int size, StepSink& sink) {
    Mask members = 0;  // the places that may be
    for (int p = 0; p < 9; ++p)
        if (count_of(grid.candidates(unit_cells[unit][p])) >= 2) members = static_cast<Mask>(members | bit(p));
    return for_each_subset(size, members, [&](Mask at) {
        Mask digits = 0;
        for (const int p : bits_of(at)) digits = static_cast<Mask>(digits | grid.candidates(unit_cells[unit][p]));
        if (count_of(digits) != size) return false;
        // The other places must hold one of the digits for a step to remove.
        Mask others = 0;
        for (int p = 0; p < 9; ++p)
            if ((at & bit(p)) == 0) others = static_cast<Mask>(others | grid.candidates(unit_cells[unit][p]));
        if ((others & digits) == 0) return false;
        Step step = subset_step(naked_technique(size), unit, digits, at);
        for (int p = 0; p < 9; ++p) {
            if ((at & bit(p)) != 0) continue;
            const int cell = unit_cells[unit][p];
            for (const int d : bits_of(static_cast<Mask>(grid.candidates(cell) & digits)))
                step.eliminations.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)});
        }
        return sink.add(std::move(step));
    });
}

// The digit outside the subset that the subset's cells leave one place.
bool add_direct_single(const CandidateGrid& grid, int unit, Mask digits, Mask at, Step& step) {
    for (int d = 1; d <= 9; ++d) {
        if ((digits & bit(d)) != 0) continue;
        const Mask places = grid.positions(unit, d);
        if (count_of(places) < 2) continue;
        const Mask kept = static_cast<Mask>(places & ~at);
        if (count_of(kept) != 1) continue;
        step.placements = {{unit_cells[unit][lowest_bit(kept)], static_cast<std::int8_t>(d)}};
        return true;
    }
    return false;
}

bool hidden_in(const CandidateGrid& grid, int unit, int size, bool direct, StepSink& sink) {
    Mask eligible = 0;  // the digits of two places or more, as members
    for (int d = 1; d <= 9; ++d)
        if (count_of(grid.positions(unit, d)) >= 2) eligible = static_cast<Mask>(eligible | bit(d - 1));
    return for_each_subset(size, eligible, [&](Mask members) {
        const Mask digits = static_cast<Mask>(members << 1);
        Mask at = 0;
        for (const int d : bits_of(digits)) at = static_cast<Mask>(at | grid.positions(unit, d));
        if (count_of(at) != size) return false;
        // The subset's cells must hold another digit for a step to remove.
        Mask more = 0;
        for (const int p : bits_of(at)) more = static_cast<Mask>(more | grid.candidates(unit_cells[unit][p]));
        if ((more & ~digits) == 0) return false;
        Step step = subset_step(hidden_technique(size, direct), unit, digits, at);
        for (const int p : bits_of(at)) {
            const int cell = unit_cells[unit][p];
            for (const int d : bits_of(static_cast<Mask>(grid.candidates(cell) & ~digits)))
                step.eliminations.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)});
        }
        if (direct) {
            if (!add_direct_single(grid, unit, digits, at, step)) return false;
            // Only the single is placed; the removals that lead to it stay
            // on the grid, as the referee leaves them.
            step.eliminations.clear();
        }
        return sink.add(std::move(step));
    });
}

}  // namespace

// A subset reads only its unit's cells.
void find_naked_subsets(const CandidateGrid& grid, int size, UnitWidth width, const PathChanges& since,
                        StepSink& sink) {
    for (const int unit : region_order) {
        if (!since.cells().meets(unit_bits[unit])) continue;
        const bool wide = width == UnitWidth::any || grid.open_in(unit) >= 2 * size;
        if (wide && naked_in(grid, unit, size, sink)) return;
    }
}

void find_naked_subsets(const CandidateGrid& grid, int size, UnitWidth width, StepSink& sink) {
    find_naked_subsets(grid, size, width, PathChanges::everything(), sink);
}

void find_hidden_subsets(const CandidateGrid& grid, int size, bool direct, UnitWidth width, const PathChanges& since,
                         StepSink& sink) {
    for (const int unit : region_order) {
        if (!since.cells().meets(unit_bits[unit])) continue;
        const int open = grid.open_in(unit);
        const bool wide = direct || width == UnitWidth::any ? open > size : open > 2 * size;
        if (wide && hidden_in(grid, unit, size, direct, sink)) return;
    }
}

void find_hidden_subsets(const CandidateGrid& grid, int size, bool direct, UnitWidth width, StepSink& sink) {
    find_hidden_subsets(grid, size, direct, width, PathChanges::everything(), sink);
}

}  // namespace kelno::ladder
