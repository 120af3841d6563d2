// Sets of cells as 81 bits in two words, for the searches that intersect
// the cells several cells see: each cell's peers and each unit's cells.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "ladder/candidate_grid.h"

namespace kelno::ladder {

// Cell c is bit c % 64 of word c / 64, so cell 70 is bit 6 of the second word. That word uses only
// its low 17 bits, and the others must stay zero for count, next and equality to hold.
class CellBits {
public:
    constexpr void set(int cell) { words_[cell / 64] |= std::uint64_t{1} << (cell % 64); }
    constexpr bool has(int cell) const { return ((words_[cell / 64] >> (cell % 64)) & 1u) != 0; }
    constexpr bool any() const { return (words_[0] | words_[1]) != 0; }
    constexpr CellBits& operator&=(const CellBits& o) {
        words_[0] &= o.words_[0];
        words_[1] &= o.words_[1];
        return *this;
    }
    constexpr CellBits& operator|=(const CellBits& o) {
        words_[0] |= o.words_[0];
        words_[1] |= o.words_[1];
        return *this;
    }
    constexpr CellBits without(const CellBits& o) const {
        CellBits r = *this;
        // The complement sets the unused high bits, but the AND with this set's words clears them
        // again.
        r.words_[0] &= ~o.words_[0];
        r.words_[1] &= ~o.words_[1];
        return r;
    }
    // The lowest member from `from` on, or -1.
    constexpr int next(int from) const {
        for (int w = from / 64; w < 2; ++w) {
            // Only the first word looked at is masked: from 70 drops the bits of cells 64 to 69.
            // Going on with next(c + 1) is fine even after cell 80, as 81 still falls in the
            // second word and finds nothing.
            const std::uint64_t bits = w == from / 64 ? words_[w] & (~std::uint64_t{0} << (from % 64)) : words_[w];
            if (bits != 0) return 64 * w + std::countr_zero(bits);
        }
        return -1;
    }
    // Two members or more, without counting them.
    constexpr bool several() const {
        // x & (x - 1) clears the lowest bit, so it is nonzero only with two bits or more; an empty
        // word gives 0.
        return (words_[0] & (words_[0] - 1)) != 0 || (words_[1] & (words_[1] - 1)) != 0 ||
               (words_[0] != 0 && words_[1] != 0);
    }
    constexpr int count() const { return std::popcount(words_[0]) + std::popcount(words_[1]); }
    friend constexpr bool operator==(const CellBits&, const CellBits&) = default;
    constexpr bool meets(const CellBits& o) const {
        return ((words_[0] & o.words_[0]) | (words_[1] & o.words_[1])) != 0;
    }

private:
    std::array<std::uint64_t, 2> words_{};
};

// No cell is in its own set, so the intersection of several cells' sets holds none of those cells.
inline constexpr std::array<CellBits, cell_count> peer_bits = [] {
    std::array<CellBits, cell_count> all{};
    for (int c = 0; c < cell_count; ++c)
        for (const int p : peers[c]) all[c].set(p);
    return all;
}();

inline constexpr std::array<CellBits, unit_count> unit_bits = [] {
    std::array<CellBits, unit_count> all{};
    for (int u = 0; u < unit_count; ++u)
        for (const int c : unit_cells[u]) all[u].set(c);
    return all;
}();

// The cells where d is a candidate.
inline CellBits digit_cells(const CandidateGrid& grid, int d) {
    CellBits cells;
    // The nine columns cover each cell exactly once, so one kind of unit is enough.
    for (int u = unit_number(column_unit, 0); u < unit_number(column_unit, 9); ++u)
        for (const int p : bits_of(grid.positions(u, d))) cells.set(unit_cells[u][p]);
    return cells;
}

}  // namespace kelno::ladder
