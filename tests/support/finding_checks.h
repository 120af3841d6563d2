// Checks of the technique pass's findings that share no code with the
// engine: a reading of each pattern from the grid its pass started with,
// and the pass replayed by hand.
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "differential_sampling.h"
#include "solver/engine/engine.h"
#include "test_data.h"

namespace kelno::test {
namespace finding_checks {

// The collections the findings are checked over, each with the stride of
// its sample; scripts/explain-sweep.sh builds with KELNO_WHOLE_COLLECTIONS
// to check every puzzle.
struct SampledCollection {
    const char* file;
    std::size_t stride;
};

inline constexpr SampledCollection sampled_collections[] = {
    {"sudoku_exchange_easy.txt", 25},      {"sudoku_exchange_medium.txt", 25}, {"sudoku_exchange_hard.txt", 10},
    {"sudoku_exchange_diabolical.txt", 10}, {"forum_hardest_1106_rated.txt", 15}, {"magictour_top1465.txt", 30},
    {"norvig_top95.txt", 5},               {"17_clue.txt", 1000},              {"serg_benchmark.txt", 200},
    {"sudoku_exchange_by_se.txt", 800},    {"forum_hardest_1905_11plus.txt", 2000},
};

#ifdef KELNO_WHOLE_COLLECTIONS
// The stride given is ignored here, so each puzzle of a collection is visited.
inline constexpr std::size_t sample_stride(std::size_t) { return 1; }
#else
// The collection's own stride is multiplied by the differential one: a stride of 25 with a factor
// of 4 takes one puzzle in 100.
inline constexpr std::size_t sample_stride(std::size_t stride) { return stride * differential_stride(4); }
#endif

inline std::string sample_name(const ::testing::TestParamInfo<SampledCollection>& info) {
    return collection_name(info.param.file);
}

// A cell as column x and row y, both from 0. The order, by column and then row, lets it go in a
// std::set; equality serves std::find and the comparison of whole sets.
struct XY {
    int x, y;
    bool operator<(const XY& o) const { return x != o.x ? x < o.x : y < o.y; }
    bool operator==(const XY& o) const { return x == o.x && y == o.y; }
};

// The cells of a unit as the engine numbers units (boxes down the stacks).
inline std::vector<XY> cells_of(UnitRef unit) {
    std::vector<XY> cells;
    for (int i = 0; i < 9; ++i) {
        if (unit.kind == column_unit) cells.push_back({unit.index, i});
        if (unit.kind == row_unit) cells.push_back({i, unit.index});
        // The index counts down a stack before moving to the next one: box 5 starts at x = 3 * (5
        // / 3) = 3 and y = 3 * (5 % 3) = 6, so it covers columns 3 to 5 and rows 6 to 8.
        if (unit.kind == box_unit) cells.push_back({3 * (unit.index / 3) + i % 3, 3 * (unit.index % 3) + i / 3});
    }
    return cells;
}

// Bit d of the mask stands for digit d and bit 0 is not looked at: bits 1 and 4 set give {1, 4},
// in rising order.
inline std::vector<int> digits_of(Mask m) {
    std::vector<int> digits;
    for (int d = 1; d <= 9; ++d)
        if ((m & (1 << d)) != 0) digits.push_back(d);
    return digits;
}

// A cell listed twice collapses into one here, so the size checks in check_pattern also catch a
// repeated cell.
inline std::set<XY> pattern_cells(const Finding& f) {
    std::set<XY> cells;
    for (int i = 0; i < f.pattern_count; ++i) cells.insert({f.pattern[i].x, f.pattern[i].y});
    return cells;
}

// Sums the flags of digits 1 to 9, which are 0 or 1. Entry 0 is left out, as it holds the digit
// placed in the cell.
inline int flags_of(const CandGrid& g, XY c) {
    int n = 0;
    for (int d = 1; d <= 9; ++d) n += g[c.x][c.y][d];
    return n;
}

inline bool contains(const std::vector<XY>& cells, XY c) { return std::find(cells.begin(), cells.end(), c) != cells.end(); }

// The cells of `cells` holding digit d at the start of the pass.
inline std::set<XY> holding(const CandGrid& g, const std::vector<XY>& cells, int d) {
    std::set<XY> out;
    for (XY c : cells)
        if (g[c.x][c.y][d] == 1) out.insert(c);
    return out;
}

// Each elimination must lie where the pattern allows one: `allowed` says so.
template <typename Allowed>
void expect_eliminations(const Finding& f, Allowed allowed, const std::string& where) {
    for (int i = 0; i < f.elimination_count; ++i) {
        const Candidate e = f.eliminations[i];
        EXPECT_TRUE(allowed(XY{e.x, e.y}, int{e.d})) << where << " elimination " << int{e.x} << int{e.y} << int{e.d};
    }
}

// Line numbers run from 0 to 8, columns from the left or rows from the top, as the bits of a
// fish's base and cover do.
inline std::vector<XY> line_cells(bool rows, int line) { return cells_of({static_cast<std::int8_t>(rows ? row_unit : column_unit), static_cast<std::int8_t>(line)}); }

// Checks one finding against the grid as it stood before the pass, so `g` must not have had any of
// the pass's changes applied. A failed ASSERT leaves this function at once, while a failed EXPECT
// lets the remaining checks run.
inline void check_pattern(const CandGrid& g, const Finding& f, const std::string& where) {
    const std::vector<int> digits = digits_of(f.digits);
    switch (f.kind) {
    case FindingKind::naked_single: {
        const XY c{f.placement.x, f.placement.y};
        // The cell must still be open and hold one candidate, and that candidate must be the digit
        // placed.
        EXPECT_EQ(g[c.x][c.y][0], 0) << where;
        EXPECT_EQ(flags_of(g, c), 1) << where;
        EXPECT_EQ(g[c.x][c.y][f.placement.d], 1) << where;
        break;
    }
    case FindingKind::hidden_single: {
        const std::set<XY> held = holding(g, cells_of(f.unit), f.placement.d);
        // Comparing whole sets fails both when another cell of the unit also holds the digit and
        // when the placed cell does not.
        EXPECT_EQ(held, (std::set<XY>{{f.placement.x, f.placement.y}})) << where;
        EXPECT_EQ(g[f.placement.x][f.placement.y][0], 0) << where;
        break;
    }
    case FindingKind::locked_pointing:
    case FindingKind::locked_claiming: {
        const std::vector<XY> box = cells_of(f.unit), line = cells_of(f.line);
        // A locked candidate concerns a single digit; at() throws if the finding carries no digit
        // at all.
        const int d = digits.at(0);
        const bool pointing = f.kind == FindingKind::locked_pointing;
        // Pointing: the digit's places in the box all lie on the line, so it may go from the rest
        // of the line. Claiming swaps the two roles: its places on the line all lie in the box, so
        // it may go from the rest of the box.
        for (XY c : holding(g, pointing ? box : line, d)) EXPECT_TRUE(contains(pointing ? line : box, c)) << where;
        expect_eliminations(
            f, [&](XY c, int e) { return e == d && contains(pointing ? line : box, c) && !contains(pointing ? box : line, c); },
            where);
        break;
    }
    case FindingKind::naked_subset: {
        const std::set<XY> cells = pattern_cells(f);
        const std::vector<XY> unit = cells_of(f.unit);
        ASSERT_EQ(static_cast<int>(cells.size()), f.size) << where;
        // The union of the cells' candidates must be just the finding's digits, as many as there
        // are cells. No cell needs them all: {2,5}, {5,8} and {2,8} make the triple 2, 5, 8.
        Mask seen = 0;
        for (XY c : cells) {
            EXPECT_TRUE(contains(unit, c)) << where;
            for (int d = 1; d <= 9; ++d)
                if (g[c.x][c.y][d] == 1) seen = static_cast<Mask>(seen | (1 << d));
        }
        EXPECT_EQ(seen, f.digits) << where;
        EXPECT_EQ(static_cast<int>(digits.size()), f.size) << where;
        // The subset's digits may go only from the other cells of the unit.
        expect_eliminations(f, [&](XY c, int d) { return contains(unit, c) && !cells.contains(c) && (f.digits & (1 << d)) != 0; }, where);
        break;
    }
    case FindingKind::hidden_subset: {
        const std::set<XY> cells = pattern_cells(f);
        const std::vector<XY> unit = cells_of(f.unit);
        ASSERT_EQ(static_cast<int>(cells.size()), f.size) << where;
        ASSERT_EQ(static_cast<int>(digits.size()), f.size) << where;
        // Collects each place in the unit where one of the digits can go. These must be exactly
        // the pattern's cells, which may hold other candidates as well.
        std::set<XY> held;
        for (int d : digits)
            for (XY c : holding(g, unit, d)) held.insert(c);
        EXPECT_EQ(held, cells) << where;
        // The reverse of a naked subset: the eliminations lie inside the pattern's cells and take
        // digits other than the subset's.
        expect_eliminations(f, [&](XY c, int d) { return cells.contains(c) && (f.digits & (1 << d)) == 0; }, where);
        break;
    }
    case FindingKind::fish: {
        const int d = digits.at(0);
        std::set<int> base, cover;
        for (int i = 0; i < 9; ++i) {
            // Bit i stands for line i, counted from 0, unlike the digit masks, whose first digit
            // is bit 1.
            if ((f.base & (1 << i)) != 0) base.insert(i);
            if ((f.cover & (1 << i)) != 0) cover.insert(i);
        }
        EXPECT_EQ(static_cast<int>(base.size()), f.size) << where;
        EXPECT_EQ(static_cast<int>(cover.size()), f.size) << where;
        // Base lines are rows when base_rows is set, and the cover lines are then columns;
        // otherwise the other way round. Each place of the digit on a base line must fall on a
        // cover line.
        for (int b : base)
            for (XY c : holding(g, line_cells(f.base_rows, b), d)) EXPECT_TRUE(cover.contains(f.base_rows ? c.x : c.y)) << where;
        expect_eliminations(
            f, [&](XY c, int e) {
                // With base rows 1 and 4 and cover columns 2 and 7, a candidate at column 2, row 6
                // may go: across is 2, a cover line, and along is 6, not a base line. At column 2,
                // row 4 it belongs to the fish and must stay.
                const int across = f.base_rows ? c.x : c.y, along = f.base_rows ? c.y : c.x;
                return e == d && cover.contains(across) && !base.contains(along);
            },
            where);
        break;
    }
    }
}

// The pass applied by hand: its eliminations, then its placements with
// their peers.
inline CandGrid replayed(CandGrid g, const std::vector<Finding>& findings) {
    for (const Finding& f : findings)
        for (int i = 0; i < f.elimination_count; ++i) g[f.eliminations[i].x][f.eliminations[i].y][f.eliminations[i].d] = 0;
    for (const Finding& f : findings) {
        // Digit 0 marks a finding that only eliminates.
        if (f.placement.d == 0) continue;
        const int px = f.placement.x, py = f.placement.y, d = f.placement.d;
        g[px][py][0] = static_cast<Int>(d);
        // The flag of the placed digit is left as it was; the others are cleared.
        for (int k = 1; k <= 9; ++k)
            if (k != d) g[px][py][k] = 0;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) {
                // The first part holds when just one coordinate matches, the second for another
                // cell of the same box. For a placement at (4,4), (4,7) is a peer by column and
                // (3,5) by box, while (4,4) itself fails both and so keeps its flag.
                const bool peer = (x == px) != (y == py) || (!(x == px && y == py) && x / 3 == px / 3 && y / 3 == py / 3);
                if (peer) g[x][y][d] = 0;
            }
    }
    return g;
}

}  // namespace finding_checks
}  // namespace kelno::test
