// Fish (X-wing, swordfish, jellyfish): n base lines in which a digit's
// candidates lie in only n cover lines; the cover lines lose the digit
// outside the base lines. Columns and rows only, never boxes.
#include "solver/engine/engine.h"
#include "solver/engine/subset_enumeration.h"
#include "solver/techniques.h"

namespace kelno {

namespace {

// One view per digit and orientation, indexed by 2 * (d - 1) + on_rows:
// map[cover line][base line].
inline constexpr std::array<PairMap, 18> fish_maps = [] {
    std::array<PairMap, 18> maps{};
    for (int d = 1; d <= 9; ++d) {
        for (int v = 0; v < 9; ++v) {
            for (int w = 0; w < 9; ++w) {
                const auto digit = static_cast<std::int8_t>(d);
                const auto base = static_cast<std::int8_t>(w), crossing = static_cast<std::int8_t>(v);
                maps[2 * (d - 1)][v][w] = {base, crossing, digit};
                maps[2 * (d - 1) + 1][v][w] = {crossing, base, digit};
            }
        }
    }
    return maps;
}();

}  // namespace

void Engine::fish_search() {
    subset_search({static_cast<Int>(fish_technique(subset_size)), fish_family, 0, 0,
                   &fish_maps[2 * (fish_digit - 1) + fish_on_rows]});
}

}  // namespace kelno
