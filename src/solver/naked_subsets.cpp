// Naked subsets: n cells of a unit whose candidates together are n digits;
// no other cell of the unit can hold those digits. The elements are the
// unit's positions 0..8, the cross values the digits 1..9.
#include "solver/engine.h"
#include "solver/subset_enumeration.h"
#include "solver/techniques.h"
#include "solver/unit_geometry.h"

namespace kelno {

namespace {

// One view per unit, indexed by 9 * kind + unit: map[digit][position].
inline constexpr std::array<PairMap, 27> naked_maps = [] {
    std::array<PairMap, 27> maps{};
    for (int kind = column_unit; kind <= box_unit; ++kind) {
        for (int u = 0; u < 9; ++u) {
            for (int v = 1; v <= 9; ++v) {
                for (int w = 0; w < 9; ++w) {
                    const Cell cell = subset_cell(kind, u, w);
                    maps[9 * kind + u][v][w] = {cell.x, cell.y, static_cast<std::int8_t>(v)};
                }
            }
        }
    }
    return maps;
}();

}  // namespace

void Engine::naked_subset_search() {
    technique_index = static_cast<Int>(naked_subset_technique(subset_size));
    search_family = naked_family;
    element_base = 0;
    cross_base = 1;
    pair_map = &naked_maps[9 * unit_kind + unit_index];
    subset_search();
}

}  // namespace kelno
