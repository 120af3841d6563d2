// Chains as rules of other chains (the SE scale's nesting levels 2 and up):
// a chain search run on the grid a dynamic chain has reached, each of its
// steps an implication of that chain. Such a step rests on the candidates
// the outer chain took away where its own links needed the grid as it is
// (a cell's or a unit's lost candidates, where one of its links made a
// candidate true because only it was left), and adds its own complexity to
// the outer chain's.
#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <span>
#include <vector>

#include "ladder/candidate_grid.h"
#include "ladder/chain_potentials.h"
#include "ladder/ranked_steps.h"

namespace kelno::ladder {

// A potential of a chain that rests on a cell (`cause` cell_cause) or a
// unit: the chain needs what the outer chain took from it.
struct RuleNeed {
    std::int8_t cell;
    std::int8_t digit;
    std::int8_t cause;
};

struct RuleChain {
    RankedStep ranked;  // its rank is its complexity
    std::vector<CellDigit> parents;
    // Equal for two chains made of the same potentials.
    std::uint64_t identity = 0;
    // Its potentials that rest on a cell or unit, as the chain is read
    // back: the chain itself depends only on the grid it was found on,
    // its parents on the outer chain's start too.
    std::vector<RuleNeed> needs;
};

// The candidates of `outer_start` gone from `now` that the needs rest on,
// each once, in the order of the needs.
std::vector<CellDigit> lost_parents(std::span<const RuleNeed> needs, const CandidateGrid& outer_start,
                                    const CandidateGrid& now);

// The rule chain of a step whose chains end at `targets`. `root_cause` is
// what an assumption rests on: its cell for a cell chain, its unit for a
// region chain. A cycle rests on every link, either way round.
RuleChain rule_chain(RankedStep step, const Potentials& all, std::span<const int> targets, int root_cause,
                     bool cycle, const CandidateGrid& outer_start, const CandidateGrid& now);

// Easiest first, as the searches hand their steps over, and of the items
// with one set of removals only the first; `ranked(item)` is an item's
// RankedStep.
template <class Item, class Ranked>
void order_by_rank(std::vector<Item>& items, Ranked ranked) {
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        const RankedStep& x = ranked(a);
        const RankedStep& y = ranked(b);
        if (x.step.difficulty != y.step.difficulty) return x.step.difficulty < y.step.difficulty;
        if (x.rank != y.rank) return x.rank < y.rank;
        return x.key < y.key;
    });
    std::set<std::vector<int>> seen;
    std::vector<Item> kept;
    for (Item& item : items) {
        std::vector<int> removals;
        for (const CellDigit& e : ranked(item).step.eliminations) removals.push_back(e.cell * 10 + e.digit);
        std::sort(removals.begin(), removals.end());
        if (seen.insert(std::move(removals)).second) kept.push_back(std::move(item));
    }
    items = std::move(kept);
}

inline void order_rule_chains(std::vector<RuleChain>& chains) {
    order_by_rank(chains, [](const RuleChain& c) -> const RankedStep& { return c.ranked; });
}

// The chain searches a nesting level runs inside its chains, on `now`, the
// grid an outer chain from `outer_start` has reached: cycles and forcing
// chains; multiple (cell and region) chains; dynamic chains of nesting
// level `level`.
std::vector<RuleChain> forcing_chain_rules(const CandidateGrid& now, const CandidateGrid& outer_start);
std::vector<RuleChain> multiple_chain_rules(const CandidateGrid& now, const CandidateGrid& outer_start);
std::vector<RuleChain> dynamic_chain_rules(const CandidateGrid& now, const CandidateGrid& outer_start, int level);

}  // namespace kelno::ladder
