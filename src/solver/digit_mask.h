// Digit sets as bit masks, shared by the engine, the fast core and the exact
// search: bit d for digit d (1..9), bit 0 for no digit.
#pragma once

#include <cstdint>

namespace kelno {

using Mask = std::uint16_t;

constexpr Mask bit(int i) { return static_cast<Mask>(1u << i); }

inline constexpr Mask all_digits = 0x3fe;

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
