// The shared numbering and bit words: the loops over a word's bits, and
// the one order of cells and units that the engine's tables and the fast
// core's tables both follow.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "solver/fast/tables.h"
#include "solver/grid_bits.h"
#include "solver/unit_geometry.h"

namespace kelno {
namespace {

// Every set bit once, lowest first, for words of every width the solvers
// use; the bits of a brute-force scan are the reference.
template <class Word>
void expect_bits_of_as_scanned(Word word) {
    std::vector<int> scanned, looped;
    for (int i = 0; i < static_cast<int>(8 * sizeof(Word)); ++i) {
        if (((word >> i) & 1) != 0) scanned.push_back(i);
    }
    for (const int i : bits_of(word)) looped.push_back(i);
    EXPECT_EQ(looped, scanned) << word;
    EXPECT_EQ(at_most_one_bit(word), scanned.size() <= 1) << word;
    if (word != 0) {
        EXPECT_EQ(lowest_bit(word), scanned.front()) << word;
    }
}

TEST(GridBits, BitLoopsVisitEverySetBitOnceLowestFirst) {
    for (const Mask m : {Mask{0}, Mask{1}, bit(9), all_digits, all_positions, Mask{0x2a4}, Mask{0x8001}})
        expect_bits_of_as_scanned(m);
    for (const std::uint32_t m : {0u, 1u << 26, (1u << 27) - 1, 0x5005001u}) expect_bits_of_as_scanned(m);
    for (const std::uint64_t m : {0ull, 1ull << 63, ~0ull, 0x8000000100000001ull}) expect_bits_of_as_scanned(m);
}

TEST(GridBits, CellsAreNumberedXOuterYInner) {
    int c = 0;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y, ++c) {
            EXPECT_EQ(cell_of(x, y), c);
            EXPECT_EQ(cell_x(c), x);
            EXPECT_EQ(cell_y(c), y);
        }
    }
}

// The fast core's unit table and the subset searches' cells are the same
// positions, unit 9k + i being unit i of kind k; the scans take the kinds
// boxes first, and walk a box down its columns.
TEST(GridBits, TheFastCoresUnitsAndTheEnginesAreOneOrder) {
    for (int kind = column_unit; kind <= box_unit; ++kind) {
        for (int u = 0; u < 9; ++u) {
            for (int p = 0; p < 9; ++p) {
                const Cell engine = subset_cell(kind, u, p);
                EXPECT_EQ(fast::unit_cells[unit_number(kind, u)][p], cell_of(engine.x, engine.y))
                    << kind << " " << u << " " << p;
            }
        }
    }
    EXPECT_EQ(scan_kinds[0], box_unit);
    for (int u = 0; u < 9; ++u) {
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(scan_units[u][i].x, box_cell(u, i).x);
            EXPECT_EQ(scan_units[u][i].y, box_cell(u, i).y);
            EXPECT_EQ(scan_units[9 + u][i].x, u);
            EXPECT_EQ(scan_units[9 + u][i].y, i);
            EXPECT_EQ(scan_units[18 + u][i].x, i);
            EXPECT_EQ(scan_units[18 + u][i].y, u);
        }
    }
}

}  // namespace
}  // namespace kelno
