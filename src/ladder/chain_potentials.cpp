#include "ladder/chain_potentials.h"

#include <deque>

#include "ladder/chain_rules.h"

namespace kelno::ladder {

namespace {

constexpr std::array<int, 3> kinds_in_order{box_unit, row_unit, column_unit};

void add_parents_of_cell(const CandidateGrid& grid, Potentials& all, int on, const CandidateGrid& before,
                         const PotentialSet& offs) {
    const int cell = all[on].cell;
    for (int d = 1; d <= 9; ++d)
        if (before.has(cell, d) && !grid.has(cell, d) && offs.contains(potential_key(cell, d, false)))
            all[on].parents.push_back(offs.get(potential_key(cell, d, false)));
}

void add_parents_of_unit(const CandidateGrid& grid, Potentials& all, int on, int unit, const CandidateGrid& before,
                         const PotentialSet& offs) {
    const int d = all[on].digit;
    for (const int c : unit_cells[unit])
        if (before.has(c, d) && !grid.has(c, d) && offs.contains(potential_key(c, d, false)))
            all[on].parents.push_back(offs.get(potential_key(c, d, false)));
}

}  // namespace

int Potentials::add(int cell, int d, bool on, int parent) {
    Potential p{static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d), on, {}};
    if (parent >= 0) p.parents.push_back(parent);
    all_.push_back(std::move(p));
    return static_cast<int>(all_.size()) - 1;
}

int Potentials::ancestor_count(int i) const {
    std::array<bool, potential_keys> seen{};
    std::vector<int> todo{i};
    int count = 0;
    while (!todo.empty()) {
        const int p = todo.back();
        todo.pop_back();
        const int key = (*this)[p].key();
        if (seen[static_cast<std::size_t>(key)]) continue;
        seen[static_cast<std::size_t>(key)] = true;
        ++count;
        for (const int parent : (*this)[p].parents) todo.push_back(parent);
    }
    return count;
}

bool Potentials::has_first_line_ancestor(int i, int key) const {
    for (int p = i; !(*this)[p].parents.empty();) {
        p = (*this)[p].parents.front();
        if ((*this)[p].key() == key) return true;
    }
    return false;
}

bool PotentialSet::add(const Potentials& all, int i) {
    int& slot = at_[static_cast<std::size_t>(all[i].key())];
    if (slot >= 0) return false;
    slot = i;
    order_.push_back(i);
    return true;
}

void PotentialSet::retain(const Potentials& all, const PotentialSet& other) {
    std::vector<int> kept;
    for (const int i : order_) {
        if (other.contains(all[i].key())) {
            kept.push_back(i);
        } else {
            at_[static_cast<std::size_t>(all[i].key())] = -1;
        }
    }
    order_ = std::move(kept);
}

std::vector<int> on_to_off(const CandidateGrid& grid, Potentials& all, int p, bool y_links) {
    std::vector<int> made;
    const int cell = all[p].cell;
    const int d = all[p].digit;
    if (y_links) {
        for (const int other : bits_of(grid.candidates(cell)))
            if (other != d) made.push_back(all.add(cell, other, false, p));
    }
    std::array<bool, cell_count> added{};
    added[cell] = true;
    for (const int kind : kinds_in_order) {
        for (const int c : unit_cells[unit_of(cell, kind)]) {
            if (added[c] || !grid.has(c, d)) continue;
            made.push_back(all.add(c, d, false, p));
            added[c] = true;
        }
    }
    return made;
}

std::vector<int> off_to_on(const CandidateGrid& grid, Potentials& all, int p, ChainRules rules,
                           const CandidateGrid* before, const PotentialSet& offs) {
    std::vector<int> made;
    std::array<bool, potential_keys> in_made{};
    const auto keep = [&](int i) {
        const int key = all[i].key();
        if (in_made[static_cast<std::size_t>(key)]) return false;
        in_made[static_cast<std::size_t>(key)] = true;
        made.push_back(i);
        return true;
    };
    const int cell = all[p].cell;
    const int d = all[p].digit;
    if (rules.y_links && count_of(grid.candidates(cell)) == 2) {
        const int other = lowest_bit(static_cast<Mask>(grid.candidates(cell) & ~bit(d)));
        const int on = all.add(cell, other, true, p);
        if (before != nullptr) add_parents_of_cell(grid, all, on, *before, offs);
        keep(on);
    }
    if (!rules.x_links) return made;
    for (const int kind : kinds_in_order) {
        const int unit = unit_of(cell, kind);
        int other = -1;
        bool single = true;
        for (const int c : unit_cells[unit]) {
            if (c == cell || !grid.has(c, d)) continue;
            single = other < 0;
            if (!single) break;
            other = c;
        }
        if (other < 0 || !single) continue;
        const int on = all.add(other, d, true, p);
        if (before != nullptr) add_parents_of_unit(grid, all, on, unit, *before, offs);
        keep(on);
    }
    return made;
}

std::optional<std::pair<int, int>> complete_chains(const CandidateGrid& start, Potentials& all, PotentialSet& ons,
                                                   PotentialSet& offs, Completion how) {
    CandidateGrid grid = start;
    const bool y_links = how.y_links;
    const bool dynamic = how.dynamic;
    std::deque<int> pending_on(ons.order().begin(), ons.order().end());
    std::deque<int> pending_off(offs.order().begin(), offs.order().end());
    for (;;) {
        if (pending_on.empty() && pending_off.empty()) {
            if (!how.nested) break;
            for (const int off : nested_offs(grid, start, all, offs))
                if (offs.add(all, off)) pending_off.push_back(off);
            if (pending_off.empty()) break;
        }
        if (!pending_on.empty()) {
            const int p = pending_on.front();
            pending_on.pop_front();
            for (const int off : on_to_off(grid, all, p, y_links)) {
                const int conjugate = potential_key(all[off].cell, all[off].digit, true);
                if (ons.contains(conjugate)) return std::pair{ons.get(conjugate), off};
                if (offs.add(all, off)) pending_off.push_back(off);
            }
            continue;
        }
        const int p = pending_off.front();
        pending_off.pop_front();
        const std::vector<int> made =
            off_to_on(grid, all, p, {y_links, true}, dynamic ? &start : nullptr, offs);
        if (dynamic) grid.eliminate(all[p].cell, all[p].digit);
        for (const int on : made) {
            const int conjugate = potential_key(all[on].cell, all[on].digit, false);
            if (offs.contains(conjugate)) return std::pair{on, offs.get(conjugate)};
            if (ons.add(all, on)) pending_on.push_back(on);
        }
    }
    return std::nullopt;
}

// Lengths past 4, 6, 8, 12, 16, 24, ... potentials (less two) add a tenth
// each.
int length_difficulty(int complexity) {
    int added = 0;
    int ceiling = 4;
    bool odd = false;
    for (const int length = complexity - 2; length > ceiling; odd = !odd) {
        ++added;
        ceiling = odd ? ceiling * 4 / 3 : ceiling * 3 / 2;
    }
    return added;
}

}  // namespace kelno::ladder
