// Locked candidates. lc1: inside a box, all candidates of a digit lie in one
// column (or row), so the rest of that line loses the digit. lc2: inside a
// column (or row), all of them lie in one box, so the rest of that box loses
// it. Four scans, each over nine groups of three segments.
#include <bit>

#include "solver/engine.h"
#include "solver/unit_geometry.h"

namespace kelno {

namespace {

// A group of nine cells read as three segments of three, with, for each
// segment s, the cells that lose the digit when it is locked there and the
// three cells of the locking segment (the pattern); and the same as segment
// masks: the locking segment's own and the two that hold its targets.
struct LockGroup {
    std::array<std::array<Cell, 6>, 3> targets;
    std::array<std::array<Cell, 3>, 3> segment;
    std::array<std::uint8_t, 3> held_index;
    std::array<std::array<std::uint8_t, 2>, 3> target_index;
};

constexpr std::uint8_t index_of(int i) { return static_cast<std::uint8_t>(i); }

struct LockScan {
    int technique;
    std::array<LockGroup, 9> groups;
};

constexpr Cell at(int x, int y) { return {static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)}; }

// lc1, box to column: boxes numbered down the stacks; the segments are the
// box's columns.
constexpr LockGroup box_to_column(int b) {
    LockGroup g{};
    const int stack = b / 3, band = b % 3;
    for (int s = 0; s < 3; ++s) {
        const int column = 3 * stack + s;
        int n = 0;
        for (int y = 0; y < 9; ++y) {
            if (y / 3 != band) g.targets[s][n++] = at(column, y);
        }
        for (int k = 0; k < 3; ++k) g.segment[s][k] = at(column, 3 * band + k);
        g.held_index[s] = index_of(column_segment_index(column, band));
        g.target_index[s] = {index_of(column_segment_index(column, (band + 1) % 3)),
                             index_of(column_segment_index(column, (band + 2) % 3))};
    }
    return g;
}

// lc1, box to row: here boxes are numbered across the bands; the segments
// are the box's rows.
constexpr LockGroup box_to_row(int b) {
    LockGroup g{};
    const int stack = b % 3, band = b / 3;
    for (int s = 0; s < 3; ++s) {
        const int row = 3 * band + s;
        int n = 0;
        for (int x = 0; x < 9; ++x) {
            if (x / 3 != stack) g.targets[s][n++] = at(x, row);
        }
        for (int k = 0; k < 3; ++k) g.segment[s][k] = at(3 * stack + k, row);
        g.held_index[s] = index_of(row_segment_index(row, stack));
        g.target_index[s] = {index_of(row_segment_index(row, (stack + 1) % 3)),
                             index_of(row_segment_index(row, (stack + 2) % 3))};
    }
    return g;
}

// lc2, column to box: the segments are the column's parts in bands 0, 1, 2.
constexpr LockGroup column_to_box(int column) {
    LockGroup g{};
    for (int band = 0; band < 3; ++band) {
        int n = 0;
        for (int j = 0; j < 9; ++j) {
            const int x = 3 * (column / 3) + j / 3;
            if (x != column) g.targets[band][n++] = at(x, 3 * band + j % 3);
        }
        for (int k = 0; k < 3; ++k) g.segment[band][k] = at(column, 3 * band + k);
        const int first = 3 * (column / 3);
        g.held_index[band] = index_of(column_segment_index(column, band));
        g.target_index[band] = {index_of(column_segment_index(first + (column + 1) % 3, band)),
                                index_of(column_segment_index(first + (column + 2) % 3, band))};
    }
    return g;
}

// lc2, row to box: the segments are the row's parts in stacks 0, 1, 2.
constexpr LockGroup row_to_box(int row) {
    LockGroup g{};
    for (int stack = 0; stack < 3; ++stack) {
        int n = 0;
        for (int j = 0; j < 9; ++j) {
            const int y = 3 * (row / 3) + j / 3;
            if (y != row) g.targets[stack][n++] = at(3 * stack + j % 3, y);
        }
        for (int k = 0; k < 3; ++k) g.segment[stack][k] = at(3 * stack + k, row);
        const int first = 3 * (row / 3);
        g.held_index[stack] = index_of(row_segment_index(row, stack));
        g.target_index[stack] = {index_of(row_segment_index(first + (row + 1) % 3, stack)),
                                 index_of(row_segment_index(first + (row + 2) % 3, stack))};
    }
    return g;
}

template <typename Make>
constexpr LockScan make_scan(int technique, Make make) {
    LockScan scan{technique, {}};
    for (int u = 0; u < 9; ++u) scan.groups[u] = make(u);
    return scan;
}

inline constexpr std::array<LockScan, 4> lock_scans{
    make_scan(0, box_to_column),
    make_scan(0, box_to_row),
    make_scan(1, column_to_box),
    make_scan(1, row_to_box),
};

}  // namespace

void Engine::locked_candidates() {
    bits.load_segments();
    for (const LockScan& scan : lock_scans) {
        technique_index = static_cast<Int>(scan.technique);
        for (const LockGroup& group : scan.groups) {
            // Segment codes: each segment s holding the digit adds 2s + 1, so
            // 1, 3 and 5 name a single segment: the digits held by exactly
            // one segment. They are taken before any elimination of this group.
            std::array<Mask, 3> held{};
            for (int s = 0; s < 3; ++s) held[s] = bits.segment[group.held_index[s]];
            std::array<Mask, 3> locked{};
            for (int s = 0; s < 3; ++s) locked[s] = static_cast<Mask>(held[s] & ~held[(s + 1) % 3] & ~held[(s + 2) % 3]);
            if ((locked[0] | locked[1] | locked[2]) == 0) continue;
            // A locked digit that none of its targets holds eliminates nothing.
            // Within the group only a digit's own targets lose that digit, so
            // these masks stay true for each digit until it is taken.
            std::array<Mask, 3> taken{};
            for (int s = 0; s < 3; ++s) {
                const auto& targets = group.target_index[s];
                taken[s] = static_cast<Mask>(locked[s] & (bits.segment[targets[0]] | bits.segment[targets[1]]));
            }
            // Digit by digit in increasing order, as the codes are read.
            for (Mask todo = static_cast<Mask>(taken[0] | taken[1] | taken[2]); todo != 0; todo = static_cast<Mask>(todo & (todo - 1))) {
                const int d = std::countr_zero(todo);
                const int s = (taken[0] & bit(d)) != 0 ? 0 : (taken[1] & bit(d)) != 0 ? 1 : 2;
                lock_segment(group.targets[s], group.segment[s], d);
            }
        }
    }
}

// A target without the candidate changes nothing in either pass (in the
// technique pass its cand_next flag is already 0 from the snapshot), sets no
// would-help flag and asks for no mark, so only targets holding it are taken.
void Engine::lock_segment(const std::array<Cell, 6>& targets, const std::array<Cell, 3>& segment, int d) {
    bool mark = false;
    for (const Cell cell : targets) {
        if (cand[cell.x][cell.y][d] == 0) continue;
        mark = take_target({cell.x, cell.y, static_cast<std::int8_t>(d)}) || mark;
        // The generation pass cleared the flag: the later groups read it
        // from the two segments through the cell.
        if (in_generation_pass != 0) bits.reload_segments_of(cell.x, cell.y);
    }
    if (!mark) return;
    for (const Cell cell : segment) aux_grid[cell.x][cell.y][d] = 1;
}

}  // namespace kelno
