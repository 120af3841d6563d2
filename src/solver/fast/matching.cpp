#include "solver/fast/matching.h"

namespace kelno::fast {

namespace {

// Kuhn's augmenting paths between at most nine left nodes and the bits
// 0..9 of their masks.
class Matching {
public:
    explicit Matching(const std::array<Mask, 9>& left) : left_(left) {}

    bool augment(int i) {
        // A free node first: most nodes of a grid with a solution find one.
        if (const Mask free = static_cast<Mask>(left_[i] & ~taken_); free != 0) {
            take(i, lowest_bit(free));
            return true;
        }
        for (const int r : bits_of(static_cast<Mask>(left_[i] & ~visited_))) {
            visited_ = static_cast<Mask>(visited_ | bit(r));
            if (augment(owner_[r])) {
                take(i, r);
                return true;
            }
        }
        return false;
    }

    bool match(int i) {
        visited_ = 0;
        return augment(i);
    }

private:
    void take(int i, int r) {
        owner_[r] = static_cast<std::int8_t>(i);
        taken_ = static_cast<Mask>(taken_ | bit(r));
    }

    const std::array<Mask, 9>& left_;
    std::array<std::int8_t, 10> owner_{};
    Mask taken_ = 0;  // the right nodes with an owner
    Mask visited_ = 0;
};

// Every left node matched; the right side has as many open nodes, so the
// matching is perfect.
bool all_matched(const std::array<Mask, 9>& left, int count) {
    Matching matching(left);
    for (int i = 0; i < count; ++i) {
        if (!matching.match(i)) return false;
    }
    return true;
}

// The nodes are gathered without a branch each (every one is written,
// counted only when it is open): which cells and columns are open is as
// good as random.
bool unit_matches(const Board& board, int u) {
    std::array<Mask, 9> cells{};
    int count = 0;
    for (const std::uint8_t c : unit_cells[u]) {
        cells[count] = board.cell[c];
        count += board.placed[c] == 0;
    }
    return all_matched(cells, count);
}

// Positions of d in a column lie in rows where d is not placed. (With no
// position at all, row 8 is looked at in vain.)
bool digit_matches(const Board& board, int d) {
    std::array<Mask, 9> columns{};
    int count = 0;
    for (int x = 0; x < 9; ++x) {
        const Mask rows = board.where[column_unit(x)][d];
        const int row = lowest_bit(rows | bit(8));
        const bool placed_here = (count_of(rows) == 1) & (board.placed[cell_of(x, row)] == bit(d));
        columns[count] = rows;
        count += !placed_here;
    }
    return all_matched(columns, count);
}

}  // namespace

bool open_cells_match_open_digits(const Board& board) {
    for (int u = 0; u < 27; ++u) {
        if (!unit_matches(board, u)) return false;
    }
    for (int d = 1; d <= 9; ++d) {
        if (!digit_matches(board, d)) return false;
    }
    return true;
}

}  // namespace kelno::fast
