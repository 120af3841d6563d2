// Fish (X-wing, swordfish, jellyfish): n base lines in which a digit lies in
// only n cover lines; the cover lines lose the digit outside the base lines.
// Columns and rows only.
#include "solver/fast/combinations.h"
#include "solver/fast/searches.h"

namespace kelno::fast {

namespace {

// lines[i]: the cross lines holding the digit in base line i; cell(i, j) is
// the cell of base line i and cross line j.
template <class CellAt>
void fish_on(Board& board, int d, int n, const std::array<Mask, 9>& lines, CellAt cell_at) {
    std::array<Mask, 9> masks{};
    std::array<std::uint8_t, 9> line{};
    int count = 0;
    // Every element is written, and counted only when it has 2 to n values:
    // which ones do is as good as random, too much so for a branch.
    for (int i = 0; i < 9; ++i) {
        const int k = count_of(lines[i]);
        masks[count] = lines[i];
        line[count] = static_cast<std::uint8_t>(i);
        count += k >= 2 && k <= n;
    }
    find_spanning(masks.data(), count, n, [&](Mask chosen, Mask cover) {
        Mask base = 0;
        for (const int i : bits_of(chosen)) base = static_cast<Mask>(base | bit(line[i]));
        for (int i = 0; i < 9; ++i) {
            if ((base & bit(i)) != 0) continue;
            for (const int j : bits_of(cover)) board.remove(cell_at(i, j), bit(d));
        }
    });
}

// A column's positions are its rows, a row's its columns.
void fish_of(Board& board, int d, int n) {
    std::array<Mask, 9> columns{}, rows{};
    for (int i = 0; i < 9; ++i) {
        columns[i] = board.where[unit_of_column(i)][d];
        rows[i] = board.where[unit_of_row(i)][d];
    }
    fish_on(board, d, n, columns, [](int x, int y) { return cell_of(x, y); });
    fish_on(board, d, n, rows, [](int y, int x) { return cell_of(x, y); });
}

}  // namespace

void fish(Board& board, Mask digits, int n) {
    for (const int d : bits_of(static_cast<Mask>(digits & all_digits))) fish_of(board, d, n);
}

}  // namespace kelno::fast
