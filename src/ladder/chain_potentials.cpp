/*
 * Follows assumed candidates to their consequences until one is both on and off or nothing new
 * comes, and measures the chains that result. Potentials live in one Potentials store and are
 * named by index; the two PotentialSets hold such indexes by candidate and serve as the work
 * queues of complete_chains. Parents recorded on the way lead back from an end to the assumptions,
 * and the counting methods walk them. Those walks share scratch members even though they are
 * const, so one must end before another starts on the same store.
 */
#include "ladder/chain_potentials.h"

#include <algorithm>
#include <bit>

#include "ladder/chain_links.h"
#include "ladder/chain_rules.h"

namespace kelno::ladder {

namespace {

// An on drawn from a cell with two candidates left also rests on those removed since `before`. The
// off that led to it is still in the grid at this point, so it does not come up here as a second
// parent.
void add_parents_of_cell(const CandidateGrid& grid, Potentials& all, int on, const CandidateGrid& before,
                         const PotentialSet& offs) {
    const int cell = all[on].cell;
    for (const int d : bits_of(static_cast<Mask>(before.candidates(cell) & ~grid.candidates(cell))))
        if (offs.contains(potential_key(cell, d, false))) all.add_parent(on, offs.get(potential_key(cell, d, false)));
}

// The same for a digit with one other place left in the unit: its places lost since `before`
// become parents where offs holds them.
void add_parents_of_unit(const CandidateGrid& grid, Potentials& all, int on, int unit, const CandidateGrid& before,
                         const PotentialSet& offs) {
    const int d = all[on].digit;
    for (const int p : bits_of(static_cast<Mask>(before.positions(unit, d) & ~grid.positions(unit, d)))) {
        const int c = unit_cells[unit][p];
        if (offs.contains(potential_key(c, d, false))) all.add_parent(on, offs.get(potential_key(c, d, false)));
    }
}

// The potentials still to follow, of a completion with a depth cutoff:
// whether only those of the cutoff's depth less one or more are left. A
// shallower one found is remembered until it is followed.
class DepthCutoff {
public:
    // A cutoff of 0 means none.
    explicit DepthCutoff(int cutoff) : cutoff_(cutoff) {}

    bool reached(const Potentials& all, const PotentialSet& ons, std::size_t next_on, const PotentialSet& offs,
                 std::size_t next_off) {
        if (cutoff_ == 0) return false;
        // The remembered potential still waits, so no scan is needed; the queues only grow at the
        // back, which keeps its index good. The starting values point at the first on, so nothing
        // is cut off before that one is followed.
        if ((shallow_on_ && next_on <= shallow_at_) || (!shallow_on_ && next_off <= shallow_at_)) return false;
        for (bool on : {true, false}) {
            const std::vector<int>& order = on ? ons.order() : offs.order();
            for (std::size_t i = on ? next_on : next_off; i < order.size(); ++i) {
                // With a cutoff of 6, a waiting potential of depth 4 keeps the completion going,
                // while those of depth 5 or more do not.
                if (all[order[i]].depth + 1 >= cutoff_) continue;
                shallow_on_ = on;
                shallow_at_ = i;
                return false;
            }
        }
        return true;
    }

private:
    int cutoff_;
    bool shallow_on_ = true;
    std::size_t shallow_at_ = 0;
};

}  // namespace

// A new mark makes all earlier ones stale without clearing the array. When the counter wraps to 0
// the array is cleared and marks restart at 1, so that 0 still means not visited.
unsigned Potentials::next_count_mark() const {
    if (++count_mark_ == 0) {
        counted_.fill(0);
        count_mark_ = 1;
    }
    return count_mark_;
}

// Each distinct potential of the chain to `end`, itself included, once.
template <typename Visit>
void Potentials::each_ancestor(int end, Visit visit) const {
    const unsigned mark = next_count_mark();
    std::vector<int>& todo = count_todo_;
    todo.assign(1, end);
    while (!todo.empty()) {
        const int p = todo.back();
        todo.pop_back();
        // Distinct means by key, not by index: of two potentials for the same candidate and state,
        // only the first one reached is visited and has its parents followed.
        unsigned& seen = counted_[static_cast<std::size_t>((*this)[p].key())];
        if (seen == mark) continue;
        seen = mark;
        visit(p);
        for (const int parent : parents(p)) todo.push_back(parent);
    }
}

int Potentials::ancestor_count(int i) const {
    int count = 0;
    each_ancestor(i, [&count](int) { ++count; });
    return count;
}

PotentialSet& PotentialSet::operator=(const PotentialSet& other) {
    if (this == &other) return *this;
    held_ = other.held_;
    order_ = other.order_;
    // Only entries of held keys are copied. The rest of at_ keeps old values, so an entry means
    // something only while its bit in held_ is set.
    for (std::size_t w = 0; w < words; ++w)
        for (std::uint64_t bits = held_[w]; bits != 0; bits &= bits - 1) {
            const std::size_t key = 64 * w + static_cast<std::size_t>(std::countr_zero(bits));
            at_[key] = other.at_[key];
        }
    return *this;
}

// The binary search needs nested_ ascending by potential. The result points into nested_, or is
// null when the potential has no nested chain.
const Potentials::Nested* Potentials::nested_at(int i) const {
    const auto at = std::lower_bound(nested_.begin(), nested_.end(), i,
                                     [](const Nested& n, int potential) { return n.potential < potential; });
    return at != nested_.end() && at->potential == i ? &*at : nullptr;
}

// Each end is a walk of its own, so a potential shared by two ends counts twice, but a nested
// chain counts once over all ends. Ends of 5 and 7 potentials that both use one nested chain of
// complexity 6 give 5 + 7 + 6 = 18.
int Potentials::chain_complexity(std::span<const int> ends) const {
    std::vector<std::uint64_t> counted;
    int complexity = 0;
    for (const int end : ends)
        each_ancestor(end, [&](int p) {
            ++complexity;
            // Only a potential of no link's making can be a nested chain's.
            if (const Nested* n = (*this)[p].cause == no_cause ? nested_at(p) : nullptr;
                n != nullptr && std::find(counted.begin(), counted.end(), n->identity) == counted.end()) {
                counted.push_back(n->identity);
                complexity += n->complexity;
            }
        });
    return complexity;
}

// Intersects by key, in place: the survivors keep their order and this set's own indexes, not
// those of the other set. The write position never passes the read position.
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

// The caller seeds ons and offs, and both grow in place. A contradiction comes back as the indexes
// of the on and the off of one candidate, in that order; the later of the two is in `all` but not
// in its set.
std::optional<std::pair<int, int>> complete_chains(const CandidateGrid& start, Potentials& all, PotentialSet& ons,
                                                   PotentialSet& offs, Completion how) {
    CandidateGrid grid = start;
    // First in, first out: a potential joins its set exactly when it is
    // new, so each set's order is its queue, read from its front index on.
    std::size_t next_on = 0;
    std::size_t next_off = 0;
    std::optional<std::pair<int, int>> absurd;
    // The ons an off implies, once each: one per unit and the cell's.
    std::array<int, 4> met{};
    std::size_t met_count = 0;
    DepthCutoff cutoff(how.level == 0 ? how.depth_cutoff : 0);
    for (;;) {
        // With both queues empty, level 0 is finished. Higher levels ask for the offs of nested
        // chains and carry on until these add nothing new.
        if (next_on == ons.order().size() && next_off == offs.order().size()) {
            if (how.level == 0) break;
            for (const int off : nested_offs(grid, start, all, offs, how.level, how.limit)) offs.add(all, off);
            if (next_off == offs.order().size()) break;
        }
        // After a cutoff the sets may be incomplete, so an empty result then means only that no
        // contradiction was met so far.
        if (cutoff.reached(all, ons, next_on, offs, next_off)) break;
        // A potential is made only for a candidate that is new to its set or
        // that contradicts the other one.
        if (next_on < ons.order().size()) {
            // Waiting ons go before any off, so each off is followed only when every on found so
            // far has been.
            const int p = ons.order()[next_on++];
            for_each_off(grid, all[p].cell, all[p].digit, how.y_links, [&](int c, int d, int unit) {
                // The walk over the links cannot be broken off, so once a contradiction is found
                // its remaining calls do nothing.
                if (absurd) return;
                const int conjugate = potential_key(c, d, true);
                if (ons.contains(conjugate)) {
                    absurd = std::pair{ons.get(conjugate), all.add(c, d, false, p, link_cause(unit))};
                } else if (!offs.contains(potential_key(c, d, false))) {
                    offs.add(all, all.add(c, d, false, p, link_cause(unit)));
                }
            });
            if (absurd) return absurd;
            continue;
        }
        const int p = offs.order()[next_off++];
        met_count = 0;
        for_each_on(grid, all[p].cell, all[p].digit, how.y_links, true, [&](int c, int d, int unit) {
            const int key = potential_key(c, d, true);
            if (absurd || std::find(met.begin(), met.begin() + static_cast<std::ptrdiff_t>(met_count), key) !=
                              met.begin() + static_cast<std::ptrdiff_t>(met_count))
                return;
            met[met_count++] = key;
            const int conjugate = potential_key(c, d, false);
            const bool contradiction = offs.contains(conjugate);
            if (!contradiction && ons.contains(key)) return;
            const int on = all.add(c, d, true, p, link_cause(unit));
            // A dynamic search also owes the on to the candidates gone from
            // its cell or unit since the start.
            if (how.dynamic && unit < 0) add_parents_of_cell(grid, all, on, start, offs);
            if (how.dynamic && unit >= 0) add_parents_of_unit(grid, all, on, unit, start, offs);
            if (contradiction) {
                absurd = std::pair{on, offs.get(conjugate)};
            } else {
                ons.add(all, on);
            }
        });
        if (absurd) return absurd;
        // This must come after the off's links, which count its candidate as still present. In a
        // cell with 2, 5 and 8, following 2 off gives no cell link and removes 2; following 5 off
        // then finds two candidates and turns 8 on, with 5 and 2 as parents.
        if (how.dynamic) grid.eliminate(all[p].cell, all[p].digit);
    }
    return std::nullopt;
}

// Lengths past 4, 6, 8, 12, 16, 24, ... potentials (less two) add a tenth
// each.
int length_difficulty(int complexity) {
    // The ceiling grows by 3/2 and 4/3 in turn. A complexity of 12 has length 10, which passes 4,
    // 6 and 8 but not 12, and so adds 3; a complexity of 6 or less adds nothing.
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
