#include "ladder/cell_bits.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

// Pivot xy (xyz for the XYZ-Wing) and pincers xz and yz, each pair of
// digits sharing exactly one: z, which every cell that sees both pincers
// (and the pivot, for the XYZ-Wing, whose z is its own) cannot hold.
bool is_wing(Mask pivot, Mask xz, Mask yz, bool xyz) {
    if (count_of(pivot) != (xyz ? 3 : 2) || count_of(xz) != 2 || count_of(yz) != 2) return false;
    if (count_of(static_cast<Mask>(pivot | xz | yz)) != 3) return false;
    return count_of(static_cast<Mask>(pivot & xz & yz)) == (xyz ? 1 : 0);
}

Step wing_step(const CandidateGrid& grid, int pivot, int xz, int yz, bool xyz) {
    const int z = lowest_bit(static_cast<Mask>(grid.candidates(xz) & grid.candidates(yz)));
    Step step;
    step.technique = xyz ? Technique::xyz_wing : Technique::xy_wing;
    step.difficulty = info(step.technique).difficulty;
    step.digits = bit(z);
    step.cells = {static_cast<std::int8_t>(pivot), static_cast<std::int8_t>(xz), static_cast<std::int8_t>(yz)};
    for (int i = 0; i < cell_count; ++i) {
        const int cell = reading_cell(i);
        if (cell == pivot || !grid.has(cell, z) || !sees(cell, xz) || !sees(cell, yz)) continue;
        if (xyz && !sees(cell, pivot)) continue;
        step.eliminations.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(z)});
    }
    return step;
}

}  // namespace

// A wing reads only its three cells' candidates besides those it removes.
void find_xy_wings(const CandidateGrid& grid, bool xyz, const PathChanges& since, StepSink& sink) {
    const CellBits& changed = since.cells();
    for (int i = 0; i < cell_count; ++i) {
        const int pivot = reading_cell(i);
        const Mask pm = grid.candidates(pivot);
        if (count_of(pm) != (xyz ? 3 : 2)) continue;
        if (!changed.has(pivot) && !changed.meets(peer_bits[pivot])) continue;
        const auto& seen = peers_in_reading_order[pivot];
        for (const int xz : seen) {
            const Mask xzm = grid.candidates(xz);
            if (count_of(xzm) != 2 || count_of(static_cast<Mask>(pm & ~xzm)) != 1) continue;
            const bool pair_changed = changed.has(pivot) || changed.has(xz);
            for (const int yz : seen) {
                if (!pair_changed && !changed.has(yz)) continue;
                if (!is_wing(pm, xzm, grid.candidates(yz), xyz)) continue;
                Step step = wing_step(grid, pivot, xz, yz, xyz);
                if (!step.eliminations.empty() && sink.add(std::move(step))) return;
            }
        }
    }
}

void find_xy_wings(const CandidateGrid& grid, bool xyz, StepSink& sink) {
    find_xy_wings(grid, xyz, PathChanges::everything(), sink);
}

}  // namespace kelno::ladder
