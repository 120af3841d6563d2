// The menu's random numbers start from the clock, or from the seed a test
// fixed on the platform.
#pragma once

#include "generation/random.h"
#include "platform/platform.h"

namespace kelno {

inline void seed_from_clock(Random& random, Platform& platform) {
    if (const auto fixed = platform.fixed_seed())
        random.seed_64(*fixed);
    else
        random.seed_from_clock(platform.nanoseconds_since_epoch());
}

}  // namespace kelno
