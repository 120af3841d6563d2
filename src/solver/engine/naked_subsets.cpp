// Naked subsets: n cells of a unit whose candidates together are n digits;
// no other cell of the unit can hold those digits. The elements are the
// unit's positions 0..8, the cross values the digits 1..9.
#include "solver/engine/engine.h"
#include "solver/engine/subset_enumeration.h"
#include "solver/techniques.h"

namespace kelno {

namespace {

inline constexpr std::array<PairMap, 27> naked_maps = unit_views(false);

}  // namespace

void Engine::naked_subset_search() {
    subset_search({static_cast<Int>(naked_subset_technique(subset_size)), naked_family, 0, 1,
                   &naked_maps[9 * unit_kind + unit_index]});
}

}  // namespace kelno
