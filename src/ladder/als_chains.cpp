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
#include "ladder/almost_locked_sets.h"
#include "ladder/searches.h"
#include "ladder/victims.h"

namespace kelno::ladder {

namespace {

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

bool overlap(const Als& pivot, const Als& a, const Als& b) {
    return pivot.members.meets(a.members) || pivot.members.meets(b.members) || a.members.meets(b.members);
}

struct Joined {
    const Als* set;
    Mask restricted;
};

// The wings of a pivot and two sets joined to it, x restricted to the one
// and y to the other.
bool wings_of(const CandidateGrid& grid, const Als& pivot, const Joined& a, const Joined& b, StepSink& sink) {
    for (const int x : bits_of(a.restricted)) {
        for (const int y : bits_of(static_cast<Mask>(b.restricted & ~bit(x)))) {
            Step step;
            const Mask zs = static_cast<Mask>(a.set->digits & b.set->digits & ~bit(x) & ~bit(y));
            for (const int z : bits_of(zs))
                remove_digit(step, grid, seen_in_both(*a.set, *b.set, z).without(pivot.members), z);
            if (step.eliminations.empty()) continue;
            name_sets(step, Technique::als_xy_wing, {a.set, &pivot, b.set}, static_cast<Mask>(bit(x) | bit(y)));
            if (sink.add(std::move(step))) return true;
        }
    }
    return false;
}

bool find_wings(const CandidateGrid& grid, const std::vector<Als>& sets, bool overlapping, StepSink& sink) {
    for (const Als& pivot : sets) {
        std::vector<Joined> joined;
        for (const Als& other : sets)
            if (const Mask rcc = restricted_common(pivot, other); rcc != 0) joined.push_back({&other, rcc});
        for (std::size_t i = 0; i < joined.size(); ++i)
            for (std::size_t j = i + 1; j < joined.size(); ++j)
                if (overlap(pivot, *joined[i].set, *joined[j].set) == overlapping &&
                    wings_of(grid, pivot, joined[i], joined[j], sink))
                    return true;
    }
    return false;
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

void find_als_xy_wings(const CandidateGrid& grid, StepSink& sink) {
    const std::vector<Als> sets = all_als(grid);
    if (find_wings(grid, sets, false, sink)) return;
    find_wings(grid, sets, true, sink);
}

}  // namespace kelno::ladder
