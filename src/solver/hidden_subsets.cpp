// Hidden subsets: n digits that inside a unit are candidates in only n cells
// taken together; those cells lose every other candidate. The elements are
// the digits 1..9, the cross values the unit's positions 0..8.
#include "solver/engine.h"
#include "solver/subset_enumeration.h"
#include "solver/techniques.h"
#include "solver/unit_geometry.h"

namespace kelno {

namespace {

// One view per unit, indexed by 9 * kind + unit: map[position][digit].
inline constexpr std::array<PairMap, 27> hidden_maps = [] {
    std::array<PairMap, 27> maps{};
    for (int kind = column_unit; kind <= box_unit; ++kind) {
        for (int u = 0; u < 9; ++u) {
            for (int v = 0; v < 9; ++v) {
                const Cell cell = subset_cell(kind, u, v);
                for (int w = 1; w <= 9; ++w) {
                    maps[9 * kind + u][v][w] = {cell.x, cell.y, static_cast<std::int8_t>(w)};
                }
            }
        }
    }
    return maps;
}();

}  // namespace

void Engine::hidden_subset_search() {
    technique_index = static_cast<Int>(hidden_subset_technique(subset_size));
    search_family = hidden_family;
    element_base = 1;
    cross_base = 0;
    pair_map = &hidden_maps[9 * unit_kind + unit_index];
    subset_search();
}

}  // namespace kelno
