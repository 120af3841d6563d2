// The checks of singles, intersections, subsets and fish.
#include "step_check_parts.h"

namespace kelno::test::checks {

namespace {

using ladder::Technique;

// Units are numbered nine to a kind, so the quotient is the kind: unit 20 gives 20 / 9 = 2.
bool is_box(int unit) { return unit / 9 == box_unit; }

// A direct step: once the pattern's removals are made, its one placement is
// a single (the last place of its digit in a unit, or its cell's last
// candidate).
std::string single_after(const CandidateGrid& grid, const std::vector<CellDigit>& removals, const Step& step) {
    // Exactly one placement is required before front() is read below. The pattern's own removals
    // stay implicit: a direct step that lists eliminations is refused.
    if (!step.eliminations.empty() || step.placements.size() != 1) return "a direct step places one digit only";
    // The removals go into a copy, since the caller's grid must stay as it was before the step.
    CandidateGrid after = grid;
    for (const CellDigit& r : removals) after.eliminate(r.cell, r.digit);
    const CellDigit p = step.placements.front();
    if (!after.has(p.cell, p.digit)) return "the pattern removes its own placement";
    // A naked single is tried first; failing that, one of the cell's three units must have a
    // single place left for the digit.
    if (after.candidates(p.cell) == bit(p.digit)) return {};
    for (const int kind : {column_unit, row_unit, box_unit})
        if (places(after, ladder::unit_of(p.cell, kind), p.digit).size() == 1) return {};
    return "the placement is no single once the pattern's removals are made";
}

// Every candidate of d in `locked` lies in `target` too.
bool locked_in(const CandidateGrid& grid, int locked, int target, int d) {
    const std::vector<int> at = places(grid, locked, d);
    // all_of is true of an empty list, so the size test also keeps a digit with no place in the
    // unit from counting as locked.
    return at.size() >= 2 && std::all_of(at.begin(), at.end(), [target](int c) { return in_unit(c, target); });
}

// The default covers the triples, naked, hidden and direct; a subset technique of another size
// needs a case of its own here.
int subset_size(Technique t) {
    switch (t) {
    case Technique::direct_hidden_pair:
    case Technique::naked_pair:
    case Technique::hidden_pair: return 2;
    case Technique::naked_quad:
    case Technique::hidden_quad: return 4;
    default: return 3;
    }
}

bool naked(Technique t) { return t == Technique::naked_pair || t == Technique::naked_triple || t == Technique::naked_quad; }
bool direct(Technique t) { return t == Technique::direct_hidden_pair || t == Technique::direct_hidden_triple; }

// Takes the union of the cells' candidates, so no cell need hold every digit: {1,2}, {2,3} and
// {1,3} give {1,2,3}, three digits for three cells. Relies on subsets() having checked that the
// cells are distinct, open and in one unit.
std::string naked_subset(const CandidateGrid& grid, const Step& step) {
    Mask digits = 0;
    for (const int c : step.cells) digits = static_cast<Mask>(digits | grid.candidates(c));
    if (digits != step.digits || count_of(digits) != static_cast<int>(step.cells.size()))
        return "the cells do not hold exactly their number of digits";
    // Sight decides here, not the named unit: a pair lying in both a row and a box may clear
    // digits from either.
    for (const CellDigit& e : step.eliminations)
        if ((digits & bit(e.digit)) == 0 || !sees_all(e.cell, step.cells)) return "removes what the subset does not see";
    return unless(step.placements.empty(), "a naked subset places nothing");
}

// Relies on subsets() for one unit and for as many digits as cells. If all places of n digits lie
// in n cells, those digits fill them, and the cells' other candidates go: for digits 2 and 7, a
// cell with 2, 5 and 7 loses 5.
std::string hidden_subset(const CandidateGrid& grid, const Step& step) {
    const int unit = step.units.front();
    for (const int d : bits_of(step.digits)) {
        const std::vector<int> at = places(grid, unit, d);
        // Without this, a digit with no place would pass the loop below untested.
        if (at.empty()) return "a digit of the subset has no place";
        for (const int c : at)
            if (!contains(step.cells, c)) return "a digit of the subset has a place outside its cells";
    }
    std::vector<CellDigit> removals;
    for (const int c : step.cells)
        for (const int d : bits_of(static_cast<Mask>(grid.candidates(c) & ~step.digits))) removals.push_back({static_cast<std::int8_t>(c), static_cast<std::int8_t>(d)});
    if (direct(step.technique)) return single_after(grid, removals, step);
    // A step may list fewer removals than the pattern allows, but none beyond them.
    for (const CellDigit& e : step.eliminations)
        if (!contains(removals, e)) return "removes a digit of the subset or outside its cells";
    return unless(step.placements.empty(), "a hidden subset places nothing");
}

}  // namespace

std::string singles(const CandidateGrid& grid, const Step& step) {
    if (step.placements.size() != 1 || !step.eliminations.empty()) return "a single places one digit only";
    const CellDigit p = step.placements.front();
    // A naked single is settled by its cell alone, so it returns before a unit is asked for.
    if (step.technique == Technique::naked_single)
        return unless(grid.candidates(p.cell) == bit(p.digit), "the cell has other candidates");
    if (step.units.size() != 1 || !in_unit(p.cell, step.units.front())) return "no unit of the cell named";
    const int unit = step.units.front();
    // Returns before the test of kind, so a full house may be in a column, a row or a box.
    if (step.technique == Technique::full_house) return unless(grid.open_in(unit) == 1, "the unit has other empty cells");
    if (is_box(unit) != (step.technique == Technique::hidden_single_box)) return "the unit is of the other kind";
    return unless(places(grid, unit, p.digit).size() == 1, "the digit has other places in the unit");
}

// units[0] is the unit the digit is locked in and units[1] the one that loses it, so their order
// matters: box then line for pointing, line then box for claiming.
std::string intersections(const CandidateGrid& grid, const Step& step) {
    const int d = only_digit(step.digits);
    if (d == 0 || step.units.size() != 2) return "no digit or no two units";
    const int locked = step.units[0];
    const int target = step.units[1];
    const bool pointing = step.technique == Technique::pointing || step.technique == Technique::direct_pointing;
    // Both tests turn on `pointing`: when it is true the first unit must be a box and the second
    // must not, and when false the reverse.
    if (is_box(locked) != pointing || is_box(target) == pointing) return "the units are of the wrong kinds";
    if (!locked_in(grid, locked, target, d)) return "the digit has places in the locked unit outside the target";
    std::vector<CellDigit> removals;
    for (const int c : places(grid, target, d))
        if (!in_unit(c, locked)) removals.push_back({static_cast<std::int8_t>(c), static_cast<std::int8_t>(d)});
    if (step.technique == Technique::direct_pointing || step.technique == Technique::direct_claiming)
        return single_after(grid, removals, step);
    for (const CellDigit& e : step.eliminations)
        if (!contains(removals, e)) return "removes inside the intersection or outside the target";
    return unless(step.placements.empty(), "an intersection places nothing");
}

std::string subsets(const CandidateGrid& grid, const Step& step) {
    const int size = subset_size(step.technique);
    // Equal counts of cells and digits are what both subset arguments rest on, and the single unit
    // lets the helpers read units.front().
    if (static_cast<int>(step.cells.size()) != size || count_of(step.digits) != size || step.units.size() != 1)
        return "not its number of cells and digits in one unit";
    for (std::size_t i = 0; i < step.cells.size(); ++i) {
        if (!in_unit(step.cells[i], step.units.front()) || grid.value(step.cells[i]) != 0) return "a cell outside the unit or placed";
        // A repeated cell would make the count of cells too high and upset the comparison with the
        // digits.
        for (std::size_t j = 0; j < i; ++j)
            if (step.cells[i] == step.cells[j]) return "a cell named twice";
    }
    return naked(step.technique) ? naked_subset(grid, step) : hidden_subset(grid, step);
}

// The first half of units is the base and the second the cover: an X-Wing has four, two of each.
// With n base lines' places all inside n cover lines, each base line takes its digit in a
// different cover line, so the cover lines have none left for cells outside the base.
std::string fish(const CandidateGrid& grid, const Step& step) {
    const int size = step.technique == Technique::x_wing ? 2 : step.technique == Technique::swordfish ? 3 : 4;
    const int d = only_digit(step.digits);
    if (d == 0 || static_cast<int>(step.units.size()) != 2 * size) return "no digit or not its number of lines";
    const std::vector<int> base(step.units.begin(), step.units.begin() + size);
    const std::vector<int> cover(step.units.begin() + size, step.units.end());
    const int base_kind = base.front() / 9;
    if (base_kind == box_unit) return "boxes for lines";
    for (const int u : base)
        if (u / 9 != base_kind) return "base lines of two kinds";
    for (const int u : cover)
        if (u / 9 == base_kind || u / 9 == box_unit) return "cover lines of the base lines' kind";
    for (const int u : base) {
        const std::vector<int> at = places(grid, u, d);
        // A base line with no place would pass the cover test below without being tested.
        if (at.empty()) return "a base line without the digit";
        for (const int c : at)
            if (std::none_of(cover.begin(), cover.end(), [c](int v) { return in_unit(c, v); })) return "a base line's place outside the cover";
    }
    // All three conditions are needed: the fish's digit, a cell on a cover line, and a cell off
    // every base line, since the base cells are where the digit must go.
    for (const CellDigit& e : step.eliminations) {
        const bool covered = std::any_of(cover.begin(), cover.end(), [&](int v) { return in_unit(e.cell, v); });
        const bool in_base = std::any_of(base.begin(), base.end(), [&](int u) { return in_unit(e.cell, u); });
        if (e.digit != d || !covered || in_base) return "removes outside the cover lines or inside the base";
    }
    return unless(step.placements.empty(), "a fish places nothing");
}

}  // namespace kelno::test::checks
