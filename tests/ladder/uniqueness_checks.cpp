// The checks of the steps that hold only for a puzzle with one solution:
// unique rectangles and loops, and the bivalue universal grave.
#include "step_check_parts.h"

namespace kelno::test::checks {

namespace {

using ladder::Technique;

// The loop's cells in order: each shares a unit with the next, and every
// unit any of them lies in holds exactly two, one at an even place of the
// loop and one at an odd one, so that the two digits could swap.
std::string deadly_pattern(const CandidateGrid& grid, const Step& step, Mask pair) {
    const auto& loop = step.cells;
    if (loop.size() < 4 || loop.size() % 2 != 0) return "not an even loop of four cells or more";
    std::array<std::array<int, 2>, ladder::unit_count> count{};
    for (std::size_t i = 0; i < loop.size(); ++i) {
        if ((grid.candidates(loop[i]) & pair) != pair) return "a cell lacks one of the two digits";
        const int next = loop[(i + 1) % loop.size()];
        if (next == loop[i] || units_holding(std::vector<int>{loop[i], next}).empty()) return "two cells in turn share no unit";
        for (const int kind : {column_unit, row_unit, box_unit}) ++count[ladder::unit_of(loop[i], kind)][i % 2];
    }
    for (const auto& [even, odd] : count)
        if (even != odd || even > 1) return "a unit does not hold one even and one odd cell of the loop";
    return {};
}

// The digits a subset of the unit's other cells holds, with the ways out's
// extra digits as one more cell, when they are one more than its cells.
template <class Visit>
bool for_each_virtual_subset(const CandidateGrid& grid, int unit, const std::vector<int>& outside, Mask extra,
                             Visit visit) {
    std::vector<int> open;
    for (const int c : ladder::unit_cells[unit])
        if (grid.value(c) == 0 && !contains(outside, c)) open.push_back(c);
    for (unsigned m = 1; m < (1u << open.size()); ++m) {
        std::vector<int> subset;
        Mask digits = extra;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if ((m >> i & 1u) == 0) continue;
            subset.push_back(open[i]);
            digits = static_cast<Mask>(digits | grid.candidates(open[i]));
        }
        if (count_of(digits) == static_cast<int>(subset.size()) + 1 && visit(subset, digits)) return true;
    }
    return false;
}

// A removal of the virtual naked subset: the digit's holders are its cells
// holding it and the ways out that have it as an extra.
bool virtual_subset_removes(const CandidateGrid& grid, const std::vector<int>& subset, Mask digits,
                            const std::vector<std::pair<int, Mask>>& ways_out, const std::vector<int>& pattern,
                            CellDigit e) {
    if ((digits & bit(e.digit)) == 0 || contains(subset, e.cell) || contains(pattern, e.cell)) return false;
    for (const int c : subset)
        if (grid.has(c, e.digit) && !ladder::sees(e.cell, c)) return false;
    for (const auto& [c, extra] : ways_out)
        if ((extra & bit(e.digit)) != 0 && !ladder::sees(e.cell, c)) return false;
    return true;
}

bool naked_with_ways_out(const CandidateGrid& grid, const Step& step, const std::vector<std::pair<int, Mask>>& ways_out,
                         const std::vector<int>& pattern) {
    std::vector<int> cells;
    Mask extra = 0;
    for (const auto& [c, e] : ways_out) {
        cells.push_back(c);
        extra = static_cast<Mask>(extra | e);
    }
    for (const int unit : units_holding(cells)) {
        const bool found = for_each_virtual_subset(grid, unit, pattern, extra, [&](const std::vector<int>& subset, Mask digits) {
            return std::all_of(step.eliminations.begin(), step.eliminations.end(), [&](CellDigit e) {
                return virtual_subset_removes(grid, subset, digits, ways_out, pattern, e);
            });
        });
        if (found) return true;
    }
    return false;
}

// Hidden: with the two ways out taking at most one of the loop's digits,
// those and `more` digits, all still to be placed in the unit, have one
// place fewer than their number left in the unit's other cells, which
// they then fill.
bool hidden_with_ways_out(const CandidateGrid& grid, const Step& step, int c1, int c2, Mask pair) {
    const Mask ways = static_cast<Mask>(grid.candidates(c1) | grid.candidates(c2));
    for (const int unit : units_holding(std::vector<int>{c1, c2})) {
        for (unsigned more = 0; more < 1024; more += 2) {
            if ((more & (ways | pair)) != 0) continue;
            // A digit placed in the unit already needs no cell of it.
            bool open = true;
            for (const int d : bits_of(static_cast<Mask>(more))) open = open && !places(grid, unit, d).empty();
            if (!open) continue;
            const Mask hidden = static_cast<Mask>(more | pair);
            std::vector<int> filled;
            for (const int c : ladder::unit_cells[unit])
                if (c != c1 && c != c2 && (grid.candidates(c) & hidden) != 0) filled.push_back(c);
            if (static_cast<int>(filled.size()) != count_of(hidden) - 1) continue;
            const bool all = std::all_of(step.eliminations.begin(), step.eliminations.end(), [&](CellDigit e) {
                return contains(filled, e.cell) && (hidden & bit(e.digit)) == 0;
            });
            if (all) return true;
        }
    }
    return false;
}

// Type 4: one loop digit has no place in a unit of both ways out but them,
// so one holds it and neither the other loop digit.
bool locked_loop_digit(const CandidateGrid& grid, const Step& step, int c1, int c2, Mask pair) {
    for (const int v : bits_of(pair)) {
        const int w = lowest_bit(static_cast<Mask>(pair & ~bit(v)));
        for (const int unit : units_holding(std::vector<int>{c1, c2})) {
            if (places(grid, unit, v).size() != 2) continue;
            if (std::all_of(step.eliminations.begin(), step.eliminations.end(),
                            [&](CellDigit e) { return e.digit == w && (e.cell == c1 || e.cell == c2); }))
                return true;
        }
    }
    return false;
}

std::string loop_claims(const CandidateGrid& grid, const Step& step, Mask pair) {
    std::vector<std::pair<int, Mask>> ways_out;
    Mask extra = 0;
    for (const int c : step.cells) {
        const Mask more = static_cast<Mask>(grid.candidates(c) & ~pair);
        if (more == 0) continue;
        ways_out.push_back({c, more});
        extra = static_cast<Mask>(extra | more);
    }
    const std::vector<int> loop(step.cells.begin(), step.cells.end());
    switch (step.technique) {
    case Technique::unique_loop_1:
        if (ways_out.size() != 1) return "not one way out";
        for (const CellDigit& e : step.eliminations)
            if (e.cell != ways_out.front().first || (pair & bit(e.digit)) == 0) return "removes beside the loop's digits of its way out";
        return {};
    case Technique::unique_loop_2:
        if (ways_out.size() < 2 || count_of(extra) != 1) return "not ways out with one extra digit";
        for (const CellDigit& e : step.eliminations) {
            const bool sees_ways = std::all_of(ways_out.begin(), ways_out.end(), [&](const auto& w) { return ladder::sees(e.cell, w.first); });
            if (e.digit != lowest_bit(extra) || !sees_ways) return "removes what does not see every way out";
        }
        return {};
    default: break;
    }
    if (ways_out.size() != 2) return "not two ways out";
    const int c1 = ways_out[0].first, c2 = ways_out[1].first;
    if (step.technique == Technique::unique_loop_3_naked)
        return unless(naked_with_ways_out(grid, step, ways_out, loop), "no naked subset with the ways out proves it");
    if (step.technique == Technique::unique_loop_3_hidden)
        return unless(hidden_with_ways_out(grid, step, c1, c2, pair), "no hidden subset with the ways out proves it");
    return unless(locked_loop_digit(grid, step, c1, c2, pair), "no loop digit locked in the ways out proves it");
}

// The grave without its BUG cells' extra digits: every open cell two
// candidates, every digit two places or none in each unit.
bool is_grave(const CandidateGrid& grid, const std::vector<int>& bug, const std::vector<Mask>& kept) {
    std::array<Mask, ladder::cell_count> left{};
    for (int c = 0; c < ladder::cell_count; ++c) left[c] = grid.candidates(c);
    for (std::size_t i = 0; i < bug.size(); ++i) left[bug[i]] = kept[i];
    for (int c = 0; c < ladder::cell_count; ++c)
        if (grid.value(c) == 0 && count_of(left[c]) != 2) return false;
    for (int u = 0; u < ladder::unit_count; ++u) {
        for (int d = 1; d <= 9; ++d) {
            int n = 0;
            for (const int c : ladder::unit_cells[u]) n += (left[c] & bit(d)) != 0;
            if (n != 0 && n != 2) return false;
        }
    }
    return true;
}

bool grave_claims(const CandidateGrid& grid, const Step& step, const std::vector<int>& bug, const std::vector<Mask>& kept) {
    std::vector<std::pair<int, Mask>> extras;
    Mask all_extra = 0;
    for (std::size_t i = 0; i < bug.size(); ++i) {
        const Mask e = static_cast<Mask>(grid.candidates(bug[i]) & ~kept[i]);
        extras.push_back({bug[i], e});
        all_extra = static_cast<Mask>(all_extra | e);
    }
    const auto every = [&](auto ok) { return std::all_of(step.eliminations.begin(), step.eliminations.end(), ok); };
    switch (step.technique) {
    case Technique::bug_1:
        return bug.size() == 1 && every([&](CellDigit e) { return e.cell == bug[0] && (kept[0] & bit(e.digit)) != 0; });
    case Technique::bug_2:
        return count_of(all_extra) == 1 && every([&](CellDigit e) {
                   return e.digit == lowest_bit(all_extra) && !contains(bug, e.cell) && sees_all(e.cell, bug);
               });
    case Technique::bug_3: {
        for (const int unit : units_holding(bug)) {
            const bool found = for_each_virtual_subset(grid, unit, bug, all_extra, [&](const std::vector<int>& subset, Mask digits) {
                return every([&](CellDigit e) { return virtual_subset_removes(grid, subset, digits, extras, bug, e); });
            });
            if (found) return true;
        }
        return false;
    }
    default: break;
    }
    if (bug.size() != 2) return false;
    // Type 4: a digit both keep has no other place in a unit of both, so
    // one holds it and the other its extra.
    for (const int k : bits_of(static_cast<Mask>(kept[0] & kept[1] & ~all_extra))) {
        for (const int unit : units_holding(bug)) {
            if (places(grid, unit, k).size() != 2) continue;
            const bool all = every([&](CellDigit e) {
                const std::size_t i = e.cell == bug[0] ? 0 : 1;
                return (e.cell == bug[0] || e.cell == bug[1]) && e.digit != k && (kept[i] & bit(e.digit)) != 0;
            });
            if (all) return true;
        }
    }
    return false;
}

// Each BUG cell keeps two of its candidates, in every way possible.
bool some_grave_proves(const CandidateGrid& grid, const Step& step, const std::vector<int>& bug, std::vector<Mask>& kept) {
    if (kept.size() == bug.size()) return is_grave(grid, bug, kept) && grave_claims(grid, step, bug, kept);
    const Mask m = grid.candidates(bug[kept.size()]);
    for (const int a : bits_of(m)) {
        for (const int b : bits_of(m)) {
            if (b <= a) continue;
            kept.push_back(static_cast<Mask>(bit(a) | bit(b)));
            const bool proven = some_grave_proves(grid, step, bug, kept);
            kept.pop_back();
            if (proven) return true;
        }
    }
    return false;
}

}  // namespace

std::string unique_loop(const CandidateGrid& grid, const Step& step) {
    const Mask pair = step.digits;
    if (count_of(pair) != 2) return "not two digits";
    std::string why = deadly_pattern(grid, step, pair);
    if (why.empty()) why = loop_claims(grid, step, pair);
    if (why.empty() && !step.placements.empty()) why = "a loop places nothing";
    return why;
}

std::string bivalue_grave(const CandidateGrid& grid, const Step& step) {
    const std::vector<int> bug(step.cells.begin(), step.cells.end());
    if (bug.empty()) return "no BUG cell";
    for (const int c : bug)
        if (count_of(grid.candidates(c)) < 3) return "a BUG cell with fewer than three candidates";
    std::vector<Mask> kept;
    if (!some_grave_proves(grid, step, bug, kept)) return "no grave without the BUG cells' extras proves it";
    return unless(step.placements.empty(), "a BUG step places nothing");
}

}  // namespace kelno::test::checks
