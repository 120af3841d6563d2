// Naked subsets: n cells of a unit whose candidates together are n digits;
// the unit's other cells lose those digits.
#include "solver/fast/combinations.h"
#include "solver/fast/searches.h"

namespace kelno::fast {

namespace {

void naked_subsets_in(Board& board, int u, int n) {
    const UnitCells& cells = unit_cells[u];
    std::array<Mask, 9> masks{};
    std::array<std::uint8_t, 9> where{};
    int count = 0;
    // Every element is written, and counted only when it has 2 to n values:
    // which ones do is as good as random, too much so for a branch.
    for (int i = 0; i < 9; ++i) {
        const Mask m = board.cell[cells[i]];
        const int k = count_of(m);
        masks[count] = m;
        where[count] = static_cast<std::uint8_t>(i);
        count += k >= 2 && k <= n;
    }
    find_spanning(masks.data(), count, n, [&](Mask chosen, Mask digits) {
        Mask inside = 0;
        for (const int i : bits_of(chosen)) inside = static_cast<Mask>(inside | bit(where[i]));
        for (int i = 0; i < 9; ++i) {
            if ((inside & bit(i)) == 0) board.remove(cells[i], digits);
        }
    });
}

}  // namespace

void naked_subsets(Board& board, std::uint32_t units, int n) {
    for (const int u : bits_of(units)) naked_subsets_in(board, u, n);
}

}  // namespace kelno::fast
