#include "ladder/chain_potentials.h"

#include <bit>

#include "ladder/chain_links.h"
#include "ladder/chain_rules.h"

namespace kelno::ladder {

namespace {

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

int Potentials::add(int cell, int d, bool on, int parent) {
    all_.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d), on, static_cast<int>(pool_.size()), 0});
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

bool Potentials::has_first_line_ancestor(int i, int key) const {
    for (int p = first_parent(i); p >= 0; p = first_parent(p))
        if ((*this)[p].key() == key) return true;
    return false;
}

PotentialSet& PotentialSet::operator=(const PotentialSet& other) {
    if (this == &other) return *this;
    held_ = other.held_;
    order_ = other.order_;
    for (std::size_t w = 0; w < words; ++w)
        for (std::uint64_t bits = held_[w]; bits != 0; bits &= bits - 1) {
            const std::size_t key = 64 * w + static_cast<std::size_t>(std::countr_zero(bits));
            at_[key] = other.at_[key];
        }
    return *this;
}

bool PotentialSet::add(const Potentials& all, int i) {
    const int key = all[i].key();
    if (contains(key)) return false;
    hold(key, i);
    order_.push_back(i);
    return true;
}

void PotentialSet::retain(const Potentials& all, const PotentialSet& other) {
    std::size_t kept = 0;
    for (const int i : order_) {
        const int key = all[i].key();
        if (other.contains(key)) {
            order_[kept++] = i;
        } else {
            drop(key);
        }
    }
    order_.resize(kept);
}

void PotentialSet::clear() {
    held_.fill(0);
    order_.clear();
}

void on_to_off(const CandidateGrid& grid, Potentials& all, int p, bool y_links, std::vector<int>& made) {
    made.clear();
    for_each_off(grid, all[p].cell, all[p].digit, y_links, [&](int c, int d) { made.push_back(all.add(c, d, false, p)); });
}

void off_to_on(const CandidateGrid& grid, Potentials& all, int p, ChainRules rules, const CandidateGrid* before,
               const PotentialSet& offs, std::vector<int>& made) {
    made.clear();
    for_each_on(grid, all[p].cell, all[p].digit, rules.y_links, rules.x_links, [&](int c, int d, int unit) {
        const int on = all.add(c, d, true, p);
        if (before != nullptr) {
            if (unit < 0) {
                add_parents_of_cell(grid, all, on, *before, offs);
            } else {
                add_parents_of_unit(grid, all, on, unit, *before, offs);
            }
        }
        for (const int m : made)
            if (all[m].key() == all[on].key()) return;
        made.push_back(on);
    });
}

std::optional<std::pair<int, int>> complete_chains(const CandidateGrid& start, Potentials& all, PotentialSet& ons,
                                                   PotentialSet& offs, Completion how) {
    CandidateGrid grid = start;
    const bool y_links = how.y_links;
    const bool dynamic = how.dynamic;
    // First in, first out: each list is read from its front index on.
    std::vector<int> pending_on(ons.order().begin(), ons.order().end());
    std::vector<int> pending_off(offs.order().begin(), offs.order().end());
    std::size_t next_on = 0;
    std::size_t next_off = 0;
    std::vector<int> made;
    for (;;) {
        if (next_on == pending_on.size() && next_off == pending_off.size()) {
            if (!how.nested) break;
            for (const int off : nested_offs(grid, start, all, offs))
                if (offs.add(all, off)) pending_off.push_back(off);
            if (next_off == pending_off.size()) break;
        }
        if (next_on < pending_on.size()) {
            const int p = pending_on[next_on++];
            on_to_off(grid, all, p, y_links, made);
            for (const int off : made) {
                const int conjugate = potential_key(all[off].cell, all[off].digit, true);
                if (ons.contains(conjugate)) return std::pair{ons.get(conjugate), off};
                if (offs.add(all, off)) pending_off.push_back(off);
            }
            continue;
        }
        const int p = pending_off[next_off++];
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
