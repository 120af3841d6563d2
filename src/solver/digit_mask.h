// Digit sets as bit masks, shared by the engine, the fast core and the exact
// search: bit d for digit d (1..9), bit 0 for no digit.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "solver/grid_types.h"

namespace kelno {

using Mask = std::uint16_t;

constexpr Mask bit(int i) { return static_cast<Mask>(1u << i); }

inline constexpr Mask all_digits = 0x3fe;

// Masks use bits 0..9 only. A table, because without a popcount instruction
// in the target std::popcount becomes a library call.
inline constexpr std::array<std::uint8_t, 1024> bit_counts = [] {
    std::array<std::uint8_t, 1024> counts{};
    for (unsigned m = 0; m < 1024; ++m) counts[m] = static_cast<std::uint8_t>(std::popcount(m));
    return counts;
}();

constexpr int count_of(Mask m) { return bit_counts[m]; }

// The flags of a cell mask as a row of cand, digit d at entry d (entry 0,
// the placed digit, left 0).
inline constexpr std::array<std::array<Int, 10>, 1024> flags_of = [] {
    std::array<std::array<Int, 10>, 1024> table{};
    for (unsigned m = 0; m < 1024; ++m) {
        for (int d = 1; d <= 9; ++d) table[m][d] = static_cast<Int>((m >> d) & 1);
    }
    return table;
}();

// The digits met in a run of masks, and those met more than once.
struct SeenDigits {
    Mask once = 0;
    Mask twice = 0;

    void add(Mask m) {
        twice = static_cast<Mask>(twice | (once & m));
        once = static_cast<Mask>(once | m);
    }
};

}  // namespace kelno
