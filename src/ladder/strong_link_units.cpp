#include "ladder/strong_link_units.h"

#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

// Box positions 0..8 in reading order. Shapes 0..8: the cross of the row
// and column through that position; its two blades are the rest of the
// column and the rest of the row, and the four other cells stay empty.
// Shapes 9..14: two rows (or columns) of the box, the third empty.
struct BoxShape {
    Mask empty;
    Mask blade1;
    Mask blade2;
};

constexpr Mask positions_mask(std::initializer_list<int> ps) {
    Mask m = 0;
    for (const int p : ps) m = static_cast<Mask>(m | bit(p));
    return m;
}

constexpr std::array<BoxShape, 15> box_shapes = [] {
    std::array<BoxShape, 15> shapes{};
    for (int h = 0; h < 9; ++h) {
        Mask row = 0, column = 0;
        for (int p = 0; p < 9; ++p) {
            if (p == h) continue;
            if (p / 3 == h / 3) row = static_cast<Mask>(row | bit(p));
            if (p % 3 == h % 3) column = static_cast<Mask>(column | bit(p));
        }
        shapes[h] = {static_cast<Mask>(all_positions & ~(row | column | bit(h))), column, row};
    }
    const Mask rows[3] = {positions_mask({0, 1, 2}), positions_mask({3, 4, 5}), positions_mask({6, 7, 8})};
    const Mask columns[3] = {positions_mask({0, 3, 6}), positions_mask({1, 4, 7}), positions_mask({2, 5, 8})};
    for (int k = 0; k < 3; ++k) {
        const int a = k == 0 ? 1 : 0;
        const int b = k == 2 ? 1 : 2;
        shapes[9 + (2 - k)] = {rows[k], rows[a], rows[b]};
        shapes[12 + (2 - k)] = {columns[k], columns[a], columns[b]};
    }
    return shapes;
}();

// A line's thirds: shape e leaves third e empty.
constexpr std::array<BoxShape, 3> line_shapes{{
    {positions_mask({0, 1, 2}), positions_mask({3, 4, 5}), positions_mask({6, 7, 8})},
    {positions_mask({3, 4, 5}), positions_mask({0, 1, 2}), positions_mask({6, 7, 8})},
    {positions_mask({6, 7, 8}), positions_mask({0, 1, 2}), positions_mask({3, 4, 5})},
}};

// The column, row and box of a group, once its cells are all in.
void settle(CellGroup& g) {
    for (const int kind : {column_unit, row_unit, box_unit}) {
        const int unit = unit_of(g.cells[0], kind);
        bool all = true;
        for (const int c : g) all = all && unit_of(c, kind) == unit;
        g.units[static_cast<std::size_t>(kind == column_unit ? 0 : kind == row_unit ? 1 : 2)] =
            static_cast<std::int8_t>(all ? unit : -1);
    }
}

void push(std::vector<StrongLink>& links, StrongLink link) {
    for (CellGroup& g : link.ends) settle(g);
    links.push_back(link);
}

CellGroup group_of(int unit, Mask positions) {
    CellGroup group;
    for (const int p : bits_of(positions)) group.add(unit_cells[unit][p]);
    return group;
}

// The first shape whose empty part holds no place, with both blades
// holding some; -1 if the first that fits leaves a blade empty.
int shape_of(Mask at, bool box) {
    const int shapes = box ? (count_of(at) < 4 ? 9 : 15) : 3;
    for (int e = 0; e < shapes; ++e) {
        const BoxShape& s = box ? box_shapes[e] : line_shapes[e];
        if ((at & s.empty) != 0) continue;
        return (at & s.blade1) != 0 && (at & s.blade2) != 0 ? e : -1;
    }
    return -1;
}

void add_grouped(std::vector<StrongLink>& links, int unit, Mask at) {
    const bool box = unit / 9 == box_unit;
    const int e = shape_of(at, box);
    if (e < 0) return;
    const BoxShape& s = box ? box_shapes[e] : line_shapes[e];
    const Mask blade1 = static_cast<Mask>(at & s.blade1);
    const Mask blade2 = static_cast<Mask>(at & s.blade2);
    // The crossing cell of a cross goes with the blades it lines up with,
    // whether it holds the digit or not.
    const int heart = box && e < 9 ? unit_cells[unit][e] : -1;
    const auto with_heart = [&](Mask blade) {
        CellGroup g = group_of(unit, blade);
        if (heart >= 0) g.add(heart);
        return g;
    };
    StrongLink link{static_cast<std::int8_t>(unit), true, {}, at};
    if (count_of(blade2) == 1) {
        link.ends = {group_of(unit, blade2), with_heart(blade1)};
        push(links, link);
        return;
    }
    if (count_of(blade1) == 1) {
        link.ends = {group_of(unit, blade1), with_heart(blade2)};
        push(links, link);
        return;
    }
    const bool heart_holds = heart >= 0 && (at & bit(e)) != 0;
    link.ends = {group_of(unit, blade1), group_of(unit, blade2)};
    if (heart_holds) {
        for (CellGroup& g : link.ends)
            if (g.count == 2) g.add(heart);
    }
    push(links, link);
    // Four places on two rows and two columns of a box pair up both ways.
    if (e >= 9 && count_of(at) == 4) {
        const CellGroup a = link.ends[0];
        const CellGroup b = link.ends[1];
        const auto same_line = [](int x, int y) { return row_of(x) == row_of(y) || column_of(x) == column_of(y); };
        if (same_line(a.cells[0], b.cells[0]) && same_line(a.cells[1], b.cells[1])) {
            link.ends[0] = CellGroup{{a.cells[0], b.cells[0], 0}, 2};
            link.ends[1] = CellGroup{{a.cells[1], b.cells[1], 0}, 2};
            push(links, link);
        }
    }
}

}  // namespace

std::vector<StrongLink> strong_links_of(const CandidateGrid& grid, int d) {
    std::vector<StrongLink> links;
    for (const int rank : {boxes_rank, rows_rank, columns_rank}) {
        for (int i = 0; i < 9; ++i) {
            const int unit = region_of_kind(rank, i);
            const Mask at = grid.positions(unit, d);
            const int places = count_of(at);
            if (places < 2 || places > 6) continue;
            if (places > 2) {
                add_grouped(links, unit, at);
                continue;
            }
            const int a = unit_cells[unit][lowest_bit(at)];
            const int b = unit_cells[unit][lowest_bit(static_cast<Mask>(at & (at - 1)))];
            // A box's two places on one line are that line's link.
            if (rank == boxes_rank && (row_of(a) == row_of(b) || column_of(a) == column_of(b))) continue;
            StrongLink link{static_cast<std::int8_t>(unit), false, {}, at};
            link.ends[0].add(a);
            link.ends[1].add(b);
            push(links, link);
        }
    }
    return links;
}

}  // namespace kelno::ladder
