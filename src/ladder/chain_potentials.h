// The implications the chains are made of. A potential is a candidate
// assumed true ("on") or false ("off"); each one found records the
// potentials it follows from (its parents), so that a step can count and
// show its chain. The rules: an on candidate turns off every other
// candidate of its cell (with Y links) and the digit in every other cell of
// its units; an off candidate turns on the other candidate of a bivalue
// cell (Y links) and the digit's one other place in a unit (X links);
// chain_links.h walks them.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "ladder/candidate_grid.h"

namespace kelno::ladder {

inline constexpr int potential_keys = cell_count * 10 * 2;

// Why a potential holds: the unit (0 to 26) whose rule made it, its cell's,
// or none for an assumption and for what a nested rule removed.
inline constexpr int cell_cause = unit_count;
inline constexpr int no_cause = -1;
// The cause of a potential that a link of chain_links.h made through
// `unit` (-1 for the cell's own link).
constexpr int link_cause(int unit) { return unit < 0 ? cell_cause : unit; }

constexpr int potential_key(int cell, int d, bool on) { return (cell * 10 + d) * 2 + (on ? 1 : 0); }

struct Potential {
    std::int8_t cell;
    std::int8_t digit;
    bool on;
    std::int8_t cause;
    // Its parents, indices into the same Potentials, at [first, first +
    // count) of their pool.
    int first;
    std::int16_t count;
    // The most potentials on one line of parents to it, itself included:
    // no more than its chain holds.
    std::int16_t depth;

    int key() const { return potential_key(cell, digit, on); }
};

// Every potential of one search, so that parents stay valid while sets
// refer to them by index. A potential takes all its parents before the next
// one is made, so each one's parents lie together in one pool.
class Potentials {
public:
    int add(int cell, int d, bool on, int parent = -1, int cause = no_cause) {
        all_.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d), on,
                        static_cast<std::int8_t>(cause), static_cast<int>(pool_.size()), 0, 1});
        const int i = static_cast<int>(all_.size()) - 1;
        if (parent >= 0) add_parent(i, parent);
        return i;
    }
    // Forgets every potential, keeping the room they took.
    void clear() {
        all_.clear();
        pool_.clear();
        nested_.clear();
    }
    // To the potential made last.
    void add_parent(int i, int parent) {
        pool_.push_back(parent);
        Potential& p = all_[static_cast<std::size_t>(i)];
        ++p.count;
        p.depth = std::max(p.depth, static_cast<std::int16_t>((*this)[parent].depth + 1));
    }
    const Potential& operator[](int i) const { return all_[static_cast<std::size_t>(i)]; }
    std::span<const int> parents(int i) const {
        const Potential& p = (*this)[i];
        return {pool_.data() + p.first, static_cast<std::size_t>(p.count)};
    }
    // The first parent, or -1 for a potential assumed.
    int first_parent(int i) const { return (*this)[i].count == 0 ? -1 : pool_[static_cast<std::size_t>((*this)[i].first)]; }
    // How many distinct potentials the chain to `i` holds, itself included:
    // the measure of a chain's length on the scale.
    int ancestor_count(int i) const;

    // A potential a chain found inside this one's chains removed: that
    // chain's complexity and an identity, so that one chain met on several
    // lines counts once.
    struct Nested {
        int potential;
        int complexity;
        std::uint64_t identity;
    };
    void set_nested(int i, int complexity, std::uint64_t identity) { nested_.push_back({i, complexity, identity}); }
    // The complexity of the chains to `ends`: the ancestor_count of each,
    // and the complexity of the nested chains among their ancestors, each
    // counted once.
    int chain_complexity(std::span<const int> ends) const;

private:
    const Nested* nested_at(int i) const;
    template <typename Visit>
    void each_ancestor(int end, Visit visit) const;

    std::vector<Potential> all_;
    std::vector<int> pool_;
    std::vector<Nested> nested_;  // by potential, ascending
    // The room of ancestor_count and chain_complexity, kept from one count
    // to the next: a key is counted when its entry holds the count's mark.
    unsigned next_count_mark() const;
    mutable std::vector<int> count_todo_;
    mutable std::array<unsigned, potential_keys> counted_{};
    mutable unsigned count_mark_ = 0;
};

// An insertion-ordered set of potentials, at most one per key. The
// searches make and copy many sets of a few hundred members: the keys held
// are bits, and a key's potential is written and read only while its bit
// is set, so that making, emptying and copying a set takes the time of its
// bits and members, not of a word for every key.
class PotentialSet {
public:
    static constexpr std::size_t words = (potential_keys + 63) / 64;
    // The keys held, as bits.
    using Keys = std::array<std::uint64_t, words>;

    PotentialSet() = default;
    PotentialSet(const PotentialSet& other) { *this = other; }
    PotentialSet& operator=(const PotentialSet& other);

    bool contains(int key) const {
        return ((held_[static_cast<std::size_t>(key) / 64] >> (static_cast<unsigned>(key) % 64)) & 1u) != 0;
    }
    void clear();
    // The potential of that key, or -1.
    int get(int key) const { return contains(key) ? at_[static_cast<std::size_t>(key)] : -1; }
    // False when one of that key is in the set already.
    bool add(const Potentials& all, int i) {
        const int key = all[i].key();
        if (contains(key)) return false;
        hold(key, i);
        order_.push_back(i);
        return true;
    }
    // Keeps those whose key the other set holds too.
    void retain(const Potentials& all, const PotentialSet& other);
    const std::vector<int>& order() const { return order_; }
    const Keys& keys() const { return held_; }

private:
    void hold(int key, int i) {
        held_[static_cast<std::size_t>(key) / 64] |= std::uint64_t{1} << (static_cast<unsigned>(key) % 64);
        at_[static_cast<std::size_t>(key)] = i;
    }
    void drop(int key) {
        held_[static_cast<std::size_t>(key) / 64] &= ~(std::uint64_t{1} << (static_cast<unsigned>(key) % 64));
    }

    Keys held_{};
    // Left unset on purpose: only the entries of held keys are ever read.
    std::array<int, potential_keys> at_;
    std::vector<int> order_;
};

struct ChainRules {
    bool y_links;
    bool x_links;
};

// How a completion runs: with Y links or X links only; dynamic, each off
// potential leaving the grid as it is met; at a nesting level above 0, the
// techniques of chain_rules.h for that level applied when the single
// implications run out (`limit`: the level of the dynamic chains that
// level 4 nests). At level 0, `depth_cutoff` (0: none) stops it once
// every potential still to follow has a depth of `depth_cutoff` less one
// or more: what they imply has that depth or more, and what follows from
// a potential has a greater depth, so the sets hold every potential of
// a lesser depth the whole completion holds.
struct Completion {
    bool y_links;
    bool dynamic;
    int level = 0;
    int limit = 0;
    int depth_cutoff = 0;
};

// Completes the on and off sets with every consequence. On a
// contradiction, the two potentials (the on, the off) of one candidate.
std::optional<std::pair<int, int>> complete_chains(const CandidateGrid& grid, Potentials& all, PotentialSet& ons,
                                                   PotentialSet& offs, Completion how);

// The SE scale's addition for a chain of `complexity` potentials.
int length_difficulty(int complexity);

}  // namespace kelno::ladder
