#include <gtest/gtest.h>

#include "generation_fixture.h"

namespace kelno::test {
namespace {

constexpr char escape = 27;

struct Generated {
    Grid puzzle;
    Grid solution;
    int symmetry;
    int attempts;
    int target;
    std::string progress_row;
};

Generated generate(char difficulty, unsigned seed, const std::string& ignored = "") {
    Lab lab(seed);
    lab.keys(ignored + difficulty + escape);
    lab.bench.generate_puzzle();
    EXPECT_FALSE(lab.platform.keys_left());
    EXPECT_EQ(lab.bench.key, std::string(1, escape));
    Generated g{lab.bench.puzzle, {}, lab.bench.symmetry, lab.bench.attempt_count, lab.bench.target_level,
                lab.platform.first_row_at_solve};
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) g.solution[x][y] = lab.bench.aux_grid[x][y][0];
    return g;
}

void expect_sound(const Generated& g, int level) {
    EXPECT_GE(g.symmetry, 1);
    EXPECT_LE(g.symmetry, 7);
    EXPECT_TRUE(symmetric_under(g.puzzle, g.symmetry));
    Grid found{};
    ASSERT_EQ(count_solutions(g.puzzle, 2, &found), 1);
    EXPECT_EQ(found, g.solution);
    EXPECT_TRUE(completed_at(g.puzzle, level));
    if (level > 0) {
        EXPECT_FALSE(completed_at(g.puzzle, level - 1));
    }
}

std::string progress_line(int attempts) {
    std::string line = "creating puzzle" + std::string(static_cast<std::size_t>(attempts / 5), '.');
    line.resize(40, ' ');
    return line;
}

TEST(Generator, EachDifficultyIsCompletedAtItsLevelAndNotBelow) {
    const struct {
        char key;
        int level;
    } difficulties[] = {{'1', 0}, {'2', 1}, {'3', 2}};
    for (const auto& difficulty : difficulties) {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << "key " << difficulty.key << " seed " << seed);
            const Generated g = generate(difficulty.key, seed);
            expect_sound(g, difficulty.level);
            EXPECT_EQ(g.target, difficulty.level);
            EXPECT_EQ(g.progress_row, progress_line(g.attempts));
        }
    }
}

// Easy needs nothing that singles cannot do, so its first attempt always
// passes; a lucky dip takes whatever level its first attempt needs.
TEST(Generator, EasyAndLuckyDipAcceptTheirFirstAttempt) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const Generated easy = generate('1', seed);
        EXPECT_EQ(easy.attempts, 1);
        const Generated dip = generate('4', seed);
        EXPECT_EQ(dip.attempts, 1);
        ASSERT_GE(dip.target, 0);
        ASSERT_LE(dip.target, 2);
        expect_sound(dip, dip.target);
    }
}

TEST(Generator, PrintsADotAfterEveryFifthAttempt) {
    // With these seeds a hard puzzle takes 14 and 24 attempts.
    for (unsigned seed : {2u, 3u}) {
        const Generated g = generate('3', seed);
        ASSERT_GE(g.attempts, 10);
        EXPECT_EQ(g.progress_row, progress_line(g.attempts));
    }
}

TEST(Generator, DifficultyMenuIgnoresOtherKeys) {
    Lab lab;
    lab.keys(std::string("05a") + escape + "e2" + escape);
    lab.bench.generate_puzzle();
    EXPECT_FALSE(lab.platform.keys_left());
    EXPECT_EQ(lab.bench.work_string, "2");
    EXPECT_EQ(lab.bench.target_level, 1);
    ASSERT_GE(lab.platform.screens.size(), 1u);
    EXPECT_EQ(lab.platform.screens.front().first.substr(0, 26), "press 1 for an easy puzzle");
    EXPECT_EQ(lab.platform.screens.front().second.substr(0, 30), "press 2 for a moderate puzzle ");
}

// The first grid of a generation walks the orbits of the symmetry the last
// feature left: the first solves then share one orbit's cell.
TEST(Generator, FirstGridUsesTheSymmetryLeftBefore) {
    const struct {
        int symmetry;
        std::size_t orbit_size;
    } cases[] = {{0, 1}, {2, 4}, {1, 8}};
    for (const auto& c : cases) {
        Lab lab;
        lab.bench.symmetry = static_cast<Int>(c.symmetry);
        lab.keys(std::string("1") + escape);
        lab.bench.generate_puzzle();
        const auto& sources = lab.platform.sources;
        ASSERT_GT(sources.size(), c.orbit_size);
        for (std::size_t i = 1; i < c.orbit_size; ++i) EXPECT_EQ(sources[i], sources[0]) << c.symmetry;
        EXPECT_NE(sources[c.orbit_size], sources[0]) << c.symmetry;
    }
}

// With a symmetry asked for, every attempt takes it, strong or weak: the
// puzzle has it at each difficulty, even full symmetry at moderate and hard,
// where many grids give no puzzle and are replaced.
TEST(Generator, EveryAttemptTakesTheSymmetryAskedFor) {
    for (const int symmetry : {0, 1, 4, 7, 9}) {
        for (int level = 0; level <= 2; ++level) {
            Lab lab(static_cast<unsigned>(10 * symmetry + level));
            lab.bench.symmetry = static_cast<Int>(symmetry);
            lab.bench.target_level = static_cast<Int>(level);
            lab.bench.generate_at_target_level(static_cast<Int>(symmetry));
            const std::string where = "symmetry " + std::to_string(symmetry) + " level " + std::to_string(level);
            EXPECT_EQ(lab.bench.symmetry, symmetry) << where;
            EXPECT_TRUE(symmetric_under(lab.bench.puzzle, symmetry)) << where;
            EXPECT_EQ(count_solutions(lab.bench.puzzle, 2), 1) << where;
            EXPECT_TRUE(completed_at(lab.bench.puzzle, level)) << where;
            if (level > 0) {
                EXPECT_FALSE(completed_at(lab.bench.puzzle, level - 1)) << where;
            }
        }
    }
}

}  // namespace
}  // namespace kelno::test
