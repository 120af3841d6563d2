// Hidden subsets: n digits that inside a unit are candidates in only n cells
// taken together; those cells lose every other candidate. The elements are
// the digits 1..9, the cross values the unit's positions 0..8.
#include "solver/engine/engine.h"
#include "solver/engine/subset_enumeration.h"
#include "solver/techniques.h"

namespace kelno {

namespace {

inline constexpr std::array<PairMap, 27> hidden_maps = unit_views(true);

}  // namespace

void Engine::hidden_subset_search() {
    subset_search({static_cast<Int>(hidden_subset_technique(subset_size)), hidden_family, 1, 0,
                   &hidden_maps[9 * unit_kind + unit_index]});
}

}  // namespace kelno
