// Hidden subsets: n digits that inside a unit lie in only n cells taken
// together; those cells lose every other digit.
#include "solver/fast/combinations.h"
#include "solver/fast/searches.h"

namespace kelno::fast {

namespace {

void hidden_subsets_in(Board& board, int u, int n) {
    const UnitCells& cells = unit_cells[u];
    const std::array<Mask, 10>& positions = board.where[u];
    std::array<Mask, 9> masks{};
    std::array<std::uint8_t, 9> digit{};
    int count = 0;
    // Every element is written, and counted only when it has 2 to n values:
    // which ones do is as good as random, too much so for a branch.
    for (int d = 1; d <= 9; ++d) {
        const int k = count_of(positions[d]);
        masks[count] = positions[d];
        digit[count] = static_cast<std::uint8_t>(d);
        count += k >= 2 && k <= n;
    }
    find_spanning(masks.data(), count, n, [&](Mask chosen, Mask spanned) {
        Mask digits = 0;
        for (const int i : bits_of(chosen)) digits = static_cast<Mask>(digits | bit(digit[i]));
        for (const int p : bits_of(spanned)) board.remove(cells[p], static_cast<Mask>(~digits));
    });
}

}  // namespace

void hidden_subsets(Board& board, std::uint32_t units, int n) {
    for (const int u : bits_of(units)) hidden_subsets_in(board, u, n);
}

}  // namespace kelno::fast
