// The checks of techniques beyond the SE scale that the full ladder takes:
// the W-Wing, the finned and sashimi fish, simple colouring, ALS-XZ, the
// ALS-XY-Wing and Sue de Coq.
#include "step_check_parts.h"

namespace kelno::test::checks {

namespace {

using Group = std::vector<std::int8_t>;

// Every place of d in some unit of both groups lies in one of them.
bool strong_between(const CandidateGrid& grid, const Group& a, const Group& b, int d) {
    Group both = a;
    both.insert(both.end(), b.begin(), b.end());
    for (const int u : units_holding(both)) {
        const std::vector<int> at = places(grid, u, d);
        if (std::all_of(at.begin(), at.end(), [&](int c) { return contains(both, c); })) return true;
    }
    return false;
}

// The digit's other place in a unit where it has two, for each unit.
std::vector<int> conjugates_of(const CandidateGrid& grid, int cell, int d) {
    std::vector<int> partners;
    for (const int kind : {column_unit, row_unit, box_unit}) {
        const std::vector<int> at = places(grid, ladder::unit_of(cell, kind), d);
        if (at.size() == 2) partners.push_back(at[0] == cell ? at[1] : at[0]);
    }
    return partners;
}

// The two colours are a cluster's cells of d coloured by the parity of a
// walk over conjugate pairs from the first: one colour holds d throughout.
bool is_cluster(const CandidateGrid& grid, const Group& first, const Group& second, int d) {
    if (first.empty()) return false;
    std::vector<std::pair<int, int>> coloured{{first.front(), 0}};
    for (std::size_t i = 0; i < coloured.size(); ++i) {
        for (const int next : conjugates_of(grid, coloured[i].first, d)) {
            if (std::any_of(coloured.begin(), coloured.end(), [next](const auto& c) { return c.first == next; })) continue;
            coloured.emplace_back(next, 1 - coloured[i].second);
        }
    }
    if (coloured.size() != first.size() + second.size()) return false;
    return std::all_of(coloured.begin(), coloured.end(),
                       [&](const auto& c) { return contains(c.second == 0 ? first : second, c.first); });
}

// n open cells of one unit holding n + 1 digits.
bool almost_locked(const CandidateGrid& grid, const Group& set) {
    Mask digits = 0;
    for (const int c : set) {
        if (grid.value(c) != 0) return false;
        digits = static_cast<Mask>(digits | grid.candidates(c));
    }
    return !set.empty() && !units_holding(set).empty() && count_of(digits) == static_cast<int>(set.size()) + 1;
}

Mask digits_of(const CandidateGrid& grid, const Group& set) {
    Mask digits = 0;
    for (const int c : set) digits = static_cast<Mask>(digits | grid.candidates(c));
    return digits;
}

Group holders_of(const CandidateGrid& grid, const Group& set, int d) {
    Group at;
    for (const int c : set)
        if (grid.has(c, d)) at.push_back(static_cast<std::int8_t>(c));
    return at;
}

// Both sets hold x, no cell holds it for both, and each holder in the one
// sees every holder in the other: at most one of the sets has x.
bool restricted(const CandidateGrid& grid, const Group& a, const Group& b, int x) {
    const Group in_a = holders_of(grid, a, x);
    const Group in_b = holders_of(grid, b, x);
    if (in_a.empty() || in_b.empty()) return false;
    return std::all_of(in_a.begin(), in_a.end(), [&](int c) { return sees_all(c, in_b); });
}

// A cell seeing every holder of d in the sets, none of them.
bool sees_holders(const CandidateGrid& grid, int cell, int d, std::initializer_list<const Group*> sets) {
    for (const Group* set : sets)
        if (!sees_all(cell, holders_of(grid, *set, d))) return false;
    return true;
}

}  // namespace

std::string als_xz(const CandidateGrid& grid, const Step& step) {
    if (step.links.size() != 1) return "not two sets";
    const Group& a = step.links.front().from;
    const Group& b = step.links.front().to;
    if (!almost_locked(grid, a) || !almost_locked(grid, b)) return "a set is not almost locked";
    const Mask rcc = step.digits;
    for (const int x : bits_of(rcc))
        if (!restricted(grid, a, b, x)) return "a digit named restricted is not";
    const Mask common = static_cast<Mask>(digits_of(grid, a) & digits_of(grid, b));
    for (const CellDigit& e : step.eliminations) {
        if (contains(a, e.cell) || contains(b, e.cell)) return "removes from a set's own cell";
        const bool in_rcc = (rcc & bit(e.digit)) != 0;
        bool proven = false;
        if (count_of(rcc) == 1) {
            proven = !in_rcc && (common & bit(e.digit)) != 0 && sees_holders(grid, e.cell, e.digit, {&a, &b});
        } else if (count_of(rcc) == 2) {
            // Doubly linked: each set is locked on its other digits, and
            // each restricted digit lies in one of the two.
            proven = in_rcc ? sees_holders(grid, e.cell, e.digit, {&a, &b})
                            : ((digits_of(grid, a) & bit(e.digit)) != 0 && sees_holders(grid, e.cell, e.digit, {&a})) ||
                                  ((digits_of(grid, b) & bit(e.digit)) != 0 && sees_holders(grid, e.cell, e.digit, {&b}));
        }
        if (!proven) return "removes what the sets do not prove";
    }
    return unless(step.placements.empty(), "ALS-XZ places nothing");
}

// Sets A, C and B, x restricted between A and C, y between C and B: if A
// lacks z it holds x, C then holds y and B holds z.
std::string als_xy_wing(const CandidateGrid& grid, const Step& step) {
    if (step.links.size() != 2 || step.links[0].to != step.links[1].from) return "not three sets in a row";
    const Group& a = step.links[0].from;
    const Group& c = step.links[0].to;
    const Group& b = step.links[1].to;
    if (!almost_locked(grid, a) || !almost_locked(grid, b) || !almost_locked(grid, c)) return "a set is not almost locked";
    if (count_of(step.digits) != 2) return "not two restricted digits";
    for (const int x : bits_of(step.digits)) {
        const int y = lowest_bit(static_cast<Mask>(step.digits & ~bit(x)));
        if (!restricted(grid, a, c, x) || !restricted(grid, c, b, y)) continue;
        const Mask zs = static_cast<Mask>(digits_of(grid, a) & digits_of(grid, b) & ~step.digits);
        const bool all = std::all_of(step.eliminations.begin(), step.eliminations.end(), [&](CellDigit e) {
            return (zs & bit(e.digit)) != 0 && !contains(a, e.cell) && !contains(b, e.cell) &&
                   sees_holders(grid, e.cell, e.digit, {&a, &b});
        });
        if (all) return unless(step.placements.empty(), "an ALS-XY-Wing places nothing");
    }
    return "no restricted digits join the sets so that they prove it";
}

// Two cells of the same two digits x and y, and a strong link on x whose
// ends see one cell each: were neither cell y, both would be x and the link
// would have none. Cells seeing both lose y.
std::string w_wing(const CandidateGrid& grid, const Step& step) {
    if (step.cells.size() != 2 || step.links.size() != 3) return "not two cells and a link between them";
    const int a = step.cells[0], b = step.cells[1];
    const Mask m = grid.candidates(a);
    if (count_of(m) != 2 || grid.candidates(b) != m || m != step.digits) return "the cells are not bivalue on the same digits";
    const Group& to_a = step.links[1].from;
    const Group& to_b = step.links[1].to;
    for (const int x : bits_of(m)) {
        const int y = lowest_bit(static_cast<Mask>(m & ~bit(x)));
        if (!sees_all(a, to_a) || !sees_all(b, to_b) || !strong_between(grid, to_a, to_b, x)) continue;
        const bool all = std::all_of(step.eliminations.begin(), step.eliminations.end(), [&](CellDigit e) {
            return e.digit == y && ladder::sees(e.cell, a) && ladder::sees(e.cell, b);
        });
        if (all) return unless(step.placements.empty(), "a W-Wing places nothing");
    }
    return "no strong link of one digit between the cells' sight proves it";
}

// Base lines whose places lie in the cover lines but for the fins: either a
// fin holds the digit or the fish stands, so the cover lines' cells outside
// the base lines that see every fin lose it.
std::string finned_fish(const CandidateGrid& grid, const Step& step) {
    const int d = only_digit(step.digits);
    const std::size_t n = step.units.size() / 2;
    if (d == 0 || n < 2 || step.units.size() != 2 * n || step.cells.empty()) return "no digit, lines or fins";
    const std::vector<int> base(step.units.begin(), step.units.begin() + static_cast<std::ptrdiff_t>(n));
    const std::vector<int> cover(step.units.begin() + static_cast<std::ptrdiff_t>(n), step.units.end());
    const int base_kind = base.front() / 9;
    if (base_kind == box_unit || std::any_of(base.begin(), base.end(), [&](int u) { return u / 9 != base_kind; }) ||
        std::any_of(cover.begin(), cover.end(), [&](int u) { return u / 9 == base_kind || u / 9 == box_unit; }))
        return "the lines are not base lines of one kind and cover lines of the other";
    const auto covered = [&](int c) { return std::any_of(cover.begin(), cover.end(), [c](int u) { return in_unit(c, u); }); };
    const auto in_base = [&](int c) { return std::any_of(base.begin(), base.end(), [c](int u) { return in_unit(c, u); }); };
    for (const int u : base)
        for (const int c : places(grid, u, d))
            if (!covered(c) && !contains(step.cells, c)) return "a base line's place is neither covered nor a fin";
    for (const int fin : step.cells)
        if (!grid.has(fin, d) || !in_base(fin)) return "a fin is no place of a base line";
    for (const CellDigit& e : step.eliminations)
        if (e.digit != d || !covered(e.cell) || in_base(e.cell) || !sees_all(e.cell, step.cells))
            return "removes outside the cover lines or where a fin is not seen";
    return unless(step.placements.empty(), "a fish places nothing");
}

// A trap: a cell outside the cluster seeing both colours loses d; a wrap:
// a colour with two cells in one unit is the false one.
std::string simple_colours(const CandidateGrid& grid, const Step& step) {
    const int d = only_digit(step.digits);
    if (d == 0 || step.links.size() != 1) return "no digit or no two colours";
    const Group& first = step.links.front().from;
    const Group& second = step.links.front().to;
    if (!is_cluster(grid, first, second, d)) return "the colours are no cluster of conjugate pairs";
    const auto sees_any = [](int cell, const Group& g) { return std::any_of(g.begin(), g.end(), [cell](int c) { return ladder::sees(cell, c); }); };
    const auto clashes = [&](const Group& g) { return std::any_of(g.begin(), g.end(), [&](int c) { return sees_any(c, g); }); };
    for (const CellDigit& e : step.eliminations) {
        if (e.digit != d) return "removes another digit";
        const bool trapped = !contains(first, e.cell) && !contains(second, e.cell) && sees_any(e.cell, first) && sees_any(e.cell, second);
        const bool wrapped = (contains(first, e.cell) && clashes(first)) || (contains(second, e.cell) && clashes(second));
        if (step.technique == ladder::Technique::simple_colours_trap ? !trapped : !wrapped) return "removes what the colours do not rule out";
    }
    return unless(step.placements.empty(), "colouring places nothing");
}

// Cells where a line crosses a box, cells of the rest of the line and of
// the rest of the box sharing no digit with those, as many digits as cells
// in all: every cell takes another digit, so each digit is there once. The
// digits of the crossing and the line's cells leave the rest of the line,
// those of the crossing and the box's cells the rest of the box.
std::string sue_de_coq(const CandidateGrid& grid, const Step& step) {
    if (step.units.size() != 2 || step.links.size() != 2 || step.links[0].from != step.links[1].from)
        return "not a crossing, line cells and box cells";
    const int line = step.units[0], box = step.units[1];
    const Group& crossing = step.links[0].from;
    const Group& in_line = step.links[0].to;
    const Group& in_box = step.links[1].to;
    for (const int c : crossing)
        if (!in_unit(c, line) || !in_unit(c, box)) return "a crossing cell outside the crossing";
    for (const int c : in_line)
        if (!in_unit(c, line) || in_unit(c, box)) return "a line cell outside the line's rest";
    for (const int c : in_box)
        if (!in_unit(c, box) || in_unit(c, line)) return "a box cell outside the box's rest";
    Group pattern = crossing;
    pattern.insert(pattern.end(), in_line.begin(), in_line.end());
    pattern.insert(pattern.end(), in_box.begin(), in_box.end());
    const Mask line_digits = digits_of(grid, in_line), box_digits = digits_of(grid, in_box);
    const Mask all = digits_of(grid, pattern);
    if ((line_digits & box_digits) != 0 || count_of(all) != static_cast<int>(pattern.size()))
        return "the cells do not hold as many digits as they are";
    for (const int c : pattern)
        if (grid.value(c) != 0) return "a placed cell in the pattern";
    for (const CellDigit& e : step.eliminations) {
        if (contains(pattern, e.cell) || (all & bit(e.digit)) == 0) return "removes inside the pattern or beside its digits";
        const bool from_line = in_unit(e.cell, line) && (box_digits & bit(e.digit)) == 0;
        const bool from_box = in_unit(e.cell, box) && (line_digits & bit(e.digit)) == 0;
        if (!from_line && !from_box) return "removes a digit the pattern may not hold there";
    }
    return unless(step.placements.empty(), "Sue de Coq places nothing");
}

}  // namespace kelno::test::checks
