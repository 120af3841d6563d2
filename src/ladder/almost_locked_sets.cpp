/*
 * Walks each unit's subsets of open cells, keeps those with one digit more than cells, and builds
 * each kept set's lookup tables once. The chain searches then compare sets pairwise by bit
 * operations on those tables, without going back to the grid.
 */
#include "ladder/almost_locked_sets.h"

#include "ladder/victims.h"

namespace kelno::ladder {

namespace {

Als als_of(const CandidateGrid& grid, int unit, Mask positions) {
    Als als;
    als.unit = static_cast<std::int8_t>(unit);
    std::array<std::vector<int>, 10> by_digit;
    for (const int p : bits_of(positions)) {
        const int cell = unit_cells[unit][p];
        als.cells.push_back(static_cast<std::int8_t>(cell));
        als.members.set(cell);
        als.digits = static_cast<Mask>(als.digits | grid.candidates(cell));
        for (const int d : bits_of(grid.candidates(cell))) {
            als.holders[static_cast<std::size_t>(d)].set(cell);
            by_digit[static_cast<std::size_t>(d)].push_back(cell);
        }
    }
    for (const int d : bits_of(als.digits)) als.seen[static_cast<std::size_t>(d)] = seen_by_every(by_digit[static_cast<std::size_t>(d)]);
    return als;
}

// The first unit, in the numbering's order, that holds all the positions'
// cells: a set is taken in that unit only.
int first_unit_of(int unit, Mask positions) {
    // The answer depends on the cells alone, so one unit accepts a set: two cells sharing a column
    // and a box are taken at the column and dropped at the box.
    for (const int kind : {column_unit, row_unit, box_unit}) {
        const int first = unit_of(unit_cells[unit][lowest_bit(positions)], kind);
        bool all = true;
        for (const int p : bits_of(positions)) all = all && unit_of(unit_cells[unit][p], kind) == first;
        if (all) return first;
    }
    return unit;
}

}  // namespace

// With equal sizes, no member of a outside b is enough for equality.
bool same_cells(const Als& a, const Als& b) { return a.cells.size() == b.cells.size() && !a.members.without(b.members).any(); }

std::vector<Als> all_als(const CandidateGrid& grid) {
    std::vector<Als> sets;
    for (int unit = 0; unit < unit_count; ++unit) {
        Mask open = 0;
        for (int p = 0; p < 9; ++p)
            if (grid.value(unit_cells[unit][p]) == 0) open = static_cast<Mask>(open | bit(p));
        // Subtracting one and masking visits every non-empty subset once, largest first: open 101
        // gives 101, 100, 001.
        for (Mask m = open; m != 0; m = static_cast<Mask>((m - 1) & open)) {
            Mask digits = 0;
            for (const int p : bits_of(m)) digits = static_cast<Mask>(digits | grid.candidates(unit_cells[unit][p]));
            // A lone cell with two candidates passes too, as one cell holding two digits.
            if (count_of(digits) != count_of(m) + 1 || first_unit_of(unit, m) != unit) continue;
            sets.push_back(als_of(grid, unit, m));
        }
    }
    return sets;
}

}  // namespace kelno::ladder
