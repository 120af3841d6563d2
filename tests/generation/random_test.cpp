/*
 * Draws 10000 numbers from two equally seeded generators in lockstep: each must lie in [0, 1),
 * where 1 itself is excluded, both must agree, and the extremes must near both ends.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "generation/random.h"

namespace kelno {
namespace {

TEST(RandomReal, StaysInTheUnitIntervalAndRepeatsWithTheSeed) {
    Random first;
    Random second;
    first.seed(4711);
    second.seed(4711);
    double low = 1;
    double high = 0;
    for (int i = 0; i < 10000; ++i) {
        const double r = first.real();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ASSERT_EQ(r, second.real());
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_LT(low, 0.01);
    EXPECT_GT(high, 0.99);
}

}  // namespace
}  // namespace kelno
