// The two orders in which a box is walked. They differ on purpose: the unit
// scans go down a box's columns with boxes numbered down the stacks, the
// subset searches read a box row by row.
#include <gtest/gtest.h>

#include "solver/unit_geometry.h"

namespace kelno {
namespace {

struct BoxCase {
    int box, index, x, y;
};

TEST(UnitGeometry, BoxesAreNumberedDownTheStacksAndWalkedDownColumns) {
    const BoxCase cases[] = {
        {0, 0, 0, 0}, {1, 0, 0, 3}, {2, 0, 0, 6}, {3, 0, 3, 0}, {5, 4, 4, 7},
        {0, 1, 0, 1}, {0, 2, 0, 2}, {0, 3, 1, 0}, {7, 8, 8, 5}, {8, 5, 7, 8},
    };
    for (const auto& c : cases) {
        const Cell cell = box_cell(c.box, c.index);
        EXPECT_EQ(cell.x, c.x) << c.box << "/" << c.index;
        EXPECT_EQ(cell.y, c.y) << c.box << "/" << c.index;
    }
}

TEST(UnitGeometry, SubsetSearchesReadABoxRowByRow) {
    const BoxCase cases[] = {
        {0, 1, 1, 0}, {0, 2, 2, 0}, {0, 3, 0, 1}, {1, 0, 0, 3}, {3, 0, 3, 0},
        {5, 4, 4, 7}, {7, 8, 8, 5}, {8, 5, 8, 7}, {2, 6, 0, 8}, {6, 7, 7, 2},
    };
    for (const auto& c : cases) {
        const Cell cell = subset_cell(box_unit, c.box, c.index);
        EXPECT_EQ(cell.x, c.x) << c.box << "/" << c.index;
        EXPECT_EQ(cell.y, c.y) << c.box << "/" << c.index;
    }
    EXPECT_EQ(subset_cell(column_unit, 4, 7).x, 4);
    EXPECT_EQ(subset_cell(column_unit, 4, 7).y, 7);
    EXPECT_EQ(subset_cell(row_unit, 4, 7).x, 7);
    EXPECT_EQ(subset_cell(row_unit, 4, 7).y, 4);
}

// The unit scans cover every cell exactly once per kind of unit.
TEST(UnitGeometry, ScanUnitsAreBoxesThenColumnsThenRows) {
    for (int kind = 0; kind < 3; ++kind) {
        int seen[9][9] = {};
        for (int u = 0; u < 9; ++u) {
            for (const Cell cell : scan_units[9 * kind + u]) ++seen[cell.x][cell.y];
        }
        for (const auto& column : seen) {
            for (int count : column) EXPECT_EQ(count, 1) << kind;
        }
    }
    EXPECT_EQ(scan_units[9 + 2][5].x, 2);
    EXPECT_EQ(scan_units[9 + 2][5].y, 5);
    EXPECT_EQ(scan_units[18 + 2][5].x, 5);
    EXPECT_EQ(scan_units[18 + 2][5].y, 2);
    EXPECT_EQ(scan_units[1][0].y, 3);
}

}  // namespace
}  // namespace kelno
