// The random numbers the generators draw from. Every draw of a feature goes
// through one of these, passed to it, so a caller decides the sequence: the
// menu seeds it from the clock at start-up, the batch tool gives each puzzle
// a generator of its own.
#pragma once

#include <cstdint>
#include <random>

namespace kelno {

class Random {
public:
    void seed(unsigned seed) { engine_.seed(seed); }
    // Every bit of the seed counts: a batch run of millions of puzzles
    // would meet the same 32-bit seed twice.
    void seed_64(std::uint64_t seed);
    // Runs started within one second, even one microsecond, draw
    // differently: the clock's nanoseconds, mixed so that neighbouring
    // times give unrelated seeds.
    void seed_from_clock(std::uint64_t nanoseconds_since_epoch);
    // 32 random bits over 2^32: exactly representable, always below 1.
    double real() { return static_cast<double>(engine_()) / 4294967296.0; }

private:
    std::mt19937 engine_{0};
};

}  // namespace kelno
