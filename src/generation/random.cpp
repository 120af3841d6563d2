#include "generation/random.h"

namespace kelno {

namespace {

// splitmix64's finaliser: every bit of the input reaches every bit of the
// result, so times a nanosecond apart give unrelated seeds.
std::uint64_t mixed(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15u;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9u;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBu;
    return value ^ (value >> 31);
}

}  // namespace

void Random::seed_64(std::uint64_t seed) {
    std::seed_seq words{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    engine_.seed(words);
}

void Random::seed_from_clock(std::uint64_t nanoseconds_since_epoch) {
    const std::uint64_t bits = mixed(nanoseconds_since_epoch);
    seed(static_cast<unsigned>(bits ^ (bits >> 32)));
}

}  // namespace kelno
