#include "ladder/chain_rules.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "ladder/cell_bits.h"
#include "ladder/nested_chains.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

struct RuleStep {
    std::vector<CellDigit> removed;
    std::vector<CellDigit> parents;  // candidates of the start the grid has lost
    // For a chain used as a rule: its complexity and identity.
    int complexity = 0;
    std::uint64_t identity = 0;
    bool chain = false;
};

using RuleSteps = std::vector<RuleStep>;

constexpr std::array<int, 3> kinds_in_order{box_unit, row_unit, column_unit};

bool lost(const CandidateGrid& now, const CandidateGrid& start, int cell, int d) {
    return start.has(cell, d) && !now.has(cell, d);
}

void add_removal(RuleStep& step, int cell, int d) {
    step.removed.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)});
}

void add_parent(RuleStep& step, int cell, int d) {
    step.parents.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)});
}

// A digit's two to six places in a unit: cells seeing them all lose it.
// Only a unit that has lost places of the digit gives a step with parents.
RuleSteps generalized_intersections(const CandidateGrid& now, const CandidateGrid& start) {
    RuleSteps steps;
    for (const int kind : kinds_in_order) {
        for (int d = 1; d <= 9; ++d) {
            CellBits holders;
            bool holders_known = false;
            for (int i = 0; i < 9; ++i) {
                const int unit = kind == box_unit ? region_of_kind(boxes_rank, i) : unit_number(kind, i);
                const Mask at = now.positions(unit, d);
                if (count_of(at) < 2 || count_of(at) > 6) continue;
                const Mask gone = static_cast<Mask>(start.positions(unit, d) & ~at);
                if (gone == 0) continue;
                if (!holders_known) {
                    holders = digit_cells(now, d);
                    holders_known = true;
                }
                CellBits seeing = holders;
                for (const int p : bits_of(at)) seeing &= peer_bits[unit_cells[unit][p]];
                if (!seeing.any()) continue;
                RuleStep step;
                for (int c = 0; c < cell_count; ++c)
                    if (seeing.has(c)) add_removal(step, c, d);
                for (const int p : bits_of(gone)) add_parent(step, unit_cells[unit][p], d);
                steps.push_back(std::move(step));
            }
        }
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

// Naked pairs whose digits leave every cell that sees both holders.
RuleSteps generalized_naked_pairs(const CandidateGrid& now, const CandidateGrid& start) {
    RuleSteps steps;
    for (const int unit : region_order) {
        if (now.open_in(unit) < 4) continue;
        for_each_combination(2, 9, [&](Mask at) {
            Mask digits = 0;
            for (const int p : bits_of(at)) {
                const Mask m = now.candidates(unit_cells[unit][p]);
                if (count_of(m) < 2) return false;
                digits = static_cast<Mask>(digits | m);
            }
            if (count_of(digits) != 2) return false;
            RuleStep step;
            for (const int d : bits_of(digits)) {
                std::vector<int> holders;
                for (const int p : bits_of(at))
                    if (now.has(unit_cells[unit][p], d)) holders.push_back(unit_cells[unit][p]);
                for (int c = 0; c < cell_count; ++c) {
                    if (!now.has(c, d)) continue;
                    if (std::all_of(holders.begin(), holders.end(), [c](int h) { return sees(c, h); })) add_removal(step, c, d);
                }
            }
            if (step.removed.empty()) return false;
            for (const int p : bits_of(at)) {
                const int c = unit_cells[unit][p];
                for (const int d : bits_of(static_cast<Mask>(start.candidates(c) & ~digits))) add_parent(step, c, d);
            }
            steps.push_back(std::move(step));
            return false;
        });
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

// The steps with parents of one stage: of its first technique that has
// any, for the simple ones.
RuleSteps stage_steps(const CandidateGrid& now, const CandidateGrid& start, int stage) {
    RuleSteps steps;
    if (stage == simple_stage) {
        using Rule = RuleSteps (*)(const CandidateGrid&, const CandidateGrid&);
        static constexpr std::array<Rule, 4> rules{generalized_intersections, hidden_pairs, generalized_naked_pairs,
                                                   x_wings};
        for (const Rule rule : rules) {
            for (RuleStep& step : rule(now, start)) {
                // A step the start grid allowed already adds nothing to a chain.
                if (!step.parents.empty()) steps.push_back(std::move(step));
            }
            if (!steps.empty()) break;
        }
        return steps;
    }
    std::vector<RuleChain> chains = stage == forcing_stage    ? forcing_chain_rules(now, start)
                                    : stage == multiple_stage ? multiple_chain_rules(now, start)
                                                              : dynamic_chain_rules(now, start, stage - dynamic_stage);
    for (RuleChain& c : chains)
        if (!c.parents.empty())
            steps.push_back(
                {std::move(c.ranked.step.eliminations), std::move(c.parents), c.ranked.rank, c.identity, true});
    return steps;
}

// The steps of grids met before. A chain search meets one grid again and
// again: a region chain's branches are the chains the search follows from
// each of their cells as well, and each nesting level starts as the one
// below. Bounded: it starts afresh when full.
class RuleCache {
public:
    const RuleSteps& steps(const CandidateGrid& now, const CandidateGrid& start, int stage) {
        std::uint64_t key = 0xcbf29ce484222325ULL ^ static_cast<std::uint64_t>(stage);
        std::uint64_t check = 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(stage);
        for (int c = 0; c < cell_count; ++c) {
            const std::uint64_t both = (static_cast<std::uint64_t>(now.candidates(c)) << 16) | start.candidates(c);
            key = (key ^ both) * 0x100000001b3ULL;
            check = (check ^ (both + static_cast<std::uint64_t>(c))) * 0xff51afd7ed558ccdULL;
        }
        const auto found = entries_.find(key);
        if (found != entries_.end() && found->second.check == check) return found->second.steps;
        // Found before the entry is made: a nested chain's own rules fill
        // the cache on the way.
        RuleSteps steps = stage_steps(now, start, stage);
        for (const RuleStep& step : steps) held_ += step_room + step.removed.size() + step.parents.size();
        if (held_ > capacity) {
            entries_.clear();
            held_ = 0;
        }
        Entry& entry = entries_[key];
        entry = {check, std::move(steps)};
        return entry.steps;
    }

private:
    struct Entry {
        std::uint64_t check;
        RuleSteps steps;
    };
    // The room the steps take, in candidates: each one's own, and as many
    // again for a step's lists.
    static constexpr std::size_t step_room = 32;
    static constexpr std::size_t capacity = std::size_t{1} << 21;
    std::size_t held_ = 0;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace

std::vector<int> nested_offs(const CandidateGrid& now, const CandidateGrid& start, Potentials& all,
                             const PotentialSet& offs, int level, int limit) {
    thread_local RuleCache cache;
    std::vector<int> stages{simple_stage};
    if (level >= 4) {
        stages.push_back(dynamic_stage + limit);
    } else {
        if (level >= 2) stages.push_back(forcing_stage);
        if (level >= 3) stages.push_back(multiple_stage);
    }
    RuleSteps steps;
    for (const int stage : stages) {
        // A copy: finding the steps of a nested chain may refill the cache.
        steps = cache.steps(now, start, stage);
        if (!steps.empty()) break;
    }
    std::vector<int> made;
    for (const RuleStep& step : steps) {
        for (const CellDigit& r : referee_order(step.removed)) {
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
