/*
 * Checks which cells belong together under each of the symmetries 0 to 9, and the menu where one
 * is picked. walked_orbit turns a walk into a list that keeps order and repeats, and the orbit
 * tests compare it with literal cells, with orbit_of and with walks from the other cells of the
 * same orbit. The same walks then lay out clues whose symmetry must be recognised again. The menu
 * tests feed keys to a fresh Lab and read back the answer and the screen rows.
 */
#include <gtest/gtest.h>

#include <set>

#include "generation/orbit.h"
#include "generation/symmetry_menu.h"
#include "generation_fixture.h"
#include "screens/symmetry_screen.h"

namespace kelno::test {
namespace {

// The cells walk_orbit hands on, with the last one flagged once, at the end.
std::vector<Cell> walked_orbit(int symmetry, int x, int y) {
    std::vector<Cell> cells;
    int lasts = 0;
    walk_orbit(symmetry, x, y, [&](int ix, int iy, bool last) {
        // Checked before the flag is added, so an image that follows the flagged one fails here;
        // the count after the walk catches one that never flags its last image.
        EXPECT_EQ(lasts, 0) << "an image after the last";
        lasts += last;
        cells.emplace_back(ix, iy);
    });
    EXPECT_EQ(lasts, 1);
    return cells;
}

struct OrbitCase {
    int symmetry;
    Cell cell;
    std::vector<Cell> orbit;
};

TEST(Symmetry, OrbitsWalkTheirImagesInTableOrder) {
    // Lists are compared whole, so order and repeats count. The corner (0, 0) under symmetry 1
    // still gives eight images, each corner twice, because it lies on a diagonal. The starting
    // cell need not come first: under 9, (2, 3) gives its mirror (2, 5) and then itself.
    const OrbitCase cases[] = {
        {0, {3, 7}, {{3, 7}}},
        {1, {0, 0}, {{0, 0}, {0, 8}, {8, 8}, {0, 0}, {8, 0}, {8, 8}, {0, 8}, {8, 0}}},
        {3, {2, 0}, {{0, 2}, {6, 8}, {8, 6}, {2, 0}}},
        {2, {1, 0}, {{1, 0}, {8, 1}, {7, 8}, {0, 7}}},
        {5, {2, 3}, {{2, 3}, {6, 3}}},
        {9, {2, 3}, {{2, 5}, {2, 3}}},
        {4, {1, 2}, {{1, 6}, {1, 2}, {7, 6}, {7, 2}}},
        {6, {1, 2}, {{1, 2}, {7, 6}}},
        {7, {1, 2}, {{6, 7}, {1, 2}}},
        {8, {1, 2}, {{2, 1}, {1, 2}}},
    };
    for (const OrbitCase& c : cases) {
        EXPECT_EQ(walked_orbit(c.symmetry, c.cell.first, c.cell.second), c.orbit)
            << "symmetry " << c.symmetry;
    }
}

TEST(Symmetry, CentreCellIsItsOwnImageUnderEverySymmetry) {
    for (int symmetry = 0; symmetry <= 9; ++symmetry) {
        for (Cell cell : walked_orbit(symmetry, 4, 4)) EXPECT_EQ(cell, Cell(4, 4)) << symmetry;
    }
}

// Each image set must be a group: then the orbits split the grid, every
// cell of an orbit has the same orbit, and filling an orbit never spills.
TEST(Symmetry, OrbitsMatchTheImageFormulasAndSplitTheGrid) {
    for (int symmetry = 0; symmetry <= 9; ++symmetry) {
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                const auto orbit = walked_orbit(symmetry, x, y);
                ASSERT_EQ(orbit, orbit_of(symmetry, x, y)) << symmetry << " " << x << "," << y;
                const std::set<Cell> cells(orbit.begin(), orbit.end());
                // Compared as sets, because another starting cell gives the same cells in another
                // order: under 9, (2, 3) walks (2, 5), (2, 3), while (2, 5) walks them the other
                // way round.
                for (auto [ix, iy] : cells) {
                    const auto image_orbit = walked_orbit(symmetry, ix, iy);
                    EXPECT_EQ(std::set<Cell>(image_orbit.begin(), image_orbit.end()), cells)
                        << "symmetry " << symmetry << " from " << x << "," << y;
                }
            }
        }
    }
}

TEST(Symmetry, CellImageAppliesTheImageOfTheWalk) {
    const struct {
        int symmetry;
        int number;
        Cell image;
    } cases[] = {{1, 5, {6, 1}}, {1, 4, {1, 2}}, {1, 1, {2, 1}}, {3, 2, {7, 6}}, {3, 3, {6, 7}}, {9, 2, {1, 6}}};
    for (const auto& c : cases) {
        // Under symmetries 1 and 3 the number is the image's place in the walk, counted from 1.
        // Under 9, number 2 is the mirrored cell (1, 6), which the walk hands on first.
        const OrbitCell image = cell_image(c.symmetry, c.number, 1, 2);
        EXPECT_EQ(Cell(image.x, image.y), c.image) << c.symmetry << " image " << c.number;
    }
}

// The orbit of a cell that no map but the identity keeps is kept by the
// maps of its symmetry and no others: its clues have exactly that symmetry.
// Ones of several orbits may have less; none, or every cell, the full one.
TEST(Symmetry, TheCluesOfAnOrbitHaveItsSymmetry) {
    for (int symmetry = 0; symmetry <= 9; ++symmetry) {
        Grid clues{};
        for (const Cell& c : walked_orbit(symmetry, 0, 1)) clues[c.first][c.second] = 5;
        EXPECT_EQ(symmetry_of_clues(clues), symmetry);
        // (2, 0), like (0, 1), lies on no diagonal and no middle line, so its orbit adds no
        // symmetry and takes none away.
        for (const Cell& c : walked_orbit(symmetry, 2, 0)) clues[c.first][c.second] = 7;
        EXPECT_EQ(symmetry_of_clues(clues), symmetry) << "two orbits of " << symmetry;
    }
    Grid clues{};
    EXPECT_EQ(symmetry_of_clues(clues), 1);
    // Clues at (0, 1) and (8, 1) beside (3, 8) and (3, 0): the mirror of 5 sends (3, 0) to the
    // empty (5, 0), that of 9 sends (0, 1) to the empty (0, 7), and no other map fits.
    for (const Cell& c : walked_orbit(5, 0, 1)) clues[c.first][c.second] = 1;
    for (const Cell& c : walked_orbit(9, 3, 0)) clues[c.first][c.second] = 2;
    EXPECT_EQ(symmetry_of_clues(clues), 0) << "an orbit of 5 beside one of 9";
    for (auto& column : clues)
        for (Int& cell : column) cell = 3;
    EXPECT_EQ(symmetry_of_clues(clues), 1);
}

TEST(SymmetryMenu, ShowsTheTenLinesAndThePatternChoice) {
    Lab lab;
    // The capital S is read and passed over, so the 7 is the answer and no key is left.
    lab.keys("S7");
    EXPECT_EQ(choose_symmetry(lab.bench.console, true), "7");
    EXPECT_FALSE(lab.platform.keys_left());
    const char* lines[] = {"choose symmetry:",
                           "",
                           "press:",
                           "0 for no symmetry",
                           "1 for full symmetry",
                           "2 for quarter turn symmetry",
                           "3 for symmetry in both diagonals",
                           "4 for horizontal and vertical symmetry",
                           "5 for vertical symmetry",
                           "6 for half turn symmetry",
                           "7 for major diagonal symmetry",
                           "8 for minor diagonal symmetry",
                           "9 for horizontal symmetry",
                           "",
                           "or press s to use the current pattern"};
    for (int r = 1; r <= 15; ++r) {
        std::string expected = lines[r - 1];
        expected.resize(40, ' ');
        EXPECT_EQ(lab.row(r), expected) << "row " << r;
    }
}

TEST(SymmetryMenu, AcceptsTheDigitsAndSmallS) {
    for (const std::string key : {"0", "5", "9", "s"}) {
        Lab lab;
        lab.platform.push_key("\x1b[A");
        // The arrow key, "a" and "S" must all be passed over before the accepted key; the final
        // "1" shows that the menu returns at once instead of reading on.
        lab.keys("aS" + key + "1");
        EXPECT_EQ(choose_symmetry(lab.bench.console, true), key);
        EXPECT_TRUE(lab.platform.keys_left()) << "the key after the accepted one stays unread";
    }
}

TEST(SymmetryMenu, RedundantClueSearchOffersNoPatternChoice) {
    Lab lab;
    // Without the pattern choice "s" is ignored like a wrong key, and row 15, which otherwise
    // offers it, stays blank.
    lab.keys("s3");
    EXPECT_EQ(choose_symmetry(lab.bench.console, false), "3");
    EXPECT_EQ(lab.row(15), std::string(40, ' '));
}

}  // namespace
}  // namespace kelno::test
