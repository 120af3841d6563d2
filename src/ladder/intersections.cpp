#include "ladder/cell_bits.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

constexpr bool in_unit(int cell, int unit) { return unit_of(cell, unit / 9) == unit; }

// The positions of unit a whose cells lie in unit b too: none unless a box
// and a line cross.
inline constexpr std::array<std::array<Mask, unit_count>, unit_count> shared_positions = [] {
    std::array<std::array<Mask, unit_count>, unit_count> all{};
    for (int a = 0; a < unit_count; ++a)
        for (int b = 0; b < unit_count; ++b)
            for (int p = 0; p < 9; ++p)
                if (a / 9 != b / 9 && in_unit(unit_cells[a][p], b)) all[a][b] = static_cast<Mask>(all[a][b] | bit(p));
    return all;
}();

bool crosses(int a, int b) { return shared_positions[a][b] != 0; }

// All of d's candidates of `locked` lie in `target` too.
bool locked_inside(const CandidateGrid& grid, int locked, int target, int d) {
    return (grid.positions(locked, d) & ~shared_positions[locked][target]) == 0;
}

Step locking_step(const CandidateGrid& grid, int locked, int target, int d, bool direct) {
    const bool pointing = locked >= unit_number(box_unit, 0);
    Step step;
    step.technique = direct ? (pointing ? Technique::direct_pointing : Technique::direct_claiming)
                            : (pointing ? Technique::pointing : Technique::claiming);
    step.difficulty = info(step.technique).difficulty;
    step.digits = bit(d);
    step.units = {static_cast<std::int8_t>(locked), static_cast<std::int8_t>(target)};
    for (const int cell : unit_cells[target]) {
        if (!grid.has(cell, d)) continue;
        if (in_unit(cell, locked)) {
            step.cells.push_back(static_cast<std::int8_t>(cell));
        } else {
            step.eliminations.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)});
        }
    }
    return step;
}

// A direct step: another region of the locked kind that crosses the target
// keeps a single place for d once the target's candidates outside the
// locked region go.
bool add_following_singles(const CandidateGrid& grid, int kind_rank, int locked, int target, int d,
                           StepSink& sink) {
    for (int i = 0; i < 9; ++i) {
        const int other = region_of_kind(kind_rank, i);
        if (other == locked || !crosses(other, target)) continue;
        const Mask at = grid.positions(other, d);
        if (count_of(at) < 2) continue;
        const Mask outside = static_cast<Mask>(at & ~shared_positions[other][target]);
        if (count_of(outside) != 1) continue;
        const int kept = unit_cells[other][lowest_bit(outside)];
        // A direct step only places: the removals that lead to the single
        // stay on the grid, as the referee leaves them.
        Step step = locking_step(grid, locked, target, d, true);
        step.eliminations.clear();
        step.placements = {{static_cast<std::int8_t>(kept), static_cast<std::int8_t>(d)}};
        if (sink.add(std::move(step))) return true;
    }
    return false;
}

// The cells whose places of d a step of locked and target reads: theirs,
// and for a direct step those of the regions of the locked kind crossing
// the target, where the single is.
CellBits read_by(int locked_rank, int locked, int target, bool direct) {
    CellBits cells = unit_bits[locked];
    cells |= unit_bits[target];
    for (int i = 0; direct && i < 9; ++i)
        if (crosses(region_of_kind(locked_rank, i), target)) cells |= unit_bits[region_of_kind(locked_rank, i)];
    return cells;
}

bool scan(const CandidateGrid& grid, int locked_rank, int target_rank, bool direct, const PathChanges& since,
          StepSink& sink) {
    for (int d = 1; d <= 9; ++d) {
        if (!since.of_digit(d).any()) continue;
        for (int i = 0; i < 9; ++i) {
            const int locked = region_of_kind(locked_rank, i);
            if (count_of(grid.positions(locked, d)) < 2) continue;
            for (int j = 0; j < 9; ++j) {
                const int target = region_of_kind(target_rank, j);
                if (!crosses(locked, target) || !locked_inside(grid, locked, target, d)) continue;
                if (!since.of_digit(d).meets(read_by(locked_rank, locked, target, direct))) continue;
                if (direct) {
                    if (add_following_singles(grid, locked_rank, locked, target, d, sink)) return true;
                    continue;
                }
                if ((grid.positions(target, d) & ~shared_positions[target][locked]) == 0) continue;
                if (sink.add(locking_step(grid, locked, target, d, false))) return true;
            }
        }
    }
    return false;
}

}  // namespace

// A step reads only the places of its digit in the regions of read_by.
void find_intersections(const CandidateGrid& grid, bool direct, const PathChanges& since, StepSink& sink) {
    static constexpr std::array<std::array<int, 2>, 4> pairs{{
        {boxes_rank, columns_rank},
        {boxes_rank, rows_rank},
        {columns_rank, boxes_rank},
        {rows_rank, boxes_rank},
    }};
    for (const auto& [locked, target] : pairs)
        if (scan(grid, locked, target, direct, since, sink)) return;
}

void find_intersections(const CandidateGrid& grid, bool direct, StepSink& sink) {
    find_intersections(grid, direct, PathChanges::everything(), sink);
}

}  // namespace kelno::ladder
