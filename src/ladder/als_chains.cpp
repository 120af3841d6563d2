// Almost locked sets (n cells of one unit holding n + 1 digits) joined by
// restricted common digits: a digit both sets hold whose holders in the
// one all see its holders in the other, so that at most one set has it.
// The ALS-XY-Wing's sets may share cells where their restricted digits are
// not, though wings of apart sets come first: they read more easily.
// ALS-XZ: two sets and a restricted digit x; should x be in neither, each
// set is locked on its other digits, so any other common digit z is in one
// of them and cells seeing every z of both lose it. With two restricted
// digits each set is locked on the rest: its other digits leave the cells
// seeing all their holders, and each restricted digit the cells seeing all
// of its. ALS-XY-Wing: a pivot set C joined to A by x and to B by y: if A
// lacks z, A holds x, C then lacks x and holds y, B lacks y and holds z.
// As the field does, the removals leave the sets' own cells alone.
#include <algorithm>

#include "ladder/searches.h"
#include "ladder/victims.h"

namespace kelno::ladder {

namespace {

struct Als {
    std::vector<std::int8_t> cells;
    CellBits members;
    Mask digits = 0;
    std::int8_t unit = 0;
    // By digit: the set's cells holding it, and the cells seeing all of those.
    std::array<CellBits, 10> holders;
    std::array<CellBits, 10> seen;
};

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

bool same_cells(const Als& a, const Als& b) { return a.cells.size() == b.cells.size() && !a.members.without(b.members).any(); }

// The first unit, in the numbering's order, that holds all the positions'
// cells: a set is taken in that unit only.
int first_unit_of(int unit, Mask positions) {
    for (const int kind : {column_unit, row_unit, box_unit}) {
        const int first = unit_of(unit_cells[unit][lowest_bit(positions)], kind);
        bool all = true;
        for (const int p : bits_of(positions)) all = all && unit_of(unit_cells[unit][p], kind) == first;
        if (all) return first;
    }
    return unit;
}

// Every set of every unit, each set of cells once.
std::vector<Als> all_als(const CandidateGrid& grid) {
    std::vector<Als> sets;
    for (int unit = 0; unit < unit_count; ++unit) {
        Mask open = 0;
        for (int p = 0; p < 9; ++p)
            if (grid.value(unit_cells[unit][p]) == 0) open = static_cast<Mask>(open | bit(p));
        for (Mask m = open; m != 0; m = static_cast<Mask>((m - 1) & open)) {
            Mask digits = 0;
            for (const int p : bits_of(m)) digits = static_cast<Mask>(digits | grid.candidates(unit_cells[unit][p]));
            if (count_of(digits) != count_of(m) + 1 || first_unit_of(unit, m) != unit) continue;
            sets.push_back(als_of(grid, unit, m));
        }
    }
    return sets;
}

// The digits restricted between two sets: every holder in the one sees
// every holder in the other, and none is in both sets.
Mask restricted_common(const Als& a, const Als& b) {
    if (same_cells(a, b)) return 0;
    Mask rcc = 0;
    for (const int d : bits_of(static_cast<Mask>(a.digits & b.digits))) {
        const auto i = static_cast<std::size_t>(d);
        if (a.holders[i].meets(b.members) || b.holders[i].meets(a.members)) continue;
        if (!a.holders[i].without(b.seen[i]).any()) rcc = static_cast<Mask>(rcc | bit(d));
    }
    return rcc;
}

CellBits seen_in_both(const Als& a, const Als& b, int d) {
    CellBits both = a.seen[static_cast<std::size_t>(d)];
    both &= b.seen[static_cast<std::size_t>(d)];
    return both;
}

void name_sets(Step& step, Technique technique, std::initializer_list<const Als*> sets, Mask restricted) {
    step.technique = technique;
    step.difficulty = info(technique).difficulty;
    step.digits = restricted;
    const Als* before = nullptr;
    for (const Als* set : sets) {
        step.cells.insert(step.cells.end(), set->cells.begin(), set->cells.end());
        step.units.push_back(set->unit);
        if (before != nullptr) step.links.push_back({before->cells, set->cells, false});
        before = set;
    }
}

Step xz_step(const CandidateGrid& grid, const Als& a, const Als& b, Mask rcc) {
    Step step;
    name_sets(step, Technique::als_xz, {&a, &b}, rcc);
    const Mask common = static_cast<Mask>(a.digits & b.digits);
    if (count_of(rcc) == 1) {
        for (const int z : bits_of(static_cast<Mask>(common & ~rcc))) remove_digit(step, grid, seen_in_both(a, b, z), z);
        return step;
    }
    for (const int x : bits_of(rcc)) remove_digit(step, grid, seen_in_both(a, b, x), x);
    // A cell of the other set seeing a set's digit would lose it as well,
    // but the field leaves the sets' own cells as they are.
    CellBits sets = a.members;
    sets |= b.members;
    for (const Als* set : {&a, &b})
        for (const int z : bits_of(static_cast<Mask>(set->digits & ~rcc)))
            remove_digit(step, grid, set->seen[static_cast<std::size_t>(z)].without(sets), z);
    return step;
}

}  // namespace

void find_als_xz(const CandidateGrid& grid, StepSink& sink) {
    const std::vector<Als> sets = all_als(grid);
    for (std::size_t i = 0; i < sets.size(); ++i) {
        for (std::size_t j = i + 1; j < sets.size(); ++j) {
            if (sets[i].members.meets(sets[j].members)) continue;
            const Mask rcc = restricted_common(sets[i], sets[j]);
            if (rcc == 0 || count_of(rcc) > 2) continue;
            Step step = xz_step(grid, sets[i], sets[j], rcc);
            if (!step.eliminations.empty() && sink.add(std::move(step))) return;
        }
    }
}

namespace {

bool overlap(const Als& pivot, const Als& a, const Als& b) {
    return pivot.members.meets(a.members) || pivot.members.meets(b.members) || a.members.meets(b.members);
}

bool find_wings(const CandidateGrid& grid, const std::vector<Als>& sets, bool overlapping, StepSink& sink) {
    for (const Als& pivot : sets) {
        std::vector<std::pair<const Als*, Mask>> joined;
        for (const Als& other : sets)
            if (const Mask rcc = restricted_common(pivot, other); rcc != 0) joined.emplace_back(&other, rcc);
        for (std::size_t i = 0; i < joined.size(); ++i) {
            const auto [a, a_rcc] = joined[i];
            for (std::size_t j = i + 1; j < joined.size(); ++j) {
                const auto [b, b_rcc] = joined[j];
                if (overlap(pivot, *a, *b) != overlapping) continue;
                for (const int x : bits_of(a_rcc)) {
                    for (const int y : bits_of(static_cast<Mask>(b_rcc & ~bit(x)))) {
                        Step step;
                        const Mask zs = static_cast<Mask>(a->digits & b->digits & ~bit(x) & ~bit(y));
                        for (const int z : bits_of(zs))
                            remove_digit(step, grid, seen_in_both(*a, *b, z).without(pivot.members), z);
                        if (step.eliminations.empty()) continue;
                        name_sets(step, Technique::als_xy_wing, {a, &pivot, b}, static_cast<Mask>(bit(x) | bit(y)));
                        if (sink.add(std::move(step))) return true;
                    }
                }
            }
        }
    }
    return false;
}

}  // namespace

void find_als_xy_wings(const CandidateGrid& grid, StepSink& sink) {
    const std::vector<Als> sets = all_als(grid);
    if (find_wings(grid, sets, false, sink)) return;
    find_wings(grid, sets, true, sink);
}

}  // namespace kelno::ladder
