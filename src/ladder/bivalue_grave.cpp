// The bivalue universal grave: where every open cell would hold two
// candidates and every digit two places in each unit it is open in, the
// puzzle would have two solutions or none. So the candidates that stand in
// the way of that (the BUG cells' extra digits) cannot all be false.
#include <algorithm>
#include <optional>

#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

struct Grave {
    std::vector<int> cells;          // the BUG cells, in the order met
    std::array<Mask, cell_count> extra{};  // each one's extra digits
    Mask all_extra = 0;
    // The cells that see every BUG cell, none of them among those.
    std::vector<int> common;
    bool common_known = false;
};

void add_bug_cell(Grave& g, int cell, int d) {
    if (std::find(g.cells.begin(), g.cells.end(), cell) == g.cells.end()) g.cells.push_back(cell);
    g.extra[cell] = static_cast<Mask>(g.extra[cell] | bit(d));
    std::vector<int> seen;
    for (int c = 0; c < cell_count; ++c) {
        const bool sees_it = sees(c, cell) && (!g.common_known || std::find(g.common.begin(), g.common.end(), c) != g.common.end());
        if (sees_it && std::find(g.cells.begin(), g.cells.end(), c) == g.cells.end()) seen.push_back(c);
    }
    g.common = seen;
    g.common_known = true;
}

// Two or more BUG cells with more than one extra digit between them need a
// cell that sees them all, or no type applies.
bool hopeless(const Grave& g) { return g.cells.size() > 1 && count_of(g.all_extra) > 1 && g.common.empty(); }

// The units in the referee's order; a digit with one place or more than
// two in a unit marks the cell among those places that holds three or more
// candidates as a BUG cell. Nothing when no such cell decides it.
std::optional<Grave> find_grave(const CandidateGrid& grid) {
    Grave g;
    std::vector<int> single_digit_cells;
    int only_digit = 0;
    bool one_digit = true;
    for (const int rank : {boxes_rank, rows_rank, columns_rank}) {
        for (int i = 0; i < 9; ++i) {
            const int unit = region_of_kind(rank, i);
            for (int d = 1; d <= 9; ++d) {
                const Mask at = grid.positions(unit, d);
                if (at == 0 || count_of(at) == 2) continue;
                std::vector<int> wide;
                for (const int p : bits_of(at))
                    if (count_of(grid.candidates(unit_cells[unit][p])) >= 3) wide.push_back(unit_cells[unit][p]);
                if (only_digit == 0) {
                    single_digit_cells = wide;
                    only_digit = d;
                } else if (one_digit) {
                    if (d == only_digit) {
                        for (const int c : wide)
                            if (std::find(single_digit_cells.begin(), single_digit_cells.end(), c) == single_digit_cells.end())
                                single_digit_cells.push_back(c);
                    } else {
                        one_digit = false;
                    }
                }
                if (wide.size() == 1) {
                    g.all_extra = static_cast<Mask>(g.all_extra | bit(d));
                    add_bug_cell(g, wide.front(), d);
                    if (hopeless(g)) return std::nullopt;
                }
                if (wide.empty()) return std::nullopt;
            }
        }
    }
    // One extra digit throughout: every wide cell where it stands in the way
    // is a BUG cell, decided or not.
    if (one_digit && only_digit != 0 && single_digit_cells.size() > g.cells.size()) {
        for (const int c : single_digit_cells) {
            if (std::find(g.cells.begin(), g.cells.end(), c) != g.cells.end()) continue;
            add_bug_cell(g, c, only_digit);
            if (hopeless(g)) return std::nullopt;
        }
    }
    return g;
}

// Without the extra digits the grid must be the grave itself.
bool is_grave_without_extras(const CandidateGrid& grid, const Grave& g) {
    std::array<Mask, cell_count> left{};
    for (int c = 0; c < cell_count; ++c) {
        left[c] = static_cast<Mask>(grid.candidates(c) & ~g.extra[c]);
        if (grid.value(c) == 0 && count_of(left[c]) != 2) return false;
    }
    for (int unit = 0; unit < unit_count; ++unit) {
        for (int d = 1; d <= 9; ++d) {
            int places = 0;
            for (const int c : unit_cells[unit]) places += (left[c] & bit(d)) != 0;
            if (places != 0 && places != 2) return false;
        }
    }
    return true;
}

Step grave_step(Technique technique, const Grave& g, int extra_difficulty) {
    Step step;
    step.technique = technique;
    step.difficulty = info(technique).difficulty + extra_difficulty;
    step.digits = g.all_extra;
    for (const int c : g.cells) step.cells.push_back(static_cast<std::int8_t>(c));
    return step;
}

void remove(Step& step, int cell, int d) {
    const CellDigit removed{static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)};
    if (std::find(step.eliminations.begin(), step.eliminations.end(), removed) == step.eliminations.end())
        step.eliminations.push_back(removed);
}

int shared_unit(const std::vector<int>& cells, int kind) {
    const int unit = unit_of(cells.front(), kind);
    for (const int c : cells)
        if (unit_of(c, kind) != unit) return -1;
    return unit;
}

// Type 4: two BUG cells in one unit share one digit beside their extras.
// Were neither's extra true, the unit would hold that digit twice in the
// grave; so one holds its extra, the other the shared digit, and neither
// its third candidate.
bool add_type4(const CandidateGrid& grid, const Grave& g, StepSink& sink) {
    const int c1 = g.cells[0];
    const int c2 = g.cells[1];
    const Mask common = static_cast<Mask>(grid.candidates(c1) & grid.candidates(c2) & ~g.all_extra);
    if (count_of(common) != 1) return false;
    for (const int kind : {box_unit, row_unit, column_unit}) {
        if (shared_unit(g.cells, kind) < 0) continue;
        Step step = grave_step(Technique::bug_4, g, 0);
        for (const int c : {c1, c2})
            for (const int d : bits_of(static_cast<Mask>(grid.candidates(c) & ~g.extra[c] & ~common))) remove(step, c, d);
        step.units = {static_cast<std::int8_t>(shared_unit(g.cells, kind))};
        if (sink.add(std::move(step))) return true;
    }
    return false;
}

// Type 3: the BUG cells' extras, as one cell, and n - 1 cells of a unit
// they share form a naked subset.
bool add_type3(const CandidateGrid& grid, const Grave& g, StepSink& sink) {
    for (int degree = 2; degree <= 6; ++degree) {
        for (const int kind : {box_unit, row_unit, column_unit}) {
            const int unit = shared_unit(g.cells, kind);
            if (unit < 0) continue;
            std::vector<int> in_unit;
            for (const int c : g.common)
                if (unit_of(c, kind) == unit) in_unit.push_back(c);
            if (static_cast<int>(in_unit.size()) < degree) continue;
            const bool stop = for_each_combination(degree - 1, static_cast<int>(in_unit.size()), [&](Mask chosen) {
                Mask others = 0;
                std::vector<int> naked;
                for (const int i : bits_of(chosen)) {
                    const Mask m = grid.candidates(in_unit[i]);
                    if (count_of(m) < 2) return false;
                    others = static_cast<Mask>(others | m);
                    naked.push_back(in_unit[i]);
                }
                if (count_of(others) != degree || count_of(g.all_extra) < 2) return false;
                const Mask subset = static_cast<Mask>(others | g.all_extra);
                if (count_of(subset) != degree) return false;
                Step step = grave_step(Technique::bug_3, g, degree - 1);
                for (const int d : bits_of(subset)) {
                    std::vector<int> holders;
                    for (const int c : naked)
                        if (grid.has(c, d)) holders.push_back(c);
                    for (const int c : g.cells)
                        if (grid.has(c, d)) holders.push_back(c);
                    for (int c = 0; c < cell_count; ++c) {
                        if (!grid.has(c, d)) continue;
                        if (std::all_of(holders.begin(), holders.end(), [c](int h) { return sees(c, h); })) remove(step, c, d);
                    }
                }
                return !step.eliminations.empty() && sink.add(std::move(step));
            });
            if (stop) return true;
        }
    }
    return false;
}

}  // namespace

void find_bivalue_grave(const CandidateGrid& grid, StepSink& sink) {
    const std::optional<Grave> found = find_grave(grid);
    if (!found || found->cells.empty() || !is_grave_without_extras(grid, *found)) return;
    const Grave& g = *found;
    if (g.cells.size() == 1) {
        // Type 1: the one BUG cell holds its extra digit.
        Step step = grave_step(Technique::bug_1, g, 0);
        const int cell = g.cells.front();
        for (const int d : bits_of(static_cast<Mask>(grid.candidates(cell) & ~g.all_extra))) remove(step, cell, d);
        sink.add(std::move(step));
        return;
    }
    if (count_of(g.all_extra) == 1) {
        // Type 2: one extra digit in all of them; a cell that sees them all
        // cannot hold it.
        Step step = grave_step(Technique::bug_2, g, 0);
        const int d = lowest_bit(g.all_extra);
        for (const int c : g.common)
            if (grid.has(c, d)) remove(step, c, d);
        if (!step.eliminations.empty() && sink.add(std::move(step))) return;
        if (g.cells.size() == 2) add_type4(grid, g, sink);
        return;
    }
    if (g.common.empty()) return;
    if (g.cells.size() == 2 && add_type4(grid, g, sink)) return;
    add_type3(grid, g, sink);
}

}  // namespace kelno::ladder
