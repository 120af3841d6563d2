// Sue de Coq: two or three open cells where a line crosses a box, holding
// at least two digits more than cells, with cells of the rest of the line
// and of the rest of the box that share no digit with each other. When all
// those cells together hold as many digits as cells, each digit is in one
// of them exactly once (no digit can be twice: the line's cells and the
// box's cells have none in common, and the crossing sees both). So the
// rest of the line loses every digit but the box cells', and the rest of
// the box every digit but the line cells'.
#include "ladder/searches.h"
#include "ladder/victims.h"

namespace kelno::ladder {

namespace {

struct Part {
    std::vector<std::int8_t> cells;
    CellBits members;
    Mask digits = 0;
};

// The open cells of `cells` (with `fixed` left out) as parts: one per
// non-empty subset, in ascending order of the subset.
std::vector<Part> parts_of(const CandidateGrid& grid, const CellBits& cells, const CellBits& fixed) {
    std::vector<int> open;
    for (int i = 0; i < cell_count; ++i) {
        const int c = reading_cell(i);
        if (cells.has(c) && !fixed.has(c) && grid.value(c) == 0) open.push_back(c);
    }
    std::vector<Part> parts;
    for (unsigned m = 1; m < (1u << open.size()); ++m) {
        Part part;
        for (std::size_t k = 0; k < open.size(); ++k) {
            if ((m & (1u << k)) == 0) continue;
            const int c = open[k];
            part.cells.push_back(static_cast<std::int8_t>(c));
            part.members.set(c);
            part.digits = static_cast<Mask>(part.digits | grid.candidates(c));
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

Step coq_step(const CandidateGrid& grid, int line, int box, const Part& crossing, const Part& in_line,
              const Part& in_box) {
    Step step;
    step.technique = Technique::sue_de_coq;
    step.difficulty = info(step.technique).difficulty;
    const Mask all = static_cast<Mask>(crossing.digits | in_line.digits | in_box.digits);
    step.digits = all;
    step.units = {static_cast<std::int8_t>(line), static_cast<std::int8_t>(box)};
    for (const Part* p : {&crossing, &in_line, &in_box}) step.cells.insert(step.cells.end(), p->cells.begin(), p->cells.end());
    step.links = {{crossing.cells, in_line.cells, false}, {crossing.cells, in_box.cells, false}};
    CellBits pattern = crossing.members;
    pattern |= in_line.members;
    pattern |= in_box.members;
    const CellBits line_rest = unit_bits[line].without(pattern);
    const CellBits box_rest = unit_bits[box].without(pattern);
    for (const int d : bits_of(static_cast<Mask>(all & ~in_box.digits))) remove_digit(step, grid, line_rest, d);
    for (const int d : bits_of(static_cast<Mask>(all & ~in_line.digits))) remove_digit(step, grid, box_rest, d);
    return step;
}

bool at_crossing(const CandidateGrid& grid, int line, int box, StepSink& sink) {
    CellBits crossing_cells = unit_bits[line];
    crossing_cells &= unit_bits[box];
    for (const Part& crossing : parts_of(grid, crossing_cells, CellBits{})) {
        const int n = static_cast<int>(crossing.cells.size());
        if (n < 2 || count_of(crossing.digits) < n + 2) continue;
        const std::vector<Part> line_parts = parts_of(grid, unit_bits[line], crossing_cells);
        const std::vector<Part> box_parts = parts_of(grid, unit_bits[box], crossing_cells);
        for (const Part& in_line : line_parts) {
            for (const Part& in_box : box_parts) {
                if ((in_line.digits & in_box.digits) != 0) continue;
                const int cells = n + static_cast<int>(in_line.cells.size() + in_box.cells.size());
                if (count_of(static_cast<Mask>(crossing.digits | in_line.digits | in_box.digits)) != cells) continue;
                Step step = coq_step(grid, line, box, crossing, in_line, in_box);
                if (!step.eliminations.empty() && sink.add(std::move(step))) return true;
            }
        }
    }
    return false;
}

}  // namespace

void find_sue_de_coq(const CandidateGrid& grid, StepSink& sink) {
    for (int b = 0; b < 9; ++b) {
        const int box = unit_number(box_unit, b);
        for (const int kind : {row_unit, column_unit}) {
            for (int i = 0; i < 9; ++i) {
                const int line = unit_number(kind, i);
                if (!unit_bits[line].meets(unit_bits[box])) continue;
                if (at_crossing(grid, line, box, sink)) return;
            }
        }
    }
}

}  // namespace kelno::ladder
