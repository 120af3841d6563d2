// Locked candidates. lc1: inside a box, all candidates of a digit lie in one
// column (or row), so the rest of that line loses the digit. lc2: inside a
// column (or row), all of them lie in one box, so the rest of that box loses
// it. Four scans, each over nine groups of three segments.

#include "solver/engine/engine.h"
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

// The scans over rows are those over columns with x and y exchanged: cell
// `position` of column or row `line`, and segment `part` (band or stack) of
// that line.
constexpr Cell on_line(bool on_rows, int line, int position) {
    return on_rows ? at(position, line) : at(line, position);
}
constexpr std::uint8_t segment_of_line(bool on_rows, int line, int part) {
    return index_of(on_rows ? row_segment_index(line, part) : column_segment_index(line, part));
}

// lc1, box to line: box b spans lines 3(b / 3) .. 3(b / 3) + 2 (columns:
// boxes numbered down the stacks; rows: across the bands) in part b mod 3;
// the segments are the box's lines.
constexpr LockGroup box_to_line(int b, bool on_rows) {
    LockGroup g{};
    const int first = 3 * (b / 3), part = b % 3;
    for (int s = 0; s < 3; ++s) {
        const int line = first + s;
        int n = 0;
        for (int p = 0; p < 9; ++p) {
            if (p / 3 != part) g.targets[s][n++] = on_line(on_rows, line, p);
        }
        for (int k = 0; k < 3; ++k) g.segment[s][k] = on_line(on_rows, line, 3 * part + k);
        g.held_index[s] = segment_of_line(on_rows, line, part);
        g.target_index[s] = {segment_of_line(on_rows, line, (part + 1) % 3),
                             segment_of_line(on_rows, line, (part + 2) % 3)};
    }
    return g;
}

// lc2, line to box: the segments are the line's parts 0, 1, 2; a part's
// targets are the box's cells on the two other lines.
constexpr LockGroup line_to_box(int line, bool on_rows) {
    LockGroup g{};
    const int first = 3 * (line / 3);
    for (int part = 0; part < 3; ++part) {
        int n = 0;
        for (int j = 0; j < 9; ++j) {
            const int other = first + j / 3;
            if (other != line) g.targets[part][n++] = on_line(on_rows, other, 3 * part + j % 3);
        }
        for (int k = 0; k < 3; ++k) g.segment[part][k] = on_line(on_rows, line, 3 * part + k);
        g.held_index[part] = segment_of_line(on_rows, line, part);
        g.target_index[part] = {segment_of_line(on_rows, first + (line + 1) % 3, part),
                                segment_of_line(on_rows, first + (line + 2) % 3, part)};
    }
    return g;
}

using MakeGroup = LockGroup (*)(int, bool);

constexpr LockScan make_scan(int technique, MakeGroup make, bool on_rows) {
    LockScan scan{technique, {}};
    for (int u = 0; u < 9; ++u) scan.groups[u] = make(u, on_rows);
    return scan;
}

// lc1 over columns, then rows; lc2 over columns, then rows.
inline constexpr std::array<LockScan, 4> lock_scans{
    make_scan(0, box_to_line, false),
    make_scan(0, box_to_line, true),
    make_scan(1, line_to_box, false),
    make_scan(1, line_to_box, true),
};

}  // namespace

void Engine::locked_candidates() {
    bits.load_segments();
    for (const LockScan& scan : lock_scans) {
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
            for (const int d : bits_of(static_cast<Mask>(taken[0] | taken[1] | taken[2]))) {
                const int s = (taken[0] & bit(d)) != 0 ? 0 : (taken[1] & bit(d)) != 0 ? 1 : 2;
                lock_segment(group.targets[s], group.segment[s], d, scan.technique);
            }
        }
    }
}

// A target without the candidate changes nothing in either pass (in the
// technique pass its cand_next flag is already 0 from the snapshot), sets no
// would-help flag and asks for no mark, so only targets holding it are taken.
void Engine::lock_segment(const std::array<Cell, 6>& targets, const std::array<Cell, 3>& segment, int d,
                          int technique) {
    Finding* found = recording ? &scratch_finding : nullptr;
    if (found != nullptr) *found = Finding{};
    for (const Cell cell : targets) {
        if (cand[cell.x][cell.y][d] == 0) continue;
        const Candidate target{cell.x, cell.y, static_cast<std::int8_t>(d)};
        if (take_target(target, technique) && found != nullptr) found->add_elimination(target);
        // The generation pass cleared the flag: the later groups read it
        // from the two segments through the cell.
        if (in_generation_pass != 0) bits.reload_segments_of(cell.x, cell.y);
    }
    if (found == nullptr || found->elimination_count == 0) return;
    found->kind = technique == 0 ? FindingKind::locked_pointing : FindingKind::locked_claiming;
    found->technique = static_cast<std::int8_t>(technique);
    found->digits = bit(d);
    for (const Cell cell : segment) found->add_pattern({cell.x, cell.y, static_cast<std::int8_t>(d)});
    const bool on_column = segment[0].x == segment[1].x;
    found->unit = {box_unit, static_cast<std::int8_t>(3 * (segment[0].x / 3) + segment[0].y / 3)};
    found->line = {static_cast<std::int8_t>(on_column ? column_unit : row_unit), on_column ? segment[0].x : segment[0].y};
    findings.push_back(*found);
}

}  // namespace kelno
