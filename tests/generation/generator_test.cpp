#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "generation/generator.h"
#include "generation_fixture.h"
#include "screens/generate_screen.h"

namespace kelno::test {
namespace {

constexpr char escape = 27;

// The generator as the menu calls it on a fresh start (the first grid
// without symmetry), with the seed the menu's test gets.
Generated generated(Level level, unsigned seed, Symmetry first_grid = 0,
                    std::optional<Symmetry> every_attempt = std::nullopt) {
    Lab lab(seed);
    GenerationState& state = lab.bench.generation;
    return generate(lab.bench.engine, state.random, state.memory.removal_memory, level, first_grid, every_attempt);
}

// What the menu's generator shows and leaves.
struct MenuRun {
    Grid puzzle;
    Symmetry symmetry;
    std::string progress_row;
    std::vector<Grid> solved;
};

MenuRun generate_in_menu(const std::string& keys, unsigned seed, Symmetry left_before = 0) {
    Lab lab(seed);
    lab.bench.generation.symmetry = left_before;
    lab.keys(keys + escape);
    generate_puzzle(lab.bench.console, lab.bench.engine, lab.bench.generation);
    EXPECT_FALSE(lab.platform.keys_left());
    EXPECT_EQ(lab.bench.engine.key, std::string(1, escape));
    return {lab.bench.engine.puzzle, lab.bench.generation.symmetry, lab.platform.first_row_at_solve,
            lab.platform.solved};
}

void expect_sound(const Generated& g, int level) {
    EXPECT_GE(g.symmetry, 1);
    EXPECT_LE(g.symmetry, 7);
    EXPECT_TRUE(symmetric_under(g.puzzle, g.symmetry));
    Grid found{};
    // The limit of 2 is enough to tell a unique solution from several. A failed assertion leaves
    // only this helper, so the calling test goes on with its next seed.
    ASSERT_EQ(count_solutions(g.puzzle, 2, &found), 1);
    EXPECT_EQ(found, g.solution);
    EXPECT_TRUE(completed_at(g.puzzle, level));
    // Level 0 is the lowest, so there is no level below it that has to fail.
    if (level > 0) {
        EXPECT_FALSE(completed_at(g.puzzle, level - 1));
    }
}

std::string progress_line(long attempts) {
    std::string line = "creating puzzle" + std::string(static_cast<std::size_t>(attempts / 5), '.');
    line.resize(40, ' ');
    return line;
}

TEST(Generator, EachDifficultyIsCompletedAtItsLevelAndNotBelow) {
    for (const Level level : {Level::easy, Level::moderate, Level::hard}) {
        for (unsigned seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << "level " << static_cast<int>(level) << " seed " << seed);
            const Generated g = generated(level, seed);
            expect_sound(g, static_cast<int>(level));
            EXPECT_EQ(g.level, static_cast<Int>(level));
            EXPECT_GE(g.attempts, 1);
        }
    }
}

// Easy needs nothing that singles cannot do, so its first attempt always
// passes; a lucky dip takes whatever level its first attempt needs.
TEST(Generator, EasyAndLuckyDipAcceptTheirFirstAttempt) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const Generated easy = generated(Level::easy, seed);
        EXPECT_EQ(easy.attempts, 1);
        const Generated dip = generated(Level::lucky_dip, seed);
        EXPECT_EQ(dip.attempts, 1);
        ASSERT_GE(dip.level, 0);
        ASSERT_LE(dip.level, 2);
        expect_sound(dip, dip.level);
    }
}

// The menu's keys 1 to 4 are the four levels; the screen shows a dot after
// every fifth attempt, and the menu keeps the symmetry of the last one.
TEST(Generator, MenuMakesThePuzzleOfItsLevelWithADotEveryFifthAttempt) {
    // With seeds 2 and 3 a hard puzzle takes 14 and 24 attempts.
    const struct {
        char key;
        Level level;
        unsigned seed;
    } cases[] = {{'1', Level::easy, 1}, {'2', Level::moderate, 4}, {'3', Level::hard, 2},
                 {'3', Level::hard, 3}, {'4', Level::lucky_dip, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " seed " << c.seed);
        const Generated g = generated(c.level, c.seed);
        const MenuRun menu = generate_in_menu(std::string(1, c.key), c.seed);
        EXPECT_EQ(menu.puzzle, g.puzzle);
        EXPECT_EQ(menu.symmetry, g.symmetry);
        EXPECT_EQ(menu.progress_row, progress_line(g.attempts));
    }
    EXPECT_GE(generated(Level::hard, 2).attempts, 10);
}

TEST(Generator, DifficultyMenuIgnoresOtherKeys) {
    Lab lab;
    lab.keys(std::string("05a") + escape + "e2" + escape);
    generate_puzzle(lab.bench.console, lab.bench.engine, lab.bench.generation);
    EXPECT_FALSE(lab.platform.keys_left());
    EXPECT_EQ(lab.bench.engine.puzzle, generated(Level::moderate, 1).puzzle);
    ASSERT_GE(lab.platform.screens.size(), 1u);
    EXPECT_EQ(lab.platform.screens.front().first.substr(0, 26), "press 1 for an easy puzzle");
    EXPECT_EQ(lab.platform.screens.front().second.substr(0, 30), "press 2 for a moderate puzzle ");
}

// The clue cells of a puzzle.
std::set<Cell> clue_cells(const Grid& puzzle) {
    std::set<Cell> cells;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (puzzle[x][y] != 0) cells.insert({x, y});
    return cells;
}

// The first grid of a generation walks the orbits of the symmetry the last
// feature left: each image of the first orbit is solved as it is given, so
// the first solves see clues of that orbit only, and the next one a clue
// outside it.
TEST(Generator, FirstGridUsesTheSymmetryLeftBefore) {
    const struct {
        int symmetry;
        std::size_t orbit_size;
    } cases[] = {{0, 1}, {2, 4}, {1, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "symmetry " << c.symmetry);
        const MenuRun menu = generate_in_menu("1", 1, c.symmetry);
        EXPECT_EQ(menu.puzzle, generated(Level::easy, 1, c.symmetry).puzzle);
        const auto& solved = menu.solved;
        ASSERT_GT(solved.size(), c.orbit_size);
        const Cell first = *clue_cells(solved[0]).begin();
        const std::vector<Cell> orbit = orbit_of(c.symmetry, first.first, first.second);
        const std::set<Cell> orbit_cells(orbit.begin(), orbit.end());
        for (std::size_t i = 0; i < c.orbit_size; ++i) {
            const std::set<Cell> clues = clue_cells(solved[i]);
            EXPECT_TRUE(std::includes(orbit_cells.begin(), orbit_cells.end(), clues.begin(), clues.end())) << i;
        }
        const std::set<Cell> next = clue_cells(solved[c.orbit_size]);
        EXPECT_FALSE(std::includes(orbit_cells.begin(), orbit_cells.end(), next.begin(), next.end()));
    }
}

// With a symmetry asked for, every attempt takes it, strong or weak: the
// puzzle has it at each difficulty, even full symmetry at moderate and hard,
// where many grids give no puzzle and are replaced.
TEST(Generator, EveryAttemptTakesTheSymmetryAskedFor) {
    for (const int symmetry : {0, 1, 4, 7, 9}) {
        for (const Level level : {Level::easy, Level::moderate, Level::hard}) {
            const int l = static_cast<int>(level);
            const Generated g = generated(level, static_cast<unsigned>(10 * symmetry + l), symmetry, symmetry);
            const std::string where = "symmetry " + std::to_string(symmetry) + " level " + std::to_string(l);
            EXPECT_EQ(g.symmetry, symmetry) << where;
            EXPECT_TRUE(symmetric_under(g.puzzle, symmetry)) << where;
            EXPECT_EQ(count_solutions(g.puzzle, 2), 1) << where;
            EXPECT_TRUE(completed_at(g.puzzle, l)) << where;
            if (l > 0) {
                EXPECT_FALSE(completed_at(g.puzzle, l - 1)) << where;
            }
        }
    }
}

}  // namespace
}  // namespace kelno::test
