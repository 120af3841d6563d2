#include "ladder/chain_rules.h"

#include <algorithm>

#include "ladder/nested_chains.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

struct RuleStep {
    std::vector<CellDigit> removed;
    std::vector<CellDigit> parents;  // candidates of the start the grid has lost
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
RuleSteps generalized_intersections(const CandidateGrid& now, const CandidateGrid& start) {
    RuleSteps steps;
    for (const int kind : kinds_in_order) {
        for (int d = 1; d <= 9; ++d) {
            for (int i = 0; i < 9; ++i) {
                const int unit = kind == box_unit ? region_of_kind(boxes_rank, i) : unit_number(kind, i);
                const Mask at = now.positions(unit, d);
                if (count_of(at) < 2 || count_of(at) > 6) continue;
                RuleStep step;
                for (int c = 0; c < cell_count; ++c) {
                    if (!now.has(c, d)) continue;
                    bool sees_all = true;
                    for (const int p : bits_of(at)) sees_all = sees_all && sees(c, unit_cells[unit][p]);
                    if (sees_all) add_removal(step, c, d);
                }
                if (step.removed.empty()) continue;
                for (const int c : unit_cells[unit])
                    if (lost(now, start, c, d)) add_parent(step, c, d);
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

void add_offs(const std::vector<CellDigit>& removed, const std::vector<CellDigit>& parents, Potentials& all,
              const PotentialSet& offs, std::vector<int>& made) {
    for (const CellDigit& r : removed) {
        const int off = all.add(r.cell, r.digit, false);
        for (const CellDigit& p : parents) {
            const int key = potential_key(p.cell, p.digit, false);
            if (offs.contains(key)) all.add_parent(off, offs.get(key));
        }
        made.push_back(off);
    }
}

// The chains of one search as rules; each removal records its chain.
void add_chain_offs(const std::vector<RuleChain>& chains, Potentials& all, const PotentialSet& offs,
                    std::vector<int>& made) {
    for (const RuleChain& chain : chains) {
        if (chain.parents.empty()) continue;
        const std::size_t first = made.size();
        add_offs(chain.ranked.step.eliminations, chain.parents, all, offs, made);
        for (std::size_t i = first; i < made.size(); ++i)
            all.set_nested(made[i], chain.ranked.rank, chain.identity);
    }
}

}  // namespace

std::vector<int> nested_offs(const CandidateGrid& now, const CandidateGrid& start, Potentials& all,
                             const PotentialSet& offs, int level, int limit) {
    using Rule = RuleSteps (*)(const CandidateGrid&, const CandidateGrid&);
    static constexpr std::array<Rule, 4> rules{generalized_intersections, hidden_pairs, generalized_naked_pairs,
                                               x_wings};
    std::vector<int> made;
    for (const Rule rule : rules) {
        for (const RuleStep& step : rule(now, start)) {
            // A step the start grid allowed already adds nothing to a chain.
            if (!step.parents.empty()) add_offs(step.removed, step.parents, all, offs, made);
        }
        if (!made.empty()) return made;
    }
    if (level >= 4) {
        add_chain_offs(dynamic_chain_rules(now, start, limit), all, offs, made);
        return made;
    }
    if (level >= 2) add_chain_offs(forcing_chain_rules(now, start), all, offs, made);
    if (level >= 3 && made.empty()) add_chain_offs(multiple_chain_rules(now, start), all, offs, made);
    return made;
}

}  // namespace kelno::ladder
