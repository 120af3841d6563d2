// Cycles and forcing chains of single implications. From one candidate
// assumed true, the implications run breadth first; a cycle comes back to
// it and removes what both directions of the loop rule out, a forcing
// chain reaches the candidate's own opposite and so decides it. X links
// alone, Y links alone (cycles only) and both are searched in turn.
#include <algorithm>

#include "ladder/chain_potentials.h"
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
        step.links.push_back({{from.cell}, {to.cell}, to.on});
        step.digits = static_cast<Mask>(step.digits | bit(to.digit));
    }
    std::reverse(step.links.begin(), step.links.end());
}

// The searches from one candidate. Their sets are kept from one search to
// the next for the room they took.
class Walk {
public:
    explicit Walk(const CandidateGrid& grid) : grid_(grid) {}

    Potentials all;

    std::vector<int> cycles_from(int source, ChainRules rules);
    std::vector<int> forcing_chains_from(int source, bool y_links);

private:
    void start() {
        ons_.clear();
        offs_.clear();
    }

    const CandidateGrid& grid_;
    PotentialSet ons_;
    PotentialSet offs_;
    std::vector<int> made_;
};

std::vector<int> Walk::cycles_from(int source, ChainRules rules) {
    const CandidateGrid& grid = grid_;
    start();
    std::vector<int> cycles;
    ons_.add(all, source);
    std::vector<int> pending_on{source}, pending_off;
    // Each round goes one on step and one off step further.
    for (int length = 0; !pending_on.empty() || !pending_off.empty();) {
        ++length;
        for (const int p : std::exchange(pending_on, {})) {
            on_to_off(grid, all, p, rules.y_links, made_);
            for (const int off : made_) {
                if (all.has_first_line_ancestor(p, all[off].key())) continue;
                pending_off.push_back(off);
                offs_.add(all, off);
            }
        }
        ++length;
        for (const int p : std::exchange(pending_off, {})) {
            off_to_on(grid, all, p, rules, nullptr, offs_, made_);
            for (const int on : made_) {
                if (length >= 4 && all[on].key() == all[source].key()) cycles.push_back(on);
                if (ons_.add(all, on)) pending_on.push_back(on);
            }
        }
    }
    return cycles;
}

// The one chain a source can have: the first to reach its opposite, after
// which the walk has nothing more to find.
std::vector<int> Walk::forcing_chains_from(int source, bool y_links) {
    const CandidateGrid& grid = grid_;
    start();
    const int opposite = potential_key(all[source].cell, all[source].digit, !all[source].on);
    std::vector<int> pending_on, pending_off;
    if (all[source].on) {
        ons_.add(all, source);
        pending_on.push_back(source);
    } else {
        offs_.add(all, source);
        pending_off.push_back(source);
    }
    while (!pending_on.empty() || !pending_off.empty()) {
        for (const int p : std::exchange(pending_on, {})) {
            on_to_off(grid, all, p, y_links, made_);
            for (const int off : made_) {
                if (all[off].key() == opposite) return {off};
                if (offs_.add(all, off)) pending_off.push_back(off);
            }
        }
        for (const int p : std::exchange(pending_off, {})) {
            off_to_on(grid, all, p, {y_links, true}, nullptr, offs_, made_);
            for (const int on : made_) {
                if (all[on].key() == opposite) return {on};
                if (ons_.add(all, on)) pending_on.push_back(on);
            }
        }
    }
    return {};
}

// A cycle removes the digit of each of its candidates from the cells
// outside it that see one on and one off candidate of that digit.
Step cycle_step(const CandidateGrid& grid, const Potentials& all, int end, ChainRules rules) {
    const int complexity = all.ancestor_count(end);
    const bool both = rules.x_links && rules.y_links;
    Step step = chain_step(both ? Technique::xy_cycle : rules.y_links ? Technique::y_cycle : Technique::x_cycle,
                           both ? 70 : 65, complexity);
    std::array<bool, cell_count> in_cycle{};
    for (int p = end; all.first_parent(p) >= 0; p = all.first_parent(p)) in_cycle[all[p].cell] = true;
    std::array<bool, potential_keys> forward{}, backward{};
    for (int p = end; all.first_parent(p) >= 0; p = all.first_parent(p)) {
        const Potential& q = all[p];
        for (const int c : peers[q.cell]) {
            if (in_cycle[c] || !grid.has(c, q.digit)) continue;
            (q.on ? forward : backward)[static_cast<std::size_t>(potential_key(c, q.digit, false))] = true;
        }
    }
    for (int i = 0; i < cell_count; ++i) {
        const int c = reading_cell(i);
        for (int d = 1; d <= 9; ++d) {
            const auto k = static_cast<std::size_t>(potential_key(c, d, false));
            if (forward[k] && backward[k]) step.eliminations.push_back({static_cast<std::int8_t>(c), static_cast<std::int8_t>(d)});
        }
    }
    add_chain(step, all, end);
    return step;
}

// A chain from a candidate to its opposite: on to off removes it, off to
// on places it.
Step forcing_step(const CandidateGrid& grid, const Potentials& all, int target, ChainRules rules) {
    const bool both = rules.x_links && rules.y_links;
    Step step = chain_step(both ? Technique::forcing_xy_chain : Technique::forcing_x_chain, both ? 70 : 66,
                           all.ancestor_count(target));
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

// What the searches find: steps of the path, or, inside another chain
// that started from `outer_start`, rule chains.
struct Finds {
    const CandidateGrid* outer_start = nullptr;
    std::vector<RankedStep> steps;
    std::vector<RuleChain> rules;

    void add(const CandidateGrid& grid, RankedStep found, const Potentials& all, int end, bool cycle) {
        if (outer_start == nullptr) {
            steps.push_back(std::move(found));
        } else {
            rules.push_back(rule_chain(std::move(found), all, {&end, 1}, no_cause, cycle, *outer_start, grid));
        }
    }
};

void from_candidate(const CandidateGrid& grid, int cell, int d, ChainRules rules, Walk& walk, Finds& found) {
    if (!rules.x_links && count_of(grid.candidates(cell)) > 2) return;
    Potentials& all = walk.all;
    all.clear();
    const int on = all.add(cell, d, true);
    for (const int end : walk.cycles_from(on, rules)) {
        Step step = cycle_step(grid, all, end, rules);
        if (!step.eliminations.empty())
            found.add(grid, {std::move(step), all.ancestor_count(end), sort_key(rules)}, all, end, true);
    }
    if (!rules.x_links) return;
    std::vector<int> targets = walk.forcing_chains_from(on, rules.y_links);
    const int off = all.add(cell, d, false);
    const std::vector<int> more = walk.forcing_chains_from(off, rules.y_links);
    targets.insert(targets.end(), more.begin(), more.end());
    for (const int target : targets) {
        Step step = forcing_step(grid, all, target, rules);
        if (!step.eliminations.empty())
            found.add(grid, {std::move(step), all.ancestor_count(target), sort_key(rules)}, all, target, false);
    }
}

void search(const CandidateGrid& grid, Finds& found) {
    Walk walk(grid);
    for (const ChainRules rules : {ChainRules{false, true}, ChainRules{true, false}, ChainRules{true, true}}) {
        for (int i = 0; i < cell_count; ++i) {
            const int cell = reading_cell(i);
            if (count_of(grid.candidates(cell)) < 2) continue;
            for (const int d : bits_of(grid.candidates(cell))) from_candidate(grid, cell, d, rules, walk, found);
        }
    }
}

}  // namespace

void find_cycles_and_forcing_chains(const CandidateGrid& grid, StepSink& sink) {
    Finds found;
    search(grid, found);
    hand_over(found.steps, sink);
}

std::vector<RuleChain> forcing_chain_rules(const CandidateGrid& now, const CandidateGrid& outer_start) {
    Finds found;
    found.outer_start = &outer_start;
    search(now, found);
    order_rule_chains(found.rules);
    return std::move(found.rules);
}

}  // namespace kelno::ladder
