#include "solver/fast/singles_level.h"

#include <cstring>

namespace kelno::fast {

namespace {

constexpr int lanes_in_word(int j) { return j % 2 == 0 ? 6 : 3; }

struct LaneTables {
    std::array<Lanes, 81> cell{};   // the cell's bit in each kind
    std::array<Lanes, 81> peers{};  // the bits of its 20 peers
    std::array<std::array<std::uint8_t, 64>, 6> cell_at{};
    Lanes low{};    // bit 0 of each lane
    Lanes spare{};  // bit 9 of each lane
    Lanes nine{};   // bits 0..8 of each lane
};

inline constexpr LaneTables lane_tables = [] {
    LaneTables t{};
    for (int c = 0; c < 81; ++c) {
        const CellPlace& at = cell_places[c];
        for (int k = 0; k < 3; ++k) {
            const int unit = at.unit[k] - 9 * k;
            const int j = 2 * k + unit / 6;
            const int b = 10 * (unit % 6) + lowest_bit(at.position[k]);
            t.cell[c][j] |= 1ull << b;
            t.cell_at[j][b] = static_cast<std::uint8_t>(c);
        }
    }
    for (int c = 0; c < 81; ++c) {
        for (const std::uint8_t p : peers[c]) {
            for (int j = 0; j < 6; ++j) t.peers[c][j] |= t.cell[p][j];
        }
    }
    for (int j = 0; j < 6; ++j) {
        for (int l = 0; l < lanes_in_word(j); ++l) t.low[j] |= 1ull << (10 * l);
        t.spare[j] = t.low[j] << 9;
        t.nine[j] = t.low[j] * 0x1ff;
    }
    return t;
}();

// A word pair of Lanes, words 2k and 2k + 1 of kind k: one SSE2 register.
using WordPair = std::uint64_t __attribute__((vector_size(16)));

inline WordPair pair_of(const Lanes& lanes, int k) {
    WordPair pair;
    std::memcpy(&pair, &lanes[2 * k], sizeof pair);
    return pair;
}

inline void store_pair(Lanes& lanes, int k, WordPair pair) { std::memcpy(&lanes[2 * k], &pair, sizeof pair); }

}  // namespace

// Without clashing givens an empty cell loses every digit given in its
// units and a given keeps its own digit, as Board::load leaves them.
bool SinglesLevel::load(const Grid& puzzle) {
    std::array<std::array<WordPair, 3>, 10> given{}, seen{};
    std::array<WordPair, 3> givens{};
    filled_ = 0;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int d = puzzle[x][y];
            if (d == 0) continue;
            const int c = cell_of(x, y);
            for (int k = 0; k < 3; ++k) {
                given[d][k] |= pair_of(lane_tables.cell[c], k);
                seen[d][k] |= pair_of(lane_tables.peers[c], k);
            }
            ++filled_;
        }
    }
    for (int d = 1; d <= 9; ++d) {
        for (int k = 0; k < 3; ++k) givens[k] |= given[d][k];
    }
    for (int k = 0; k < 3; ++k) store_pair(placed, k, givens[k]);
    for (int d = 1; d <= 9; ++d) {
        WordPair clash{};
        for (int k = 0; k < 3; ++k) {
            clash |= given[d][k] & seen[d][k];
            store_pair(cand[d], k, pair_of(lane_tables.nine, k) & ~seen[d][k] & ~(givens[k] & ~given[d][k]));
        }
        if ((clash[0] | clash[1]) != 0) return false;
    }
    found_count = 0;
    return find_singles(all_digits);
}

// Without a branch: whether a cell was found already is as good as random.
bool SinglesLevel::note(int c, int d) {
    const int had = found[c], fresh = had == 0;
    found_cells[found_count] = static_cast<std::uint8_t>(c);
    found_count += fresh;
    found[c] = static_cast<std::uint8_t>(had + fresh * d);
    return fresh != 0 || had == d;
}

// A lane with one bit is a hidden single unless that bit is a placed cell;
// every kind of each digit asked for is looked at, both words at once.
// Adding 0x1ff to every lane (at most 0x3fe) carries into the spare bit of
// each lane holding a bit, and never into the next lane.
bool SinglesLevel::find_singles(Mask digits) {
    const WordPair nine = pair_of(lane_tables.nine, 0), spare = pair_of(lane_tables.spare, 0);
    const WordPair low = pair_of(lane_tables.low, 0);
    const std::array<WordPair, 3> open{~pair_of(placed, 0), ~pair_of(placed, 1), ~pair_of(placed, 2)};
    // The spare bit of every lane that holds a flag of every digit looked at.
    WordPair room = spare;
    // Digit d's hidden singles of kind k at 3 (d - 1) + k, and in `holding`
    // bit 6 (d - 1) + j for each of their words j that holds any: the walk
    // then meets only those, instead of a hard-to-predict test for each
    // digit and word. (h | -h) >> 63 is 1 for a word that is not 0; the
    // second word's bit is doubled to stand one place up.
    std::array<WordPair, 27> hidden;
    const WordPair second = {0, ~0ull};
    WordPair holding_pair{};
    for (const int d : bits_of(static_cast<Mask>(digits))) {
        for (int k = 0; k < 3; ++k) {
            const WordPair x = pair_of(cand[d], k);
            room &= x + nine;
            // Exact only where no lane is empty; otherwise the check fails.
            const WordPair many = ((x & (x - low)) + nine) & spare;
            const WordPair h = x & ~(many - (many >> 9)) & open[k];
            const int at = 3 * (d - 1) + k;
            hidden[at] = h;
            const WordPair any = (h | (0 - h)) >> 63;
            holding_pair |= (any + (any & second)) << (2 * at);
        }
    }
    bool agree = true;
    for (const int at : bits_of(holding_pair[0] | holding_pair[1])) {
        const int d = at / 6 + 1, j = at % 6;
        for (const int b : bits_of(hidden[at / 2][at % 2])) agree = note(lane_tables.cell_at[j][b], d) && agree;
    }
    const WordPair lacking = (room & spare) ^ spare;
    if ((lacking[0] | lacking[1]) != 0 || !agree) return false;
    // Naked singles on the columns' words, which hold every cell once.
    for (int j = 0; j < 2; ++j) {
        std::uint64_t once = 0, twice = 0;
#pragma GCC unroll 9
        for (int d = 1; d <= 9; ++d) {
            twice |= once & cand[d][j];
            once |= cand[d][j];
        }
        const std::uint64_t open_cells = lane_tables.nine[j] & ~placed[j];
        if ((open_cells & ~once) != 0) return false;
        for (const int b : bits_of(once & ~twice & open_cells)) {
            // The cell's one digit, without a branch per digit.
            int d = 0;
            for (int e = 1; e <= 9; ++e) d += e * static_cast<int>((cand[e][j] >> b) & 1);
            if (!note(lane_tables.cell_at[j][b], d)) return false;
        }
    }
    return true;
}

// A cell that lost its digit to another single of the pass is a clash of
// two singles in one unit. A pass that places nothing leaves the grid, and
// so its check and its finds, as they were; a full grid whose singles
// agreed holds neither a contradiction nor a single.
bool SinglesLevel::pass() {
    if (found_count == 0) return true;
    std::array<WordPair, 3> newly{};
    for (int i = 0; i < found_count; ++i) {
        const int c = found_cells[i], d = found[c];
        const Lanes& at = lane_tables.cell[c];
        if (((cand[d][0] & at[0]) | (cand[d][1] & at[1])) == 0) return false;
        for (int k = 0; k < 3; ++k) {
            store_pair(cand[d], k, pair_of(cand[d], k) & ~pair_of(lane_tables.peers[c], k));
            newly[k] |= pair_of(at, k);
        }
    }
    // Only the digits flagged in the cells placed changed: a digit placed
    // is flagged in its cell still (it loses that flag here and gets it
    // back below). The columns' words hold every cell once.
    Mask changed = 0;
    for (int d = 1; d <= 9; ++d) {
        const WordPair met = pair_of(cand[d], 0) & newly[0];
        changed = static_cast<Mask>(changed | (((met[0] | met[1]) != 0) << d));
        for (int k = 0; k < 3; ++k) store_pair(cand[d], k, pair_of(cand[d], k) & ~newly[k]);
    }
    for (int i = 0; i < found_count; ++i) {
        const int c = found_cells[i], d = found[c];
        for (int k = 0; k < 3; ++k) store_pair(cand[d], k, pair_of(cand[d], k) | pair_of(lane_tables.cell[c], k));
        found[c] = 0;
    }
    for (int k = 0; k < 3; ++k) store_pair(placed, k, pair_of(placed, k) | newly[k]);
    filled_ += found_count;
    found_count = 0;
    return filled_ == 81 || find_singles(changed);
}

// The columns' words hold every cell once.
bool SinglesLevel::is_placed(int c) const {
    return ((placed[0] & lane_tables.cell[c][0]) | (placed[1] & lane_tables.cell[c][1])) != 0;
}

void SinglesLevel::copy_to(Board& board) const {
    board.cell.fill(0);
    board.placed.fill(0);
    board.placed_of_digit.fill(0);
    for (int d = 1; d <= 9; ++d) {
        for (int j = 0; j < 2; ++j) {
            for (const int b : bits_of(cand[d][j])) {
                Mask& cell = board.cell[lane_tables.cell_at[j][b]];
                cell = static_cast<Mask>(cell | bit(d));
            }
        }
    }
    for (int j = 0; j < 2; ++j) {
        for (const int b : bits_of(placed[j])) {
            const int c = lane_tables.cell_at[j][b];
            board.placed[c] = board.cell[c];
            ++board.placed_of_digit[lowest_bit(board.cell[c])];
        }
    }
    // Word j holds the units 9 (j / 2) + 6 (j % 2) on, one per lane.
    for (int j = 0; j < 6; ++j) {
        const int first = 9 * (j / 2) + 6 * (j % 2);
        for (int l = 0; l < lanes_in_word(j); ++l) {
            auto& where = board.where[first + l];
            where[0] = 0;
            for (int d = 1; d <= 9; ++d) where[d] = static_cast<Mask>((cand[d][j] >> (10 * l)) & all_positions);
            board.open[first + l] = static_cast<std::uint8_t>(9 - count_of(static_cast<Mask>((placed[j] >> (10 * l)) & all_positions)));
        }
    }
    board.filled = filled_;
    board.contradiction = false;
    board.changed_cells = {};
    board.thin.fill(0);
    board.thin_units = 0;
    // The searches have looked at nothing yet.
    board.touched_units = all_units;
    board.touched_digits = all_digits;
    board.removed = 0;
    check(board);
}

bool SinglesLevel::holds(int c, int d) const {
    const Lanes& at = lane_tables.cell[c];
    return ((cand[d][0] & at[0]) | (cand[d][1] & at[1])) != 0;
}

bool SinglesLevel::add_given(int c, int d) {
    if (is_placed(c) || !holds(c, d)) return is_placed(c) && holds(c, d);
    const Lanes& at = lane_tables.cell[c];
    for (int e = 1; e <= 9; ++e) {
        for (int j = 0; j < 6; ++j) cand[e][j] &= ~at[j];
    }
    for (int j = 0; j < 6; ++j) {
        cand[d][j] = (cand[d][j] & ~lane_tables.peers[c][j]) | at[j];
        placed[j] |= at[j];
    }
    ++filled_;
    return true;
}

// The columns' words hold the cells in that order.
int SinglesLevel::open_cell(int i) const {
    for (int j = 0; j < 2; ++j) {
        std::uint64_t open = lane_tables.nine[j] & ~placed[j];
        const int here = __builtin_popcountll(open);
        if (i >= here) {
            i -= here;
            continue;
        }
        for (; i > 0; --i) open &= open - 1;
        return lane_tables.cell_at[j][lowest_bit(open)];
    }
    return -1;
}

bool SinglesLevel::pass_to_end() {
    while (found_count != 0) {
        if (!pass()) return false;
    }
    return true;
}

bool SinglesLevel::settle() { return find_singles(all_digits) && pass_to_end(); }

}  // namespace kelno::fast
