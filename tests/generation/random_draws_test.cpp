// The order of the random draws decides every generated puzzle, so a fill
// draws exactly one number for its chosen cell and one for each image of
// the orbit, even when an image cell has no candidate left.
#include <gtest/gtest.h>

#include "generation/fill_grid.h"
#include "generation_fixture.h"

namespace kelno::test {
namespace {

// How many numbers `random` has drawn since it was seeded with `seed`:
// the position of its next number in a fresh sequence from that seed.
int draws_made(Random& random, unsigned seed) {
    const double next = random.real();
    Random fresh;
    fresh.seed(seed);
    for (int draws = 0; draws < 100000; ++draws)
        if (fresh.real() == next) return draws;
    return -1;
}

TEST(RandomDraws, StageOneDrawsOnceForTheCellAndOncePerImage) {
    constexpr int images_under_full_symmetry = 8;
    int discarded_fills = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        Lab lab(seed);
        const bool complete = fill_grid(lab.bench.engine, lab.bench.generation.random, 1).has_value();
        // In the first stage every image costs one solve.
        const long images = lab.platform.solves;
        ASSERT_EQ(images % images_under_full_symmetry, 0);
        const long orbits = images / images_under_full_symmetry;
        EXPECT_EQ(draws_made(lab.bench.generation.random, seed), orbits + images) << "seed " << seed;
        if (!complete) ++discarded_fills;
    }
    EXPECT_GT(discarded_fills, 0) << "no seed met a contradiction, where images without candidates arise";
}

}  // namespace
}  // namespace kelno::test
