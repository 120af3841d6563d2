// Cycles and forcing chains of single implications. From one candidate
// assumed true, the implications run breadth first; a cycle comes back to
// it and removes what both directions of the loop rule out, a forcing
// chain reaches the candidate's own opposite and so decides it. X links
// alone, Y links alone (cycles only) and both are searched in turn.
#include <algorithm>
#include <optional>

#include "ladder/cell_bits.h"
#include "ladder/chain_potentials.h"
#include "ladder/chain_reach.h"
#include "ladder/chain_walk.h"
#include "ladder/nested_chains.h"
#include "ladder/ranked_steps.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

int sort_key(ChainRules rules) { return rules.x_links && rules.y_links ? 4 : rules.y_links ? 3 : 2; }

Step chain_step(Technique technique, int base, int complexity) {
    Step step;
    step.technique = technique;
    step.difficulty = base + length_difficulty(complexity);
    return step;
}

// The chain's cells and links along first parents, from the end back.
void add_chain(Step& step, const Potentials& all, int end) {
    for (int p = end; all.first_parent(p) >= 0; p = all.first_parent(p)) {
        const Potential& to = all[p];
        const Potential& from = all[all.first_parent(p)];
        step.links.push_back({{from.cell}, {to.cell}, to.on, from.digit, to.digit});
        step.digits = static_cast<Mask>(step.digits | bit(to.digit));
    }
    std::reverse(step.links.begin(), step.links.end());
}

// Each digit's cells, for the searches of one grid.
using DigitHolders = std::array<CellBits, 10>;

DigitHolders holders_of(const CandidateGrid& grid) {
    DigitHolders holders;
    for (int d = 1; d <= 9; ++d) holders[static_cast<std::size_t>(d)] = digit_cells(grid, d);
    return holders;
}

// A cycle removes the digit of each of its candidates from the cells
// outside it that see one on and one off candidate of that digit; in
// reading order, digit by digit.
std::vector<CellDigit> cycle_removals(const Potentials& all, int end, const DigitHolders& holders) {
    CellBits in_cycle;
    std::array<CellBits, 10> forward{}, backward{};
    for (int p = end; all.first_parent(p) >= 0; p = all.first_parent(p)) {
        const Potential& q = all[p];
        in_cycle.set(q.cell);
        (q.on ? forward : backward)[static_cast<std::size_t>(q.digit)] |= peer_bits[q.cell];
    }
    CellBits losing;
    for (int d = 1; d <= 9; ++d) {
        CellBits& lost = forward[static_cast<std::size_t>(d)];
        lost &= backward[static_cast<std::size_t>(d)];
        lost &= holders[static_cast<std::size_t>(d)];
        lost = lost.without(in_cycle);
        losing |= lost;
    }
    std::vector<CellDigit> removals;
    if (!losing.any()) return removals;
    for (int i = 0; i < cell_count; ++i) {
        const int c = reading_cell(i);
        if (!losing.has(c)) continue;
        for (int d = 1; d <= 9; ++d)
            if (forward[static_cast<std::size_t>(d)].has(c))
                removals.push_back({static_cast<std::int8_t>(c), static_cast<std::int8_t>(d)});
    }
    return removals;
}

Step cycle_step(const Potentials& all, int end, std::vector<CellDigit> removals, ChainRules rules, int complexity) {
    const bool both = rules.x_links && rules.y_links;
    Step step = chain_step(both ? Technique::xy_cycle : rules.y_links ? Technique::y_cycle : Technique::x_cycle,
                           both ? 70 : 65, complexity);
    step.eliminations = std::move(removals);
    add_chain(step, all, end);
    return step;
}

// A chain from a candidate to its opposite: on to off removes it, off to
// on places it.
Step forcing_step(const CandidateGrid& grid, const Potentials& all, int target, ChainRules rules, int complexity) {
    const bool both = rules.x_links && rules.y_links;
    Step step = chain_step(both ? Technique::forcing_xy_chain : Technique::forcing_x_chain, both ? 70 : 66,
                           complexity);
    const Potential& t = all[target];
    if (!t.on) {
        step.eliminations.push_back({t.cell, t.digit});
    } else {
        for (const int d : bits_of(grid.candidates(t.cell)))
            if (d != t.digit) step.eliminations.push_back({t.cell, static_cast<std::int8_t>(d)});
    }
    add_chain(step, all, target);
    return step;
}

// A cycle comes back to its source through a strong link: the cell's
// other candidate of two (Y links), or the digit's other place of two in a
// unit (X links). Without one, no walk from the candidate closes.
bool strongly_linked(const CandidateGrid& grid, int cell, int d, ChainRules rules) {
    if (rules.y_links && count_of(grid.candidates(cell)) == 2) return true;
    if (!rules.x_links) return false;
    for (const int kind : {box_unit, row_unit, column_unit})
        if (count_of(grid.positions(unit_of(cell, kind), d)) == 2) return true;
    return false;
}

// What the searches find: steps of the path, or, inside another chain
// that started from `outer_start`, rule chains. Rule chains are all kept,
// so that they never make a walk's bound hopeless.
struct Finds {
    Finds(const StepSink& sink, const CandidateGrid* outer) : steps(sink), outer_start(outer) {}

    RankedSteps steps;
    const CandidateGrid* outer_start;
    std::vector<RuleChain> rules;

    void add(const CandidateGrid& grid, RankedStep found, const Potentials& all, int end, bool cycle) {
        if (outer_start == nullptr) {
            steps.add(std::move(found));
        } else {
            rules.push_back(rule_chain(std::move(found), all, {&end, 1}, no_cause, cycle, *outer_start, grid));
        }
    }
};

void add_cycles(const CandidateGrid& grid, const DigitHolders& holders, const Potentials& all,
                const std::vector<int>& ends, ChainRules rules, const ChainBound& cycles, Finds& found) {
    for (const int end : ends) {
        const int complexity = all.ancestor_count(end);
        if (cycles.hopeless(complexity)) continue;
        std::vector<CellDigit> removals = cycle_removals(all, end, holders);
        if (removals.empty()) continue;
        Step step = cycle_step(all, end, std::move(removals), rules, complexity);
        found.add(grid, {std::move(step), complexity, sort_key(rules)}, all, end, true);
    }
}

// The forcing chains are wanted after the candidate's cycles: the one from
// the on candidate, found in the cycles' walk, is held to the bound again.
void add_forcing_chains(const CandidateGrid& grid, const Potentials& all, const std::vector<int>& targets,
                        ChainRules rules, const ChainBound& forcing, Finds& found) {
    for (const int target : targets) {
        const int complexity = all.ancestor_count(target);
        if (forcing.hopeless(complexity)) continue;
        Step step = forcing_step(grid, all, target, rules, complexity);
        if (!step.eliminations.empty())
            found.add(grid, {std::move(step), complexity, sort_key(rules)}, all, target, false);
    }
}

// `reach`, made when first needed: the grid's graph of X and Y links,
// which tells the forcing chains' walks that cannot reach the source's
// opposite. It holds the single implications on the grid searched, the
// only ones these walks follow, inside another chain too; a walk of X links
// alone follows some of them, so one graph serves both kinds: the walks it
// lets through that X links alone cannot finish are few and short.
void from_candidate(const CandidateGrid& grid, const DigitHolders& holders, int cell, int d, ChainRules rules,
                    Potentials& all, ChainWalk& walk, Finds& found, std::optional<ChainReach>& reach) {
    if (!rules.x_links && count_of(grid.candidates(cell)) > 2) return;
    const bool both = rules.x_links && rules.y_links;
    const ChainBound cycles{found.steps, both ? 70 : 65, sort_key(rules)};
    const ChainBound forcing{found.steps, both ? 70 : 66, sort_key(rules)};
    if (cycles.hopeless(1) && (!rules.x_links || forcing.hopeless(1))) return;
    const bool forcing_wanted = rules.x_links && !forcing.hopeless(1);
    if (forcing_wanted && !reach) reach.emplace(grid, true, true);
    const int on_key = potential_key(cell, d, true);
    const int off_key = potential_key(cell, d, false);
    const bool cycling = strongly_linked(grid, cell, d, rules);
    const bool forcing_on = forcing_wanted && reach->reaches(on_key, off_key);
    all.clear();
    const int on = all.add(cell, d, true);
    if (cycling || forcing_on) walk.walk(all, on, rules, cycling ? &cycles : nullptr, forcing_on ? &forcing : nullptr);
    if (cycling) add_cycles(grid, holders, all, walk.cycles(), rules, cycles, found);
    if (!rules.x_links || forcing.hopeless(1)) return;
    std::vector<int> targets;
    if (forcing_on && walk.opposite() >= 0) targets.push_back(walk.opposite());
    const int off = all.add(cell, d, false);
    if (reach->reaches(off_key, on_key)) {
        walk.walk(all, off, rules, nullptr, &forcing);
        if (walk.opposite() >= 0) targets.push_back(walk.opposite());
    }
    add_forcing_chains(grid, all, targets, rules, forcing, found);
}

void search(const CandidateGrid& grid, Finds& found) {
    Potentials all;
    ChainWalk walk(grid);
    const DigitHolders holders = holders_of(grid);
    std::optional<ChainReach> reach;
    for (const ChainRules rules : {ChainRules{false, true}, ChainRules{true, false}, ChainRules{true, true}}) {
        for (int i = 0; i < cell_count; ++i) {
            const int cell = reading_cell(i);
            if (count_of(grid.candidates(cell)) < 2) continue;
            for (const int d : bits_of(grid.candidates(cell))) from_candidate(grid, holders, cell, d, rules, all, walk, found, reach);
        }
    }
}

}  // namespace

void find_cycles_and_forcing_chains(const CandidateGrid& grid, StepSink& sink) {
    Finds found(sink, nullptr);
    search(grid, found);
    found.steps.hand_over(sink);
}

std::vector<RuleChain> forcing_chain_rules(const CandidateGrid& now, const CandidateGrid& outer_start) {
    Finds found(StepSink(false), &outer_start);
    search(now, found);
    order_rule_chains(found.rules);
    return std::move(found.rules);
}

}  // namespace kelno::ladder
