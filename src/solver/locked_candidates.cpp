// Locked candidates. lc1: inside a box, all candidates of a digit lie in one
// column (or row), so the rest of that line loses the digit. lc2: inside a
// column (or row), all of them lie in one box, so the rest of that box loses
// it. Four scans, each over nine groups of three segments.
#include "solver/engine.h"
#include "solver/unit_geometry.h"

namespace kelno {

namespace {

// A group of nine cells read as three segments of three, with, for each
// segment s, the cells that lose the digit when it is locked there and the
// three cells of the locking segment (the pattern).
struct LockGroup {
    Unit cells;
    std::array<std::array<Cell, 6>, 3> targets;
    std::array<std::array<Cell, 3>, 3> segment;
};

// How a scan reads its segments from the masks.
enum LockKind : int { box_by_columns, box_by_rows, column_by_bands, row_by_stacks };

struct LockScan {
    int technique;
    LockKind kind;
    std::array<LockGroup, 9> groups;
};

constexpr Cell at(int x, int y) { return {static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)}; }

// lc1, box to column: boxes numbered down the stacks, cells walked down the
// box's columns; the segments are its columns.
constexpr LockGroup box_to_column(int b) {
    LockGroup g{};
    const int stack = b / 3, band = b % 3;
    for (int i = 0; i < 9; ++i) g.cells[i] = box_cell(b, i);
    for (int s = 0; s < 3; ++s) {
        const int column = 3 * stack + s;
        int n = 0;
        for (int y = 0; y < 9; ++y) {
            if (y / 3 != band) g.targets[s][n++] = at(column, y);
        }
        for (int k = 0; k < 3; ++k) g.segment[s][k] = at(column, 3 * band + k);
    }
    return g;
}

// lc1, box to row: here boxes are numbered across the bands and walked along
// their rows; the segments are the box's rows.
constexpr LockGroup box_to_row(int b) {
    LockGroup g{};
    const int stack = b % 3, band = b / 3;
    for (int i = 0; i < 9; ++i) g.cells[i] = at(3 * stack + i % 3, 3 * band + i / 3);
    for (int s = 0; s < 3; ++s) {
        const int row = 3 * band + s;
        int n = 0;
        for (int x = 0; x < 9; ++x) {
            if (x / 3 != stack) g.targets[s][n++] = at(x, row);
        }
        for (int k = 0; k < 3; ++k) g.segment[s][k] = at(3 * stack + k, row);
    }
    return g;
}

// lc2, column to box: the segments are the column's parts in bands 0, 1, 2.
constexpr LockGroup column_to_box(int column) {
    LockGroup g{};
    for (int y = 0; y < 9; ++y) g.cells[y] = at(column, y);
    for (int band = 0; band < 3; ++band) {
        int n = 0;
        for (int j = 0; j < 9; ++j) {
            const int x = 3 * (column / 3) + j / 3;
            if (x != column) g.targets[band][n++] = at(x, 3 * band + j % 3);
        }
        for (int k = 0; k < 3; ++k) g.segment[band][k] = at(column, 3 * band + k);
    }
    return g;
}

// lc2, row to box: the segments are the row's parts in stacks 0, 1, 2.
constexpr LockGroup row_to_box(int row) {
    LockGroup g{};
    for (int x = 0; x < 9; ++x) g.cells[x] = at(x, row);
    for (int stack = 0; stack < 3; ++stack) {
        int n = 0;
        for (int j = 0; j < 9; ++j) {
            const int y = 3 * (row / 3) + j / 3;
            if (y != row) g.targets[stack][n++] = at(3 * stack + j % 3, y);
        }
        for (int k = 0; k < 3; ++k) g.segment[stack][k] = at(3 * stack + k, row);
    }
    return g;
}

template <typename Make>
constexpr LockScan make_scan(int technique, LockKind kind, Make make) {
    LockScan scan{technique, kind, {}};
    for (int u = 0; u < 9; ++u) scan.groups[u] = make(u);
    return scan;
}

inline constexpr std::array<LockScan, 4> lock_scans{
    make_scan(0, box_by_columns, box_to_column),
    make_scan(0, box_by_rows, box_to_row),
    make_scan(1, column_by_bands, column_to_box),
    make_scan(1, row_by_stacks, row_to_box),
};

// Whether segment s of group g of a scan holds digit d; the groups are
// numbered as in the tables above.
bool segment_holds(const CandidateBits& bits, LockKind kind, int g, int s, int d) {
    switch (kind) {
    case box_by_columns: return bits.column_segment(d, 3 * (g / 3) + s, g % 3) != 0;
    case box_by_rows: return bits.row_segment(d, 3 * (g / 3) + s, g % 3) != 0;
    case column_by_bands: return bits.column_segment(d, g, s) != 0;
    default: return bits.row_segment(d, g, s) != 0;
    }
}

}  // namespace

void Engine::locked_candidates() {
    for (const LockScan& scan : lock_scans) {
        technique_index = static_cast<Int>(scan.technique);
        for (int g = 0; g < 9; ++g) {
            // Segment codes: each segment s holding the digit adds 2s + 1, so
            // 1, 3 and 5 name a single segment. They are taken before any
            // elimination of this group.
            for (int d = 1; d <= 9; ++d) {
                int code = 0;
                for (int s = 0; s < 3; ++s) code += segment_holds(bits, scan.kind, g, s, d) ? 2 * s + 1 : 0;
                digit_count[d] = static_cast<Int>(code);
            }
            for (int d = 1; d <= 9; ++d) {
                const int code = digit_count[d];
                if (code != 1 && code != 3 && code != 5) continue;
                const int s = (code - 1) / 2;
                lock_segment(scan.groups[g].targets[s], scan.groups[g].segment[s], d);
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
        if (cand[cell.x][cell.y][d] != 0) mark = take_target({cell.x, cell.y, static_cast<std::int8_t>(d)}) || mark;
    }
    if (!mark) return;
    for (const Cell cell : segment) aux_grid[cell.x][cell.y][d] = 1;
}

}  // namespace kelno
