#include "ladder/chain_rules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "ladder/nested_chains.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

struct RuleStep {
    std::vector<CellDigit> removed;  // in the order they join a chain (referee_order)
    std::vector<CellDigit> parents;  // candidates of the start the grid has lost
    // For a chain used as a rule: its complexity and identity.
    int complexity = 0;
    std::uint64_t identity = 0;
    bool chain = false;
};

using RuleSteps = std::vector<RuleStep>;

bool lost(const CandidateGrid& now, const CandidateGrid& start, int cell, int d) {
    return start.has(cell, d) && !now.has(cell, d);
}

void add_parent(RuleStep& step, int cell, int d) {
    step.parents.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)});
}

// The path's pointing and claiming steps; their parents are the digit's
// places gone from the locked unit outside the unit it removes from.
RuleSteps intersections(const CandidateGrid& now, const CandidateGrid& start) {
    StepSink found(false);
    find_intersections(now, false, found);
    RuleSteps steps;
    for (const Step& locking : found.steps()) {
        RuleStep step{locking.eliminations, {}};
        const int d = lowest_bit(locking.digits);
        const int target = locking.units[1];
        for (const int c : unit_cells[locking.units[0]])
            if (unit_of(c, target / 9) != target && lost(now, start, c, d)) add_parent(step, c, d);
        steps.push_back(std::move(step));
    }
    return steps;
}

// The path's hidden pairs; their parents are the pair's digits gone from
// the unit's other cells.
RuleSteps hidden_pairs(const CandidateGrid& now, const CandidateGrid& start) {
    StepSink found(false);
    find_hidden_subsets(now, 2, false, UnitWidth::se, found);
    RuleSteps steps;
    for (const Step& pair : found.steps()) {
        RuleStep step{pair.eliminations, {}};
        for (const int c : unit_cells[pair.units.front()]) {
            if (std::find(pair.cells.begin(), pair.cells.end(), c) != pair.cells.end()) continue;
            for (const int d : bits_of(pair.digits))
                if (start.has(c, d)) add_parent(step, c, d);
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// The path's naked pairs; their parents are the other candidates their
// cells have lost.
RuleSteps naked_pairs(const CandidateGrid& now, const CandidateGrid& start) {
    StepSink found(false);
    find_naked_subsets(now, 2, UnitWidth::se, found);
    RuleSteps steps;
    for (const Step& pair : found.steps()) {
        RuleStep step{pair.eliminations, {}};
        for (const int c : pair.cells)
            for (const int d : bits_of(static_cast<Mask>(start.candidates(c) & ~pair.digits))) add_parent(step, c, d);
        steps.push_back(std::move(step));
    }
    return steps;
}

// The path's X-Wings; their parents are the digit's places gone from the
// base lines outside the cover lines.
RuleSteps x_wings(const CandidateGrid& now, const CandidateGrid& start) {
    StepSink found(false);
    find_fish(now, 2, found);
    RuleSteps steps;
    for (const Step& wing : found.steps()) {
        RuleStep step{wing.eliminations, {}};
        const int d = lowest_bit(wing.digits);
        const int cover_kind = wing.units[2] / 9;
        for (std::size_t b = 0; b < 2; ++b) {
            for (const int c : unit_cells[wing.units[b]]) {
                const int cover = unit_of(c, cover_kind);
                if (cover != wing.units[2] && cover != wing.units[3] && lost(now, start, c, d)) add_parent(step, c, d);
            }
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

// The order the referee lists a step's removals in, and so the order they
// join a chain: its steps keep them in a hash table of cells keyed by
// reading index, 16 buckets doubled while more than three quarters full,
// read bucket by bucket; a cell's digits ascending.
std::vector<CellDigit> referee_order(std::vector<CellDigit> removed) {
    const auto reading_index = [](int cell) { return row_of(cell) * 9 + column_of(cell); };
    std::vector<int> cells;
    for (const CellDigit& r : removed)
        if (std::find(cells.begin(), cells.end(), r.cell) == cells.end()) cells.push_back(r.cell);
    int buckets = 16;
    while (static_cast<int>(cells.size()) * 4 > buckets * 3) buckets *= 2;
    std::sort(removed.begin(), removed.end(), [&](const CellDigit& a, const CellDigit& b) {
        const int ia = reading_index(a.cell), ib = reading_index(b.cell);
        const int ba = ia & (buckets - 1), bb = ib & (buckets - 1);
        if (ba != bb) return ba < bb;
        if (ia != ib) return ia < ib;
        return a.digit < b.digit;
    });
    return removed;
}

// What a nested chain applies inside its chains, in stages: the simple
// techniques, then forcing chains and cycles, multiple forcing chains, or
// dynamic forcing chains of a nesting level (dynamic_stage + level).
constexpr int simple_stage = 0;
constexpr int forcing_stage = 1;
constexpr int multiple_stage = 2;
constexpr int dynamic_stage = 3;

// The steps with parents of the simple stage: of its first technique that
// has any.
RuleSteps simple_steps(const CandidateGrid& now, const CandidateGrid& start) {
    RuleSteps steps;
    using Rule = RuleSteps (*)(const CandidateGrid&, const CandidateGrid&);
    static constexpr std::array<Rule, 4> rules{intersections, hidden_pairs, naked_pairs, x_wings};
    for (const Rule rule : rules) {
        for (RuleStep& step : rule(now, start)) {
            // A step the start grid allowed already adds nothing to a chain.
            if (!step.parents.empty()) steps.push_back(std::move(step));
        }
        if (!steps.empty()) break;
    }
    return steps;
}

// A chain of a chain stage as the grid it was found on alone decides it,
// whatever grid the outer chain started from.
struct FoundChain {
    std::vector<CellDigit> removed;  // in referee_order
    int complexity;
    std::uint64_t identity;
    std::vector<RuleNeed> needs;
};

std::vector<FoundChain> stage_chains(const CandidateGrid& now, const CandidateGrid& start, int stage) {
    std::vector<RuleChain> chains = stage == forcing_stage    ? forcing_chain_rules(now, start)
                                    : stage == multiple_stage ? multiple_chain_rules(now, start)
                                                              : dynamic_chain_rules(now, start, stage - dynamic_stage);
    std::vector<FoundChain> found;
    for (RuleChain& c : chains)
        found.push_back({referee_order(std::move(c.ranked.step.eliminations)), c.ranked.rank, c.identity,
                         std::move(c.needs)});
    return found;
}

// The steps of a chain stage, for an outer chain from `start`: its chains
// that rest on a candidate the outer chain took.
RuleSteps chain_steps(const std::vector<FoundChain>& chains, const CandidateGrid& now, const CandidateGrid& start) {
    RuleSteps steps;
    for (const FoundChain& c : chains) {
        std::vector<CellDigit> parents = lost_parents(c.needs, start, now);
        if (!parents.empty()) steps.push_back({c.removed, std::move(parents), c.complexity, c.identity, true});
    }
    return steps;
}

// What the cache tells grids apart by: a hash and a check, of the grid
// reached, the grid the outer chain started from if it matters, and the
// stage.
struct GridKey {
    std::uint64_t key;
    std::uint64_t check;
};

GridKey grid_key(const CandidateGrid& now, const CandidateGrid* start, int stage) {
    GridKey k{0xcbf29ce484222325ULL ^ static_cast<std::uint64_t>(stage),
              0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(stage)};
    for (int c = 0; c < cell_count; ++c) {
        const std::uint64_t both = (static_cast<std::uint64_t>(now.candidates(c)) << 16) |
                                   (start != nullptr ? start->candidates(c) : std::uint64_t{0x10000});
        k.key = (k.key ^ both) * 0x100000001b3ULL;
        k.check = (k.check ^ (both + static_cast<std::uint64_t>(c))) * 0xff51afd7ed558ccdULL;
    }
    return k;
}

// The steps of grids met before. A chain search meets one grid again and
// again: a region chain's branches are the chains the search follows from
// each of their cells as well, and each nesting level starts as the one
// below. A chain stage's chains are kept by the grid reached alone, for
// the outer chains from other starts that reach it too. Bounded: it
// starts afresh when full.
class RuleCache {
public:
    const RuleSteps& steps(const CandidateGrid& now, const CandidateGrid& start, int stage) {
        const GridKey k = grid_key(now, &start, stage);
        const auto found = entries_.find(k.key);
        if (found != entries_.end() && found->second.check == k.check) return found->second.steps;
        // Found before the entry is made: a nested chain's own rules fill
        // the cache on the way.
        RuleSteps steps;
        if (stage == simple_stage) {
            steps = simple_steps(now, start);
            for (RuleStep& step : steps) step.removed = referee_order(std::move(step.removed));
        } else {
            steps = chain_steps(chains(now, start, stage), now, start);
        }
        for (const RuleStep& step : steps) held_ += step_room + step.removed.size() + step.parents.size();
        make_room();
        Entry& entry = entries_[k.key];
        entry = {k.check, std::move(steps)};
        return entry.steps;
    }

private:
    // A copy: the cache may be emptied before the caller reads them.
    std::vector<FoundChain> chains(const CandidateGrid& now, const CandidateGrid& start, int stage) {
        const GridKey k = grid_key(now, nullptr, stage);
        const auto found = chains_.find(k.key);
        if (found != chains_.end() && found->second.check == k.check) return found->second.chains;
        std::vector<FoundChain> made = stage_chains(now, start, stage);
        for (const FoundChain& c : made) held_ += step_room + c.removed.size() + c.needs.size();
        make_room();
        chains_[k.key] = {k.check, made};
        return made;
    }
    void make_room() {
        if (held_ <= capacity) return;
        entries_.clear();
        chains_.clear();
        held_ = 0;
    }

    struct Entry {
        std::uint64_t check;
        RuleSteps steps;
    };
    struct ChainsEntry {
        std::uint64_t check;
        std::vector<FoundChain> chains;
    };
    // The room the steps take, in candidates: each one's own, and as many
    // again for a step's lists.
    static constexpr std::size_t step_room = 32;
    static constexpr std::size_t capacity = std::size_t{1} << 21;
    std::size_t held_ = 0;
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::unordered_map<std::uint64_t, ChainsEntry> chains_;
};

}  // namespace

std::vector<int> nested_offs(const CandidateGrid& now, const CandidateGrid& start, Potentials& all,
                             const PotentialSet& offs, int level, int limit) {
    thread_local RuleCache cache;
    std::array<int, 3> stages{simple_stage};
    std::size_t stage_count = 1;
    if (level >= 4) {
        stages[stage_count++] = dynamic_stage + limit;
    } else {
        if (level >= 2) stages[stage_count++] = forcing_stage;
        if (level >= 3) stages[stage_count++] = multiple_stage;
    }
    // The cache's own entry: finding the steps of a later stage may empty
    // the cache, but nothing touches it once the last stage is read.
    const RuleSteps* steps = nullptr;
    for (std::size_t s = 0; s < stage_count; ++s) {
        steps = &cache.steps(now, start, stages[s]);
        if (!steps->empty()) break;
    }
    std::vector<int> made;
    for (const RuleStep& step : *steps) {
        for (const CellDigit& r : step.removed) {
            const int off = all.add(r.cell, r.digit, false);
            for (const CellDigit& p : step.parents) {
                const int key = potential_key(p.cell, p.digit, false);
                if (offs.contains(key)) all.add_parent(off, offs.get(key));
            }
            if (step.chain) all.set_nested(off, step.complexity, step.identity);
            made.push_back(off);
        }
    }
    return made;
}

}  // namespace kelno::ladder
