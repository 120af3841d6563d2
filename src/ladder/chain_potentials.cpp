#include "ladder/chain_potentials.h"

#include <algorithm>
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
            all.add_parent(on, offs.get(potential_key(cell, d, false)));
}

void add_parents_of_unit(const CandidateGrid& grid, Potentials& all, int on, int unit, const CandidateGrid& before,
                         const PotentialSet& offs) {
    const int d = all[on].digit;
    for (const int c : unit_cells[unit])
        if (before.has(c, d) && !grid.has(c, d) && offs.contains(potential_key(c, d, false)))
            all.add_parent(on, offs.get(potential_key(c, d, false)));
}

}  // namespace

int Potentials::add(int cell, int d, bool on, int parent, int cause) {
    all_.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d), on, static_cast<std::int8_t>(cause),
                    static_cast<int>(pool_.size()), 0});
    const int i = static_cast<int>(all_.size()) - 1;
    if (parent >= 0) add_parent(i, parent);
    return i;
}

void Potentials::add_parent(int i, int parent) {
    pool_.push_back(parent);
    ++all_[static_cast<std::size_t>(i)].count;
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
        for (const int parent : parents(p)) todo.push_back(parent);
    }
    return count;
}

const Potentials::Nested* Potentials::nested_at(int i) const {
    const auto at = std::lower_bound(nested_.begin(), nested_.end(), i,
                                     [](const Nested& n, int potential) { return n.potential < potential; });
    return at != nested_.end() && at->potential == i ? &*at : nullptr;
}

int Potentials::nested_complexity(std::span<const int> targets) const {
    if (nested_.empty()) return 0;
    std::vector<std::uint64_t> counted;
    int complexity = 0;
    for (const int target : targets) {
        std::array<bool, potential_keys> seen{};
        std::vector<int> todo{target};
        while (!todo.empty()) {
            const int p = todo.back();
            todo.pop_back();
            const auto key = static_cast<std::size_t>((*this)[p].key());
            if (seen[key]) continue;
            seen[key] = true;
            if (const Nested* n = nested_at(p);
                n != nullptr && std::find(counted.begin(), counted.end(), n->identity) == counted.end()) {
                counted.push_back(n->identity);
                complexity += n->complexity;
            }
            for (const int parent : parents(p)) todo.push_back(parent);
        }
    }
    return complexity;
}

bool Potentials::has_first_line_ancestor(int i, int key) const {
    for (int p = first_parent(i); p >= 0; p = first_parent(p))
        if ((*this)[p].key() == key) return true;
    return false;
}

bool PotentialSet::add(const Potentials& all, int i) {
    const int key = all[i].key();
    int& slot = at_[static_cast<std::size_t>(key)];
    if (slot >= 0) return false;
    slot = i;
    order_.push_back(i);
    keys_.push_back(key);
    return true;
}

void PotentialSet::retain(const Potentials&, const PotentialSet& other) {
    std::size_t kept = 0;
    for (std::size_t k = 0; k < order_.size(); ++k) {
        if (other.contains(keys_[k])) {
            order_[kept] = order_[k];
            keys_[kept] = keys_[k];
            ++kept;
        } else {
            at_[static_cast<std::size_t>(keys_[k])] = -1;
        }
    }
    order_.resize(kept);
    keys_.resize(kept);
}

void PotentialSet::clear() {
    for (const int key : keys_) at_[static_cast<std::size_t>(key)] = -1;
    order_.clear();
    keys_.clear();
}

void on_to_off(const CandidateGrid& grid, Potentials& all, int p, bool y_links, std::vector<int>& made) {
    made.clear();
    const int cell = all[p].cell;
    const int d = all[p].digit;
    if (y_links) {
        for (const int other : bits_of(grid.candidates(cell)))
            if (other != d) made.push_back(all.add(cell, other, false, p, cell_cause));
    }
    std::array<bool, cell_count> added{};
    added[cell] = true;
    for (const int kind : kinds_in_order) {
        const int unit = unit_of(cell, kind);
        for (const int q : bits_of(grid.positions(unit, d))) {
            const int c = unit_cells[unit][q];
            if (added[c]) continue;
            made.push_back(all.add(c, d, false, p, unit));
            added[c] = true;
        }
    }
}

void off_to_on(const CandidateGrid& grid, Potentials& all, int p, ChainRules rules, const CandidateGrid* before,
               const PotentialSet& offs, std::vector<int>& made) {
    made.clear();
    const auto keep = [&](int i) {
        for (const int m : made)
            if (all[m].key() == all[i].key()) return;
        made.push_back(i);
    };
    const int cell = all[p].cell;
    const int d = all[p].digit;
    if (rules.y_links && count_of(grid.candidates(cell)) == 2) {
        const int other = lowest_bit(static_cast<Mask>(grid.candidates(cell) & ~bit(d)));
        const int on = all.add(cell, other, true, p, cell_cause);
        if (before != nullptr) add_parents_of_cell(grid, all, on, *before, offs);
        keep(on);
    }
    if (!rules.x_links) return;
    for (const int kind : kinds_in_order) {
        const int unit = unit_of(cell, kind);
        const Mask others = static_cast<Mask>(grid.positions(unit, d) & ~bit(position_in_unit(cell, kind)));
        if (count_of(others) != 1) continue;
        const int on = all.add(unit_cells[unit][lowest_bit(others)], d, true, p, unit);
        if (before != nullptr) add_parents_of_unit(grid, all, on, unit, *before, offs);
        keep(on);
    }
}

std::optional<std::pair<int, int>> complete_chains(const CandidateGrid& start, Potentials& all, PotentialSet& ons,
                                                   PotentialSet& offs, Completion how) {
    CandidateGrid grid = start;
    const bool y_links = how.y_links;
    const bool dynamic = how.dynamic;
    std::deque<int> pending_on(ons.order().begin(), ons.order().end());
    std::deque<int> pending_off(offs.order().begin(), offs.order().end());
    std::vector<int> made;
    for (;;) {
        if (pending_on.empty() && pending_off.empty()) {
            if (how.level == 0) break;
            for (const int off : nested_offs(grid, start, all, offs, how.level, how.limit))
                if (offs.add(all, off)) pending_off.push_back(off);
            if (pending_off.empty()) break;
        }
        if (!pending_on.empty()) {
            const int p = pending_on.front();
            pending_on.pop_front();
            on_to_off(grid, all, p, y_links, made);
            for (const int off : made) {
                const int conjugate = potential_key(all[off].cell, all[off].digit, true);
                if (ons.contains(conjugate)) return std::pair{ons.get(conjugate), off};
                if (offs.add(all, off)) pending_off.push_back(off);
            }
            continue;
        }
        const int p = pending_off.front();
        pending_off.pop_front();
        off_to_on(grid, all, p, {y_links, true}, dynamic ? &start : nullptr, offs, made);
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
