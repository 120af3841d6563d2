#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "platform/headless_platform.h"
#include "shell/seeding.h"

namespace kelno {
namespace {

// A platform whose clock stands at a given nanosecond.
class StoppedClock : public HeadlessPlatform {
public:
    explicit StoppedClock(std::uint64_t now) : now_(now) {}
    std::uint64_t nanoseconds_since_epoch() override { return now_; }

private:
    std::uint64_t now_;
};

std::vector<double> first_draws(Platform& platform) {
    Random random;
    seed_from_clock(random, platform);
    std::vector<double> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(random.real());
    return draws;
}

// Runs started in the same second, even a nanosecond apart, draw
// differently; the same nanosecond draws the same.
TEST(Clock, SeedsDifferWithinTheSameSecond) {
    constexpr std::uint64_t second = 1'798'000'000'000'000'000u;
    StoppedClock at_second(second);
    StoppedClock same(second);
    EXPECT_EQ(first_draws(at_second), first_draws(same));
    std::set<std::vector<double>> seen;
    for (std::uint64_t offset : {0u, 1u, 2u, 1'000u, 1'000'000u, 999'999'999u}) {
        StoppedClock platform(second + offset);
        EXPECT_TRUE(seen.insert(first_draws(platform)).second) << "offset " << offset;
    }
    HeadlessPlatform first;
    HeadlessPlatform second_run;
    EXPECT_NE(first_draws(first), first_draws(second_run)) << "two runs started one after the other";
}

// A fixed seed, as a test writes it, replaces the clock's; anything but
// decimal digits fixes nothing.
TEST(Clock, AFixedSeedTakesDecimalDigitsOnly) {
    StoppedClock fixed(1), same_seed(2), reference(3);
    EXPECT_TRUE(fixed.fix_seed(std::string_view("18446744073709551615")));
    EXPECT_TRUE(same_seed.fix_seed(std::string_view("18446744073709551615")));
    EXPECT_EQ(first_draws(fixed), first_draws(same_seed));
    for (const char* text : {"", "12x", "-1", "18446744073709551616", " 7", "0x10"}) {
        StoppedClock refused(3);
        EXPECT_FALSE(refused.fix_seed(std::string_view(text))) << text;
        EXPECT_EQ(first_draws(refused), first_draws(reference)) << text;
    }
}

}  // namespace
}  // namespace kelno
