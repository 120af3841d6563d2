// The exact search of scalar_search.cpp with the nine digits of a band side
// by side: lane d of band b's register is digit d's word of the band, and
// lanes 9..15 stay 0. Where the scalar search updates one digit at a time,
// this one narrows all nine in a band at once, with the permutation rule
// written as shifts of the triad matrices instead of table lookups. Both
// apply the same rules until none finds anything, and that fixpoint does not
// depend on the order the rules ran in, so both end every node on the same
// board, guess at the same place and walk the same tree.
//
// Only the functions marked `wide` are compiled for AVX-512, and only they
// run its instructions: every header is included before them, so that no
// inline function shared with the rest of the program is built for it.
#include "solver/exact/wide_search.h"

#include <algorithm>
#include <cstdint>

#include "solver/exact/band_tables.h"
#include "solver/exact/search_tree.h"
#include "solver/exact/triad_count.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

namespace kelno::exact {

namespace {

#define wide __attribute__((target("avx512f")))

using V = __m512i;

constexpr __mmask16 digit_lanes = 0x1ff;

// Ternary-logic functions, by their truth tables over a = 0xf0, b = 0xcc,
// c = 0xaa.
constexpr int or3 = 0xfe;               // a | b | c
constexpr int and_or = 0xea;            // (a & b) | c
constexpr int and3 = 0x80;              // a & b & c
constexpr int keep_own_placed = 0xb0;   // a & ~(b & ~c)
constexpr int majority = 0xe8;          // two or three of a, b, c
constexpr int and_not_and = 0x22;       // a & ~b & c

wide inline V splat(Bits x) { return _mm512_set1_epi32(static_cast<int>(x)); }
wide inline V shr(V x, int n) { return _mm512_srli_epi32(x, static_cast<unsigned>(n)); }
wide inline V shl(V x, int n) { return _mm512_slli_epi32(x, static_cast<unsigned>(n)); }
template <int function>
wide inline V logic(V a, V b, V c) {
    return _mm512_ternarylogic_epi32(a, b, c, function);
}
wide inline Bits lane_0(V x) { return static_cast<Bits>(_mm_cvtsi128_si32(_mm512_castsi512_si128(x))); }

// In a band word, triad k of row r starts at bit 9r + 3k; in a digit's
// columns (columns_of, band by band), column 3s + j of band b is bit
// 9b + 3s + j. Both hold 3x3 matrices with rows 9 bits apart: one per word
// with columns 3 bits apart, or one per stack with columns 1 bit apart.
constexpr Bits triad_starts = 0x1249249;
constexpr Bits triad_0 = 0x40201, triad_1 = triad_0 << 3, triad_2 = triad_0 << 6;
constexpr Bits column_0 = triad_starts, column_1 = column_0 << 1, column_2 = column_0 << 2;
constexpr Bits low_eight = 0xff * triad_0, ninth = 0x100 * triad_0;

// A matrix's entries with both entries of one of the two diagonals of their
// minor (the other rows and columns), given the matrix with its columns
// turned by one and by two: an entry some permutation inside it uses has
// one of them.
struct Minors {
    V diagonal, other;
};
wide inline Minors minors(V m, V turned_1, V turned_2) {
    // Rows turned by one and by two, wrapping past the third; the bits
    // pushed above the matrix fall away in the AND with it.
    const V r1c1 = _mm512_or_si512(shr(turned_1, 9), shl(turned_1, 18));
    const V r2c2 = _mm512_or_si512(shr(turned_2, 18), shl(turned_2, 9));
    const V r1c2 = _mm512_or_si512(shr(turned_2, 9), shl(turned_2, 18));
    const V r2c1 = _mm512_or_si512(shr(turned_1, 18), shl(turned_1, 9));
    return {logic<and3>(m, r1c1, r2c2), logic<and3>(m, r1c2, r2c1)};
}

// Matrices of the band words' triads (bits 9r + 3k), or of a digit's
// columns, with their columns turned by one and by two.
struct Triads {
    V matrix, turned_1, turned_2;
};
wide inline Triads triads(V t) {
    return {t, logic<and_or>(shr(t, 3), splat(triad_0 | triad_1), _mm512_and_si512(shl(t, 6), splat(triad_2))),
            logic<and_or>(shr(t, 6), splat(triad_0), _mm512_and_si512(shl(t, 3), splat(triad_1 | triad_2)))};
}
wide inline Triads stacks(V columns) {
    const V c = columns;
    return {c, logic<and_or>(shr(c, 1), splat(column_0 | column_1), _mm512_and_si512(shl(c, 2), splat(column_2))),
            logic<and_or>(shr(c, 2), splat(column_0), _mm512_and_si512(shl(c, 1), splat(column_1 | column_2)))};
}
wide inline V usable(const Triads& t) {
    const Minors m = minors(t.matrix, t.turned_1, t.turned_2);
    return _mm512_or_si512(m.diagonal, m.other);
}

wide inline V triad_matrices(V w) { return _mm512_and_si512(logic<or3>(w, shr(w, 1), shr(w, 2)), splat(triad_starts)); }

// A band's words narrowed by the permutations of their triads.
wide inline V narrow_band(V w) {
    const V u = usable(triads(triad_matrices(w)));
    return _mm512_and_si512(w, logic<or3>(u, shl(u, 1), shl(u, 2)));
}

wide inline V columns_of(V w) { return _mm512_and_si512(logic<or3>(w, shr(w, 9), shr(w, 18)), splat(row_bits)); }
wide inline V cells_in_columns(V columns) { return logic<or3>(columns, shl(columns, 9), shl(columns, 18)); }

// The cells alone in their rows, of words whose every row holds one (as
// single_rows in band_bits.h, lane by lane).
wide inline V single_rows(V w) {
    const V rest = _mm512_and_si512(w, _mm512_sub_epi32(w, splat(triad_0)));
    const V sum = _mm512_add_epi32(_mm512_and_si512(rest, splat(low_eight)), splat(low_eight));
    const V crowded = _mm512_and_si512(_mm512_or_si512(sum, rest), splat(ninth));
    return _mm512_andnot_si512(_mm512_sub_epi32(shl(crowded, 1), shr(crowded, 8)), w);
}

// Over the lanes: where one holds a bit, and where two or more do, in every
// lane, by exchanging halves, quarters, pairs and neighbours.
struct Crowding {
    V any, two;
};
wide inline V exchanged(V x, int step) {
    switch (step) {
    case 0: return _mm512_shuffle_i64x2(x, x, 0x4e);
    case 1: return _mm512_shuffle_i64x2(x, x, 0xb1);
    case 2: return _mm512_shuffle_epi32(x, _MM_PERM_BADC);
    default: return _mm512_shuffle_epi32(x, _MM_PERM_CDAB);
    }
}
wide inline Crowding crowding(V x) {
    V any = x, two = _mm512_setzero_si512();
    for (int step = 0; step < 4; ++step) {
        const V other_any = exchanged(any, step), other_two = exchanged(two, step);
        two = logic<or3>(two, other_two, _mm512_and_si512(any, other_any));
        any = _mm512_or_si512(any, other_any);
    }
    return {any, two};
}

// At a fixpoint every entry of a digit's matrices lies on a permutation
// inside them, and then the number of entries tells the number of
// permutations: 3, 5 or 6, 7, 8 and 9 entries hold 1, 2, 3, 4 and 6.
wide inline V permutations_of(V entries) {
    return _mm512_permutexvar_epi32(entries, _mm512_setr_epi32(0, 0, 0, 1, 0, 2, 2, 3, 4, 6, 0, 0, 0, 0, 0, 0));
}
// How many entries 3x3 matrices hold, given each row's count at bits 9r and
// 9r + 1.
wide inline V entries_of_rows(V rows) {
    const V counted = _mm512_and_si512(rows, splat(3 * triad_0));
    return _mm512_and_si512(_mm512_add_epi32(_mm512_add_epi32(counted, shr(counted, 9)), shr(counted, 18)), splat(0xf));
}
// The entries of the triad matrices: a row's three slots, 3 bits apart, add
// up at its first.
wide inline V triad_entries(V t) { return entries_of_rows(_mm512_add_epi32(_mm512_add_epi32(t, shr(t, 3)), shr(t, 6))); }
// The entries of the stacks' matrices, stack s's row counts at bits
// 9b + 3s, from a digit's columns.
wide inline V column_groups(V columns) {
    const V c0 = splat(column_0);
    return _mm512_add_epi32(_mm512_add_epi32(_mm512_and_si512(columns, c0), _mm512_and_si512(shr(columns, 1), c0)),
                            _mm512_and_si512(shr(columns, 2), c0));
}

// The triad count of triad_count.h on the registers, the three bands at
// once. Band b's row triads go to bits 9r + 3k + b of one register (its
// triad matrix shifted by b), the digits' columns, band by band as
// digit_columns has them, make another: in both a triad's count is a bit's
// count over the digit lanes, and the groups of three bits whose lone bit
// the count takes (a row's triads, a stack's columns in a band) are
// `step` apart from the bits in `bases`.
template <int step>
wide inline V lone_bits(V x, Bits bases) {
    const V second = shr(x, step), third = shr(x, 2 * step);
    const V single = logic<and_not_and>(logic<or3>(x, second, third), logic<majority>(x, second, third), splat(bases));
    return _mm512_and_si512(x, logic<or3>(single, shl(single, step), shl(single, 2 * step)));
}
constexpr Bits row_bases = 0x1c0e07, stack_bases = triad_starts;

// Over the lanes, the bits held by one lane or more, two or more, three or
// more and four or more, in every lane: the counts of two lanes added, then
// of the neighbours of exchanged halves, quarters and pairs.
struct LaneCount {
    V one, two, three, four;
};
wide inline LaneCount added(const LaneCount& a, const LaneCount& b) {
    return {_mm512_or_si512(a.one, b.one), logic<or3>(a.two, b.two, _mm512_and_si512(a.one, b.one)),
            logic<or3>(a.three, b.three, logic<and_or>(a.two, b.one, _mm512_and_si512(a.one, b.two))),
            logic<or3>(logic<and_or>(a.three, b.one, a.four), logic<and_or>(a.two, b.two, b.four),
                       _mm512_and_si512(a.one, b.three))};
}
wide inline LaneCount lane_count(V x) {
    const V none = _mm512_setzero_si512();
    LaneCount c{x, none, none, none};
    for (int step = 0; step < 4; ++step) {
        c = added(c, {exchanged(c.one, step), exchanged(c.two, step), exchanged(c.three, step),
                      exchanged(c.four, step)});
    }
    return c;
}

// A digit that may stand in a triad that three others must fill does not:
// `w` loses those cells, and `lost` gets bit b for each band that lost one.
// False when more than three digits must stand in a triad.
wide inline bool fill_triads(V (&w)[3], unsigned& lost) {
    const V rows = logic<or3>(triad_matrices(w[0]), shl(triad_matrices(w[1]), 1), shl(triad_matrices(w[2]), 2));
    const V columns = logic<or3>(columns_of(w[0]), shl(columns_of(w[1]), 9), shl(columns_of(w[2]), 18));
    const V lone_rows = lone_bits<3>(rows, row_bases), lone_columns = lone_bits<1>(columns, stack_bases);
    const LaneCount in_rows = lane_count(lone_rows), in_columns = lane_count(lone_columns);
    const V too_many = _mm512_or_si512(in_rows.four, in_columns.four);
    if (lane_0(too_many) != 0) return false;
    if (lane_0(_mm512_or_si512(in_rows.three, in_columns.three)) == 0) return true;
    const V rows_gone = logic<and_not_and>(rows, lone_rows, in_rows.three);
    const V columns_gone = logic<and_not_and>(columns, lone_columns, in_columns.three);
    for (int b = 0; b < 3; ++b) {
        const V triads = _mm512_and_si512(shr(rows_gone, b), splat(triad_starts));
        const V gone = _mm512_or_si512(logic<or3>(triads, shl(triads, 1), shl(triads, 2)),
                                       cells_in_columns(_mm512_and_si512(shr(columns_gone, 9 * b), splat(row_bits))));
        const V cut = _mm512_andnot_si512(gone, w[b]);
        lost |= unsigned{_mm512_cmpneq_epi32_mask(cut, w[b]) != 0} << b;
        w[b] = cut;
    }
    return true;
}

// One node of the search, as in scalar_search.cpp, with each band's words in
// a 64-byte row.
struct alignas(64) WideBoard {
    WideBoard() = default;
    // Copied a register at a time, as propagate loads it: a wide load of
    // data still on its way in narrower stores waits for them all.
    wide WideBoard(const WideBoard& other) {
        auto* to = reinterpret_cast<char*>(this);
        const auto* from = reinterpret_cast<const char*>(&other);
        for (int k = 0; k < 5; ++k) _mm512_store_si512(to + 64 * k, _mm512_load_si512(from + 64 * k));
    }
    WideBoard& operator=(const WideBoard&) = delete;

    std::array<std::array<Bits, 16>, 3> cand{};
    // Each digit's columns (band by band) when its stacks were last
    // narrowed; 0 before the first time.
    std::array<Bits, 16> columns{};
    std::array<Bits, 3> unsolved{};

    bool solved() const { return (unsolved[0] | unsolved[1] | unsolved[2]) == 0; }
    int open_cells() const { return count(unsolved[0]) + count(unsolved[1]) + count(unsolved[2]); }
    Bits& word(int d, int b) { return cand[b][d]; }
    Bits word(int d, int b) const { return cand[b][d]; }
};
static_assert(sizeof(WideBoard) == 5 * 64);

class WideMoves {
public:
    using Board = WideBoard;

    void start(Board& board, const GridWords& words) {
        for (int b = 0; b < 3; ++b) {
            for (int d = 0; d < 9; ++d) board.word(d, b) = words[b][d];
        }
        board.unsolved.fill(band_bits);
        changed = 7;
    }
    wide bool propagate(Board& board);
    bool solved(const Board& board) const { return board.solved(); }
    wide Guess choose(const Board& board, DigitOrder order) const;
    // The cut waits for propagate, which makes it in the registers it
    // loads: a word stored alone just before its band's register is loaded
    // would hold up that load until the store is done.
    void keep_only(Board&, int area, int d, Bits entries) {
        kept_digit = d;
        for (int b = 0; b < 3; ++b) {
            if (area >= 3 || b == area) {
                changed |= 1u << b;
                kept[b] = kept_cells(area, b, entries);
            }
        }
    }
    GridWords words(const Board& board) const {
        GridWords words;
        for (int b = 0; b < 3; ++b) {
            for (int d = 0; d < 9; ++d) words[b][d] = board.word(d, b);
        }
        return words;
    }

private:
    // The bands whose words changed since the board was last propagated,
    // band b as bit b.
    unsigned changed = 0;
    // The cells digit `kept_digit` keeps in each band, from keep_only: all
    // of them where it made no cut.
    int kept_digit = 0;
    std::array<Bits, 3> kept{~Bits{0}, ~Bits{0}, ~Bits{0}};
};

wide bool WideMoves::propagate(Board& board) {
    V w[3], columns[3];
    for (int b = 0; b < 3; ++b) {
        const V loaded = _mm512_load_si512(board.cand[b].data());
        w[b] = _mm512_mask_and_epi32(loaded, static_cast<__mmask16>(1u << kept_digit), loaded, splat(kept[b]));
        kept[b] = ~Bits{0};
        columns[b] = shl(columns_of(w[b]), 9 * b);
    }
    V last_columns = _mm512_load_si512(board.columns.data());
    // Bands to narrow; bands whose row singles may not be placed yet; bands
    // whose cells may have become naked singles: each since it last changed.
    unsigned bands = changed, unplaced = changed, unchecked = changed;
    const auto touch = [&](unsigned touched) {
        bands |= touched;
        unplaced |= touched;
        unchecked |= touched;
    };
    changed = 0;
    bool counted = false;
    for (;;) {
        for (;;) {
            for (;;) {
                for (int b = 0; b < 3; ++b) {
                    if ((bands >> b & 1) == 0) continue;
                    w[b] = narrow_band(w[b]);
                    if (_mm512_mask_testn_epi32_mask(digit_lanes, w[b], w[b]) != 0) return false;
                    columns[b] = shl(columns_of(w[b]), 9 * b);
                }
                bands = 0;
                // Narrowed columns narrow no further.
                const V all_columns = logic<or3>(columns[0], columns[1], columns[2]);
                if (_mm512_cmpneq_epi32_mask(all_columns, last_columns) == 0) break;
                const V kept = usable(stacks(all_columns));
                last_columns = kept;
                if (_mm512_cmpneq_epi32_mask(kept, all_columns) == 0) break;
                unsigned narrowed = 0;
                for (int b = 0; b < 3; ++b) {
                    const V cut = _mm512_and_si512(w[b], cells_in_columns(_mm512_and_si512(shr(kept, 9 * b), splat(row_bits))));
                    narrowed |= unsigned{_mm512_cmpneq_epi32_mask(cut, w[b]) != 0} << b;
                    w[b] = cut;
                }
                if (narrowed == 0) break;
                touch(narrowed);
            }
            // Each digit placed where its cell is alone in its row: the
            // other digits lose the cell, and two digits in one cell is a
            // contradiction.
            for (int b = 0; b < 3; ++b) {
                if ((unplaced >> b & 1) == 0) continue;
                const V placed = _mm512_maskz_and_epi32(digit_lanes, single_rows(w[b]), splat(board.unsolved[b]));
                if (_mm512_test_epi32_mask(placed, placed) == 0) continue;
                const Crowding c = crowding(placed);
                if (lane_0(c.two) != 0) return false;
                const V cleared = logic<keep_own_placed>(w[b], c.any, placed);
                board.unsolved[b] &= ~lane_0(c.any);
                if (_mm512_cmpneq_epi32_mask(cleared, w[b]) != 0) bands |= 1u << b, unchecked |= 1u << b;
                w[b] = cleared;
            }
            unplaced = bands;
            if (bands == 0) break;
        }
        if (board.solved()) break;
        // The naked singles: each its row's only cell of its digit.
        for (int b = 0; b < 3; ++b) {
            if ((unchecked >> b & 1) == 0) continue;
            const Crowding c = crowding(w[b]);
            const Bits open = board.unsolved[b];
            if ((open & ~lane_0(c.any)) != 0) return false;
            const Bits singles = open & ~lane_0(c.two);
            if (singles == 0) continue;
            const V cells = _mm512_and_si512(w[b], splat(singles));
            const V sum = _mm512_add_epi32(_mm512_and_si512(cells, splat(low_eight)), splat(low_eight));
            const V lowest = shr(_mm512_and_si512(_mm512_or_si512(sum, cells), splat(ninth)), 8);
            // Two in a row: one takes the other's only digit.
            if (_mm512_test_epi32_mask(cells, _mm512_sub_epi32(cells, lowest)) != 0) return false;
            const V rows = _mm512_sub_epi32(shl(lowest, 9), lowest);
            w[b] = _mm512_and_si512(w[b], _mm512_or_si512(_mm512_andnot_si512(rows, splat(~Bits{0})), cells));
            bands |= 1u << b;
        }
        unchecked = 0;
        if (bands != 0) {
            touch(bands);
            continue;
        }
        if (counted || board.open_cells() < triad_count_from) break;
        counted = true;
        unsigned lost = 0;
        if (!fill_triads(w, lost)) return false;
        if (lost == 0) break;
        touch(lost);
    }
    for (int b = 0; b < 3; ++b) _mm512_store_si512(board.cand[b].data(), w[b]);
    _mm512_store_si512(board.columns.data(), last_columns);
    return true;
}

// As the scalar search chooses, from the permutation counts of every digit
// taken at once.
wide Guess WideMoves::choose(const Board& board, DigitOrder order) const {
    V counts[6];
    V all_columns = _mm512_setzero_si512();
    for (int b = 0; b < 3; ++b) {
        const V w = _mm512_load_si512(board.cand[b].data());
        all_columns = _mm512_or_si512(all_columns, shl(columns_of(w), 9 * b));
        counts[b] = permutations_of(triad_entries(triad_matrices(w)));
    }
    const V groups = column_groups(all_columns);
    for (int st = 0; st < 3; ++st) counts[3 + st] = permutations_of(entries_of_rows(shr(groups, 3 * st)));
    // Totals over the digits, a byte per area: at most 6 permutations a digit.
    const V bands_packed = logic<or3>(counts[0], shl(counts[1], 8), shl(counts[2], 16));
    const V stacks_packed = logic<or3>(counts[3], shl(counts[4], 8), shl(counts[5], 16));
    const auto band_totals = static_cast<Bits>(_mm512_reduce_add_epi32(bands_packed));
    const auto stack_totals = static_cast<Bits>(_mm512_reduce_add_epi32(stacks_packed));
    // The fewest in all, then the first: the least of total * 8 + area, and
    // in that area of count * 16 + digit (or of 7 - count), among those with a choice left.
    // Without a branch to mispredict, in the loop and after it.
    Bits best_area_key = ~Bits{0};
    for (int area = 0; area < 6; ++area) {
        const Bits total = ((area < 3 ? band_totals : stack_totals) >> (8 * (area % 3))) & 0xff;
        const Bits key = total > 9 ? total << 3 | static_cast<Bits>(area) : ~Bits{0};
        best_area_key = std::min(best_area_key, key);
    }
    const int best_area = best_area_key == ~Bits{0} ? 0 : static_cast<int>(best_area_key & 7);
    const V count = counts[best_area];
    // The most first is the fewest of 7 - count.
    const V ordered = order == DigitOrder::most_first ? _mm512_sub_epi32(splat(7), count) : count;
    const V keys = _mm512_or_si512(shl(ordered, 4), _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
    const __mmask16 open = _mm512_mask_cmpgt_epu32_mask(digit_lanes, count, splat(1));
    const Bits best_key = static_cast<Bits>(_mm512_mask_reduce_min_epu32(open, keys));
    const int best_d = open == 0 ? 0 : static_cast<int>(best_key & 15);
    const Bits band_matrix = triads_of(board.word(best_d, best_area % 3));
    const Bits columns = digit_columns({board.word(best_d, 0), board.word(best_d, 1), board.word(best_d, 2)});
    const Bits stack = stack_matrix(columns, best_area % 3);
    return {best_area, best_d, best_area < 3 ? band_matrix : stack};
}

#undef wide

}  // namespace

bool wide_search_runs() { return __builtin_cpu_supports("avx512f"); }

ExactResult wide_search(const Grid& puzzle, const Grid* avoid) { return SearchTree<WideMoves>().run(puzzle, avoid); }

}  // namespace kelno::exact

#else

#include "solver/exact/scalar_search.h"

namespace kelno::exact {

bool wide_search_runs() { return false; }

ExactResult wide_search(const Grid& puzzle, const Grid* avoid) { return scalar_search(puzzle, avoid); }

}  // namespace kelno::exact

#endif
