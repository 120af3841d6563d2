#include "ladder/chain_potentials.h"

#include <algorithm>
#include <bit>

#include "ladder/chain_links.h"
#include "ladder/chain_rules.h"

namespace kelno::ladder {

namespace {

void add_parents_of_cell(const CandidateGrid& grid, Potentials& all, int on, const CandidateGrid& before,
                         const PotentialSet& offs) {
    const int cell = all[on].cell;
    for (const int d : bits_of(static_cast<Mask>(before.candidates(cell) & ~grid.candidates(cell))))
        if (offs.contains(potential_key(cell, d, false))) all.add_parent(on, offs.get(potential_key(cell, d, false)));
}

void add_parents_of_unit(const CandidateGrid& grid, Potentials& all, int on, int unit, const CandidateGrid& before,
                         const PotentialSet& offs) {
    const int d = all[on].digit;
    for (const int p : bits_of(static_cast<Mask>(before.positions(unit, d) & ~grid.positions(unit, d)))) {
        const int c = unit_cells[unit][p];
        if (offs.contains(potential_key(c, d, false))) all.add_parent(on, offs.get(potential_key(c, d, false)));
    }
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
    if (++count_mark_ == 0) {
        counted_.fill(0);
        count_mark_ = 1;
    }
    std::vector<int>& todo = count_todo_;
    todo.assign(1, i);
    int count = 0;
    while (!todo.empty()) {
        const int p = todo.back();
        todo.pop_back();
        unsigned& seen = counted_[static_cast<std::size_t>((*this)[p].key())];
        if (seen == count_mark_) continue;
        seen = count_mark_;
        ++count;
        for (const int parent : parents(p)) todo.push_back(parent);
    }
    return count;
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

std::optional<std::pair<int, int>> complete_chains(const CandidateGrid& start, Potentials& all, PotentialSet& ons,
                                                   PotentialSet& offs, Completion how) {
    CandidateGrid grid = start;
    // First in, first out: each list is read from its front index on.
    std::vector<int> pending_on(ons.order().begin(), ons.order().end());
    std::vector<int> pending_off(offs.order().begin(), offs.order().end());
    std::size_t next_on = 0;
    std::size_t next_off = 0;
    std::optional<std::pair<int, int>> absurd;
    std::vector<int> met;  // the ons an off implies, once each
    for (;;) {
        if (next_on == pending_on.size() && next_off == pending_off.size()) {
            if (!how.nested) break;
            for (const int off : nested_offs(grid, start, all, offs))
                if (offs.add(all, off)) pending_off.push_back(off);
            if (next_off == pending_off.size()) break;
        }
        // A potential is made only for a candidate that is new to its set or
        // that contradicts the other one.
        if (next_on < pending_on.size()) {
            const int p = pending_on[next_on++];
            for_each_off(grid, all[p].cell, all[p].digit, how.y_links, [&](int c, int d, int) {
                if (absurd) return;
                const int conjugate = potential_key(c, d, true);
                if (ons.contains(conjugate)) {
                    absurd = std::pair{ons.get(conjugate), all.add(c, d, false, p)};
                } else if (!offs.contains(potential_key(c, d, false))) {
                    const int off = all.add(c, d, false, p);
                    offs.add(all, off);
                    pending_off.push_back(off);
                }
            });
            if (absurd) return absurd;
            continue;
        }
        const int p = pending_off[next_off++];
        met.clear();
        for_each_on(grid, all[p].cell, all[p].digit, how.y_links, true, [&](int c, int d, int unit) {
            const int key = potential_key(c, d, true);
            if (absurd || std::find(met.begin(), met.end(), key) != met.end()) return;
            met.push_back(key);
            const int conjugate = potential_key(c, d, false);
            const bool contradiction = offs.contains(conjugate);
            if (!contradiction && ons.contains(key)) return;
            const int on = all.add(c, d, true, p);
            // A dynamic search also owes the on to the candidates gone from
            // its cell or unit since the start.
            if (how.dynamic && unit < 0) add_parents_of_cell(grid, all, on, start, offs);
            if (how.dynamic && unit >= 0) add_parents_of_unit(grid, all, on, unit, start, offs);
            if (contradiction) {
                absurd = std::pair{on, offs.get(conjugate)};
            } else {
                ons.add(all, on);
                pending_on.push_back(on);
            }
        });
        if (absurd) return absurd;
        if (how.dynamic) grid.eliminate(all[p].cell, all[p].digit);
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
