/*
 * Finds cells and digits with one option left and turns each into a placing step through single().
 * find_hidden_singles scans the regions twice, full houses first, and skips the second scan once
 * the sink wants no more; find_naked_singles walks the cells in reading order instead.
 */
#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

Step single(Technique technique, int unit, int cell, int d) {
    Step step;
    step.technique = technique;
    step.difficulty = info(technique).difficulty;
    step.digits = bit(d);
    step.cells = {static_cast<std::int8_t>(cell)};
    // A negative unit means that the step rests on its cell alone, as a naked single does; units
    // then stays empty.
    if (unit >= 0) step.units = {static_cast<std::int8_t>(unit)};
    step.placements = {{static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)}};
    return step;
}

// The last empty cell of a region is found first, as a full house, before
// any region's hidden single.
bool scan_regions(const CandidateGrid& grid, bool last_empty_cell, StepSink& sink) {
    for (const int unit : region_order) {
        const bool alone = grid.open_in(unit) == 1;
        // Each pass takes the regions the other leaves out, so no region is reported by both.
        if (alone != last_empty_cell) continue;
        for (int d = 1; d <= 9; ++d) {
            const Mask at = grid.positions(unit, d);
            if (at == 0 || !at_most_one_bit(at)) continue;
            const Technique technique = alone                       ? Technique::full_house
                                        : unit >= unit_number(box_unit, 0) ? Technique::hidden_single_box
                                                                           : Technique::hidden_single_line;
            // `at` marks positions within the unit, so its one bit has to go through unit_cells to
            // become a cell.
            if (sink.add(single(technique, unit, unit_cells[unit][lowest_bit(at)], d))) return true;
        }
    }
    return false;
}

}  // namespace

void find_hidden_singles(const CandidateGrid& grid, StepSink& sink) {
    if (scan_regions(grid, true, sink)) return;
    scan_regions(grid, false, sink);
}

void find_naked_singles(const CandidateGrid& grid, StepSink& sink) {
    for (int i = 0; i < cell_count; ++i) {
        const int cell = reading_cell(i);
        const Mask m = grid.candidates(cell);
        if (m == 0 || !at_most_one_bit(m)) continue;
        if (sink.add(single(Technique::naked_single, -1, cell, lowest_bit(m)))) return;
    }
}

}  // namespace kelno::ladder
