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
        for (Mask m = chosen; m != 0; m = static_cast<Mask>(m & (m - 1))) digits = static_cast<Mask>(digits | bit(digit[__builtin_ctz(m)]));
        for (Mask m = spanned; m != 0; m = static_cast<Mask>(m & (m - 1))) board.remove(cells[__builtin_ctz(m)], static_cast<Mask>(~digits));
    });
}

}  // namespace

void hidden_subsets(Board& board, std::uint32_t units, int n) {
    for (std::uint32_t m = units; m != 0; m &= m - 1) hidden_subsets_in(board, __builtin_ctz(m), n);
}

}  // namespace kelno::fast
