// The checks of the wings (XY, XYZ and the almost locked sets' longer
// ones) and of aligned exclusion.
#include "step_check_parts.h"

namespace kelno::test::checks {

namespace {

using ladder::Technique;

int als_size(Technique t) {
    switch (t) {
    case Technique::wxyz_wing: return 3;
    case Technique::vwxyz_wing: return 4;
    case Technique::uvwxyz_wing: return 5;
    default: return 6;
    }
}

// The set's cells holding d.
std::vector<int> holders(const CandidateGrid& grid, const std::vector<int>& set, int d) {
    std::vector<int> at;
    for (const int c : set)
        if (grid.has(c, d)) at.push_back(c);
    return at;
}

// Whether a removal from `cell` of d follows from the set and its pincer:
// by a restricted pincer digit x (the set's x all see the pincer), the
// pincer's other digit lies in the pincer or the set; with both digits
// restricted every digit of the set lies in it, or in the pincer.
bool als_removal(const CandidateGrid& grid, const std::vector<int>& set, int pincer, CellDigit e) {
    const Mask pm = grid.candidates(pincer);
    const auto restricted = [&](int x) { return sees_all(pincer, holders(grid, set, x)); };
    const std::vector<int> with_d = holders(grid, set, e.digit);
    const bool sees_set_holders = sees_all(e.cell, with_d);
    const bool in_pincer = (pm & bit(e.digit)) != 0;
    if (in_pincer && sees_set_holders && ladder::sees(e.cell, pincer)) {
        const int other = lowest_bit(static_cast<Mask>(pm & ~bit(e.digit)));
        if (restricted(other)) return true;
    }
    bool both = true;
    for (const int x : bits_of(pm)) both = both && restricted(x);
    return both && !in_pincer && !with_d.empty() && sees_set_holders;
}

}  // namespace

std::string wings(const CandidateGrid& grid, const Step& step) {
    const bool xyz = step.technique == Technique::xyz_wing;
    if (step.cells.size() != 3) return "not a pivot and two pincers";
    const int pivot = step.cells[0], xz = step.cells[1], yz = step.cells[2];
    const int z = only_digit(step.digits);
    if (z == 0 || !ladder::sees(pivot, xz) || !ladder::sees(pivot, yz)) return "the pivot does not see its pincers";
    const Mask a = grid.candidates(xz), b = grid.candidates(yz), p = grid.candidates(pivot);
    if (count_of(a) != 2 || count_of(b) != 2 || (a & b) != bit(z)) return "the pincers are not bivalue sharing the digit";
    const Mask all = static_cast<Mask>(a | b);
    if (xyz ? p != all : p != static_cast<Mask>(all & ~bit(z))) return "the pivot does not hold the pincers' other digits";
    for (const CellDigit& e : step.eliminations) {
        if (e.digit != z || !ladder::sees(e.cell, xz) || !ladder::sees(e.cell, yz)) return "removes what the pincers do not see";
        if (e.cell == pivot || (xyz && !ladder::sees(e.cell, pivot))) return "removes what the pivot does not see";
    }
    return unless(step.placements.empty(), "a wing places nothing");
}

std::string als_wings(const CandidateGrid& grid, const Step& step) {
    const int size = als_size(step.technique);
    if (static_cast<int>(step.cells.size()) != size + 1) return "not a set and a pincer";
    const std::vector<int> set(step.cells.begin(), step.cells.end() - 1);
    const int pincer = step.cells.back();
    Mask digits = 0;
    for (std::size_t i = 0; i < set.size(); ++i) {
        digits = static_cast<Mask>(digits | grid.candidates(set[i]));
        for (std::size_t j = 0; j < i; ++j)
            if (!ladder::sees(set[i], set[j])) return "the set's cells do not all see each other";
    }
    if (count_of(digits) != size + 1) return "the set is not almost locked";
    const Mask pm = grid.candidates(pincer);
    if (contains(set, pincer) || count_of(pm) != 2 || (pm & ~digits) != 0) return "the pincer is not bivalue on the set's digits";
    for (const CellDigit& e : step.eliminations)
        if (e.cell == pincer || contains(set, e.cell) || !als_removal(grid, set, pincer, e)) return "removes what the wing does not prove";
    return unless(step.placements.empty(), "a wing places nothing");
}

// Every choice of one candidate for each base cell is ruled out by two
// seeing base cells taking one digit or by an excluder left empty; a
// removed candidate takes part in no other choice.
std::string aligned_exclusion(const CandidateGrid& grid, const Step& step) {
    const std::size_t size = step.technique == Technique::aligned_pair_exclusion ? 2 : 3;
    if (step.cells.size() <= size) return "no excluder";
    const std::vector<int> base(step.cells.begin(), step.cells.begin() + static_cast<std::ptrdiff_t>(size));
    const std::vector<int> excluders(step.cells.begin() + static_cast<std::ptrdiff_t>(size), step.cells.end());
    for (const int x : excluders)
        if (!sees_all(x, base)) return "an excluder does not see every base cell";
    std::vector<Mask> used(size, 0);
    std::vector<int> chosen(size, 0);
    const auto possible = [&] {
        Mask taken = 0;
        for (std::size_t i = 0; i < size; ++i) {
            taken = static_cast<Mask>(taken | bit(chosen[i]));
            for (std::size_t j = 0; j < i; ++j)
                if (chosen[i] == chosen[j] && ladder::sees(base[i], base[j])) return false;
        }
        return std::none_of(excluders.begin(), excluders.end(), [&](int x) { return (grid.candidates(x) & ~taken) == 0; });
    };
    const auto choose = [&](auto& self, std::size_t i) -> void {
        if (i == size) {
            if (possible())
                for (std::size_t k = 0; k < size; ++k) used[k] = static_cast<Mask>(used[k] | bit(chosen[k]));
            return;
        }
        for (const int d : bits_of(grid.candidates(base[i]))) {
            chosen[i] = d;
            self(self, i + 1);
        }
    };
    choose(choose, 0);
    for (const CellDigit& e : step.eliminations) {
        const auto at = std::find(base.begin(), base.end(), e.cell);
        if (at == base.end() || (used[static_cast<std::size_t>(at - base.begin())] & bit(e.digit)) != 0)
            return "removes a candidate a possible choice takes";
    }
    return unless(step.placements.empty(), "an exclusion places nothing");
}

}  // namespace kelno::test::checks
