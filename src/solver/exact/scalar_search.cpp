// The exact count works on digits rather than cells: one word per digit and
// band (solver/exact/band_bits.h), narrowed by the permutations its triads
// allow in the bands and the stacks (solver/exact/band_tables.h), with the
// naked singles and a count of the triads' digits beside it, and guesses
// that pick one of a digit's permutations in a band or a stack
// (solver/exact/search_tree.h). This search takes one digit at a time.
#include "solver/exact/scalar_search.h"

#include "solver/exact/band_tables.h"
#include "solver/exact/search_tree.h"
#include "solver/exact/triad_count.h"

namespace kelno::exact {

namespace {

// One node of the search: the cells where each digit may still stand, one
// word per digit and band, and the cells not yet placed. A placed cell keeps
// its digit's bit and loses every other digit's; a digit is placed in a cell
// once the cell is alone in its row of the digit's word.
struct Board {
    std::array<BandWords, 3> cand{};  // band by band
    std::array<Bits, 3> unsolved{};
    // Each digit's matrices of triads in the bands (0..2) and of columns in
    // the stacks (3..5), as its last update left them: current for every
    // digit once propagation is done.
    std::array<std::array<std::uint16_t, 6>, 9> matrices{};
    // Each digit's columns (as columns_of gives them) when its stacks were
    // last narrowed; 0 before the first time.
    std::array<Bits, 9> columns{};

    bool solved() const { return (unsolved[0] | unsolved[1] | unsolved[2]) == 0; }
    int open_cells() const { return count(unsolved[0]) + count(unsolved[1]) + count(unsolved[2]); }
    Bits& word(int d, int b) { return cand[b][d]; }
    Bits word(int d, int b) const { return cand[b][d]; }
    // A word's triads (triads_of) and a digit's columns (digit_columns) on
    // a propagated board: its band's matrix is its triads once narrowed,
    // and its columns are those its stacks were last narrowed to.
    Bits triads(int d, int b) const { return matrices[d][b]; }
    Bits digit_columns(int d) const { return columns[d]; }
};

// Where a band's cells hold one candidate or more, two or more.
struct Crowding {
    Bits any = 0, two = 0;
};

Crowding crowding(const Board& board, int b) {
    Crowding c;
    for (int d = 0; d < 9; ++d) {
        const Bits word = board.word(d, b);
        c.two |= c.any & word;
        c.any |= word;
    }
    return c;
}

// The words of one digit narrowed by the permutations of the bands' triads,
// in the bands given as bits 0, 9 and 18 (a dirty mask's digit bits). False
// when a band has no permutation left.
bool narrow_bands(std::array<Bits, 3>& words, std::array<std::uint16_t, 6>& matrices, Bits bands) {
    for (int b = 0; b < 3; ++b) {
        if ((bands >> (9 * b) & 1) == 0) continue;
        const Bits triads = triads_of(words[b]);
        matrices[b] = tables.permutations[triads];
        words[b] &= tables.band_keep[triads];
        if (words[b] == 0) return false;
    }
    return true;
}

// The same narrowing across the stacks, given the words' columns. Returns
// the columns kept, 0 when a stack has no permutation left.
Bits narrow_stacks(std::array<Bits, 3>& words, Bits columns, std::array<std::uint16_t, 6>& matrices) {
    Bits kept = 0;
    for (int s = 0; s < 3; ++s) {
        const Bits matrix = stack_matrix(columns, s);
        const Bits columns_kept = tables.stack_keep[matrix];
        if (columns_kept == 0) return 0;
        matrices[3 + s] = tables.permutations[matrix];
        kept |= columns_kept << (3 * s);
    }
    for (int b = 0; b < 3; ++b) words[b] &= cells_in_columns(kept >> (9 * b) & row_bits);
    return kept;
}

// The propagation of this search, for search_tree.h.
class ScalarMoves {
public:
    using Board = kelno::exact::Board;

    void start(Board& board, const GridWords& words);
    bool propagate(Board& board);
    bool solved(const Board& board) const { return board.solved(); }
    Guess choose(const Board& board, DigitOrder order) const;
    void keep_only(Board& board, int area, int d, Bits entries) {
        for (int b = 0; b < 3; ++b) {
            if (area >= 3 || b == area) {
                dirty |= word_flag(d, b);
                board.word(d, b) &= kept_cells(area, b, entries);
            }
        }
    }
    GridWords words(const Board& board) const;

private:
    bool update(Board& board, int d, Bits bands);
    bool place_naked_singles(Board& board, bool& placed);

    // The words that lost a bit since their digit's last update: digit d's
    // word of band b at bit 9b + d.
    static constexpr Bits word_flag(int d, int b) { return Bits{1} << (9 * b + d); }
    Bits dirty = 0;
};

// The bands where two sets of a digit's words differ, as bits 0, 9 and 18.
Bits bands_changed(const std::array<Bits, 3>& before, const std::array<Bits, 3>& after) {
    Bits bands = 0;
    for (int b = 0; b < 3; ++b) bands |= Bits{before[b] != after[b]} << (9 * b);
    return bands;
}

// Narrows the digit's words to their fixpoint, then places the digit in each
// cell left alone in its row. `bands` are those whose words changed since
// the digit's last update (bits 0, 9 and 18): a band's narrowing is
// idempotent, so the others are as their last update left them. False on a
// contradiction.
bool ScalarMoves::update(Board& board, int d, Bits bands) {
    std::array<Bits, 3> words = {board.word(d, 0), board.word(d, 1), board.word(d, 2)};
    auto& matrices = board.matrices[d];
    if (!narrow_bands(words, matrices, bands)) return false;
    for (;;) {
        // Narrowed columns narrow no further: most updates follow a cell
        // lost inside a band and leave the stacks as they were.
        const Bits columns = digit_columns(words);
        if (columns == board.columns[d]) break;
        const std::array<Bits, 3> unstacked = words;
        const Bits kept = narrow_stacks(words, columns, matrices);
        if (kept == 0) return false;
        board.columns[d] = kept;
        if (kept == columns) break;
        const Bits narrowed = bands_changed(unstacked, words);
        bands |= narrowed;
        const std::array<Bits, 3> before = words;
        if (!narrow_bands(words, matrices, narrowed)) return false;
        if (bands_changed(before, words) == 0) break;
    }
    for (int b = 0; b < 3; ++b) {
        // The other digits lose the cells placed before the digit's own word
        // is stored: clear_in_all's block loads would otherwise wait for
        // that store to finish (a wide load cannot take its data from a
        // narrower store still on its way), at 6% of the time on
        // serg_benchmark. The digit's stale word is cleared with the rest.
        if ((bands >> (9 * b) & 1) != 0) {
            const Bits placed = single_rows(words[b]) & board.unsolved[b];
            if (placed != 0) {
                board.unsolved[b] &= ~placed;
                dirty |= (clear_in_all(board.cand[b], placed) & ~(1u << d)) << (9 * b);
            }
        }
        board.word(d, b) = words[b];
    }
    return true;
}

// Places every cell left with one candidate, setting `placed` when there
// was one. False when a cell has no candidate left.
bool ScalarMoves::place_naked_singles(Board& board, bool& placed) {
    for (int b = 0; b < 3; ++b) {
        const Crowding c = crowding(board, b);
        const Bits open = board.unsolved[b];
        if ((open & ~c.any) != 0) return false;
        const Bits singles = open & ~c.two;
        if (singles == 0) continue;
        placed = true;
        // Each digit's singles at once: each its row's only cell of the
        // digit. Their cells hold no other digit to clear.
        for (const int d : bits_of(words_holding(board.cand[b], singles))) {
            const Bits cells = board.word(d, b) & singles;
            const RowsOf rows = rows_of(cells);
            // Two in a row: one takes the other's only digit.
            if (rows.rest != 0) return false;
            board.word(d, b) &= ~rows.rows | cells;
            dirty |= word_flag(d, b);
        }
    }
    return true;
}

// Updates the changed digits and places the naked singles until neither
// finds anything, with one triad count when they first stall on an open
// board (a second one after the first found something rarely finds more).
// False on a contradiction.
bool ScalarMoves::propagate(Board& board) {
    bool counted = false;
    for (;;) {
        while (dirty != 0) {
            // The three bands' flags folded onto one another: the digits.
            const int d = lowest_bit(columns_of(dirty));
            const Bits bands = dirty >> d & every_band;
            dirty &= ~(every_band << d);
            if (!update(board, d, bands)) return false;
        }
        if (board.solved()) return true;
        bool placed = false;
        if (!place_naked_singles(board, placed)) return false;
        if (placed) continue;
        if (counted || board.open_cells() < triad_count_from) return true;
        counted = true;
        if (!fill_triads(board, dirty)) return false;
        if (dirty == 0) return true;
    }
}

// Picks the band or stack whose digits have the fewest permutations left in
// all, and there the digit with the fewest or the most (search_tree.h).
Guess ScalarMoves::choose(const Board& board, DigitOrder order) const {
    std::array<int, 6> totals{};
    for (const auto& matrices : board.matrices) {
        for (int area = 0; area < 6; ++area) totals[area] += tables.permutation_count[matrices[area]];
    }
    int best_area = 0, best_total = 1000;
    for (int area = 0; area < 6; ++area) {
        if (totals[area] > 9 && totals[area] < best_total) best_area = area, best_total = totals[area];
    }
    // The most first is the fewest of 7 - count.
    const bool most = order == DigitOrder::most_first;
    int best_d = 0, best_key = 7;
    for (int d = 0; d < 9; ++d) {
        const int count = tables.permutation_count[board.matrices[d][best_area]];
        const int key = most ? 7 - count : count;
        if (count > 1 && key < best_key) best_d = d, best_key = key;
    }
    return {best_area, best_d, board.matrices[best_d][best_area]};
}

// Every digit's matrices get their first values, even on an empty grid.
void ScalarMoves::start(Board& board, const GridWords& words) {
    for (int b = 0; b < 3; ++b) {
        for (int d = 0; d < 9; ++d) board.word(d, b) = words[b][d];
    }
    board.unsolved.fill(band_bits);
    dirty = band_bits;
}

GridWords ScalarMoves::words(const Board& board) const {
    GridWords words;
    for (int b = 0; b < 3; ++b) {
        for (int d = 0; d < 9; ++d) words[b][d] = board.word(d, b);
    }
    return words;
}

}  // namespace

ExactResult scalar_search(const Grid& puzzle, const Grid* avoid) { return SearchTree<ScalarMoves>().run(puzzle, avoid); }

}  // namespace kelno::exact
