// Forcing chains that branch: every candidate of a cell, or every place of
// a digit in a unit, is followed in turn; what all the branches imply
// holds. Contradiction chains (Nishio with X links only, dynamic ones with
// both) follow one assumption until it needs a candidate both on and off.
// A dynamic search takes each off candidate out of the grid as it goes, so
// that later implications see the grid it leaves.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "ladder/chain_potentials.h"
#include "ladder/chain_reach.h"
#include "ladder/digit_clash.h"
#include "ladder/nested_chains.h"
#include "ladder/ranked_steps.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

enum class Kind { nishio, multiple, dynamic };

// Sort keys: reductions of one assumption first, then cell, region and
// contradiction chains.
constexpr int reduction_key = 1;
constexpr int cell_key = 5;
constexpr int region_key = 6;
constexpr int contradiction_key = 7;

// Each chain's end, by the assumption it follows from.
using Ends = std::vector<int>;

// A step found inside another chain, before its chains are read for what
// they rest on: only the first of each set of removals needs it.
struct PendingRule {
    RankedStep ranked;
    Ends ends;
    int root_cause;
};

// A step of the path with its chains' ends, whose lines are written out
// only for a step handed over.
struct FoundStep {
    RankedStep ranked;
    Ends ends;
};

// What the searches find: steps of the path, or, inside another chain
// that started from `outer_start`, rule steps.
struct Finds {
    const CandidateGrid* outer_start = nullptr;
    std::vector<FoundStep> steps;
    std::vector<PendingRule> rules;
};

// The line from an end back to its assumption along first parents, in the
// order the implications run.
std::vector<ChainNode> line_to(const Potentials& all, int end) {
    std::vector<ChainNode> line;
    for (int p = end; p >= 0; p = all.first_parent(p)) {
        const Potential& at = all[p];
        line.push_back({at.cell, at.digit, at.on, at.cause == no_cause && at.count > 0});
    }
    std::reverse(line.begin(), line.end());
    return line;
}

// What one candidate assumed on implies. A search needs it for the
// candidate's own chains and again for the region chains through it, so it
// is found once and kept until the search has passed its cell.
struct OnCompletion {
    int assumed = -1;
    PotentialSet ons, offs;
    std::optional<std::pair<int, int>> absurd;
};

class BranchSearch {
public:
    // `level`: the nesting level of a dynamic search (0: none).
    BranchSearch(const CandidateGrid& grid, Kind kind, int level, int limit, Finds& found, Potentials& all)
        : grid_(grid), kind_(kind), level_(level), limit_(limit), found_(found), all_(all) {}

    void from_cell(int cell);
    // Forgets what the cell's candidates imply, once no later cell needs it.
    void forget(int cell) {
        for (int d = 1; d <= 9; ++d) on_completions_[static_cast<std::size_t>(cell * 10 + d)].reset();
    }

private:
    Technique technique() const {
        switch (kind_) {
        case Kind::nishio: return Technique::nishio_forcing_chain;
        case Kind::multiple: return Technique::multiple_forcing_chain;
        default: break;
        }
        switch (level_) {
        case 0: return Technique::dynamic_forcing_chain;
        case 1: return Technique::dynamic_forcing_chain_plus;
        case 2: return Technique::dynamic_forcing_chain_plus_forcing;
        case 3: return Technique::dynamic_forcing_chain_plus_multiple;
        default: return Technique::dynamic_forcing_chain_plus_dynamic;
        }
    }
    bool dynamic() const { return kind_ != Kind::multiple; }
    bool y_links() const { return kind_ != Kind::nishio; }

    void complete(PotentialSet& ons, PotentialSet& offs, std::optional<std::pair<int, int>>* contradiction) {
        auto result = complete_chains(grid_, all_, ons, offs, {y_links(), dynamic(), level_, limit_});
        if (contradiction != nullptr) *contradiction = result;
    }

    // What a step decides about its target: on leaves it only that digit,
    // off removes it.
    Step decided(int target, int complexity) const {
        Step step;
        step.technique = technique();
        step.difficulty = info(step.technique).difficulty + length_difficulty(complexity);
        const Potential& t = all_[target];
        step.digits = bit(t.digit);
        if (!t.on) {
            step.eliminations.push_back({t.cell, t.digit});
        } else {
            for (const int d : bits_of(grid_.candidates(t.cell)))
                if (d != t.digit) step.eliminations.push_back({t.cell, static_cast<std::int8_t>(d)});
        }
        step.cells = {t.cell};
        return step;
    }

    // The step deciding `target` by the chains ending at `ends`; their
    // complexity counts each potential of a chain, and the nested chains
    // they hold. `root_cause`: what the assumptions rest on, for a chain
    // found inside another.
    void add(int target, const Ends& ends, int key, int root_cause, std::int8_t unit = -1, std::int8_t cell = -1) {
        int complexity = all_.nested_complexity(ends);
        for (const int end : ends) complexity += all_.ancestor_count(end);
        Step step = decided(target, complexity);
        if (step.eliminations.empty()) return;
        if (unit >= 0) step.units = {unit};
        if (cell >= 0) step.cells.push_back(cell);
        RankedStep ranked{std::move(step), complexity, key};
        if (found_.outer_start == nullptr) {
            found_.steps.push_back({std::move(ranked), ends});
        } else {
            found_.rules.push_back({std::move(ranked), ends, root_cause});
        }
    }

    const OnCompletion& on_completion(int cell, int d);
    void binary(int cell, int d, const OnCompletion& on);
    void regions(int cell, int d, const PotentialSet& on_ons, const PotentialSet& on_offs);
    void decide_common(const std::vector<const PotentialSet*>& branches, int key, int root_cause, std::int8_t unit,
                       std::int8_t cell);

    const CandidateGrid& grid_;
    Kind kind_;
    int level_;
    int limit_;
    Finds& found_;
    Potentials& all_;
    std::array<std::unique_ptr<OnCompletion>, cell_count * 10> on_completions_;
};

// The potentials of the searches under way, one set per depth of nesting,
// kept from one search to the next for the room they took.
class PooledPotentials {
public:
    PooledPotentials() {
        if (free_.empty()) {
            all_ = std::make_unique<Potentials>();
        } else {
            all_ = std::move(free_.back());
            free_.pop_back();
        }
    }
    ~PooledPotentials() { free_.push_back(std::move(all_)); }
    PooledPotentials(const PooledPotentials&) = delete;
    PooledPotentials& operator=(const PooledPotentials&) = delete;

    Potentials& get() { return *all_; }

private:
    static thread_local std::vector<std::unique_ptr<Potentials>> free_;
    std::unique_ptr<Potentials> all_;
};

thread_local std::vector<std::unique_ptr<Potentials>> PooledPotentials::free_;

// One candidate assumed on and then off: a contradiction decides it the
// other way, and (dynamic, three candidates or more) what both assumptions
// imply holds.
const OnCompletion& BranchSearch::on_completion(int cell, int d) {
    std::unique_ptr<OnCompletion>& kept = on_completions_[static_cast<std::size_t>(cell * 10 + d)];
    if (!kept) {
        kept = std::make_unique<OnCompletion>();
        kept->assumed = all_.add(cell, d, true);
        kept->ons.add(all_, kept->assumed);
        complete(kept->ons, kept->offs, &kept->absurd);
    }
    return *kept;
}

void BranchSearch::binary(int cell, int d, const OnCompletion& on_side) {
    const bool contradictions = dynamic();
    const bool reductions = kind_ == Kind::dynamic && count_of(grid_.candidates(cell)) >= 3;
    const PotentialSet& on_ons = on_side.ons;
    const PotentialSet& on_offs = on_side.offs;
    const int on = on_side.assumed;
    const int off = all_.add(cell, d, false);
    if (contradictions && on_side.absurd)
        add(off, {on_side.absurd->first, on_side.absurd->second}, contradiction_key, no_cause);
    std::optional<std::pair<int, int>> absurd;
    PotentialSet off_ons, off_offs;
    off_offs.add(all_, off);
    complete(off_ons, off_offs, &absurd);
    if (contradictions && absurd) add(on, {absurd->first, absurd->second}, contradiction_key, no_cause);
    if (!reductions) return;
    for (const int p : on_ons.order())
        if (off_ons.contains(all_[p].key())) add(p, {p, off_ons.get(all_[p].key())}, reduction_key, no_cause);
    for (const int p : on_offs.order()) {
        if (!off_offs.contains(all_[p].key())) continue;
        const int q = off_offs.get(all_[p].key());
        add(q, {p, q}, reduction_key, no_cause);
    }
}

// The steps deciding what every branch implies: the potentials of the
// first branch that all the others hold too, in its order.
void BranchSearch::decide_common(const std::vector<const PotentialSet*>& branches, int key, int root_cause,
                                 std::int8_t unit, std::int8_t cell) {
    for (const int target : branches.front()->order()) {
        const int target_key = all_[target].key();
        Ends ends;
        for (const PotentialSet* branch : branches) {
            if (!branch->contains(target_key)) break;
            ends.push_back(branch->get(target_key));
        }
        if (ends.size() == branches.size()) add(target, ends, key, root_cause, unit, cell);
    }
}

// Each unit of the cell where the digit has two places (or more, for
// multiple and dynamic chains), searched once, from its first place.
void BranchSearch::regions(int cell, int d, const PotentialSet& on_ons, const PotentialSet& on_offs) {
    for (const int kind : {box_unit, row_unit, column_unit}) {
        const int unit = unit_of(cell, kind);
        const Mask at = grid_.positions(unit, d);
        if (count_of(at) < 2 || unit_cells[unit][lowest_bit(at)] != cell) continue;
        std::vector<const PotentialSet*> ons_of, offs_of;
        for (const int p : bits_of(at)) {
            const int other = unit_cells[unit][p];
            if (other == cell) {
                ons_of.push_back(&on_ons);
                offs_of.push_back(&on_offs);
                continue;
            }
            const OnCompletion& branch = on_completion(other, d);
            ons_of.push_back(&branch.ons);
            offs_of.push_back(&branch.offs);
        }
        decide_common(ons_of, region_key, unit, static_cast<std::int8_t>(unit), -1);
        decide_common(offs_of, region_key, unit, static_cast<std::int8_t>(unit), -1);
    }
}

void BranchSearch::from_cell(int cell) {
    std::vector<const PotentialSet*> ons_of, offs_of;
    for (const int d : bits_of(grid_.candidates(cell))) {
        const OnCompletion& on = on_completion(cell, d);
        binary(cell, d, on);
        if (kind_ != Kind::nishio) regions(cell, d, on.ons, on.offs);
        ons_of.push_back(&on.ons);
        offs_of.push_back(&on.offs);
    }
    // Nishio only looks for contradictions.
    if (kind_ == Kind::nishio) return;
    decide_common(ons_of, cell_key, cell_cause, -1, static_cast<std::int8_t>(cell));
    decide_common(offs_of, cell_key, cell_cause, -1, static_cast<std::int8_t>(cell));
}

// Whether the multiple chains from a cell can decide anything: the
// candidates of the cell, or the places of one of its digits in a unit it
// comes first in, must all imply one potential, and their completions
// reach no further than the grid's graph of implications.
bool may_decide(const CandidateGrid& grid, const ChainReach& reach, int cell) {
    std::array<int, 9> keys{};
    std::size_t n = 0;
    for (const int d : bits_of(grid.candidates(cell))) keys[n++] = potential_key(cell, d, true);
    if (reach.meet({keys.data(), n})) return true;
    for (const int d : bits_of(grid.candidates(cell))) {
        for (const int kind : {box_unit, row_unit, column_unit}) {
            const int unit = unit_of(cell, kind);
            const Mask at = grid.positions(unit, d);
            if (count_of(at) < 2 || unit_cells[unit][lowest_bit(at)] != cell) continue;
            n = 0;
            for (const int p : bits_of(at)) keys[n++] = potential_key(unit_cells[unit][p], d, true);
            if (reach.meet({keys.data(), n})) return true;
        }
    }
    return false;
}

// Whether a Nishio chain from a candidate of the cell can end in a
// contradiction (digit_clash.h).
bool may_clash(const CandidateGrid& grid, int cell) {
    for (const int d : bits_of(grid.candidates(cell)))
        if (digit_clash(grid, cell, d, true) || digit_clash(grid, cell, d, false)) return true;
    return false;
}

// The cells in reading order; a region chain starts at its unit's first
// place, so it only needs what later cells imply. The skips read the
// single implications alone: they hold for the completions of nesting
// level 0 only, never for those that apply nested rules.
void search(const CandidateGrid& grid, Kind kind, int level, int limit, Finds& found, Potentials& all) {
    all.clear();
    BranchSearch branches(grid, kind, level, limit, found, all);
    std::optional<ChainReach> reach;
    if (kind == Kind::multiple && level == 0) reach.emplace(grid, true, true);
    const bool clashes_only = kind == Kind::nishio && level == 0;
    for (int i = 0; i < cell_count; ++i) {
        const int cell = reading_cell(i);
        const int candidates = count_of(grid.candidates(cell));
        const bool hopeless = (reach && candidates > 2 && !may_decide(grid, *reach, cell)) ||
                              (clashes_only && !may_clash(grid, cell));
        if (!hopeless && (candidates > 2 || (candidates > 1 && kind != Kind::multiple))) branches.from_cell(cell);
        branches.forget(cell);
    }
}

void search(const CandidateGrid& grid, Kind kind, int level, int limit, StepSink& sink) {
    Finds found;
    PooledPotentials pooled;
    search(grid, kind, level, limit, found, pooled.get());
    std::stable_sort(found.steps.begin(), found.steps.end(),
                     [](const FoundStep& a, const FoundStep& b) { return ranks_before(a.ranked, b.ranked); });
    for (FoundStep& f : found.steps) {
        for (const int end : f.ends) f.ranked.step.branches.push_back(line_to(pooled.get(), end));
        if (sink.add(std::move(f.ranked.step))) return;
    }
}

std::vector<RuleChain> rules(const CandidateGrid& now, const CandidateGrid& outer_start, Kind kind, int level) {
    Finds found;
    found.outer_start = &outer_start;
    PooledPotentials pooled;
    search(now, kind, level, 0, found, pooled.get());
    order_by_rank(found.rules, [](const PendingRule& r) -> const RankedStep& { return r.ranked; });
    std::vector<RuleChain> chains;
    for (PendingRule& r : found.rules)
        chains.push_back(rule_chain(std::move(r.ranked), pooled.get(), r.ends, r.root_cause, false, outer_start, now));
    return chains;
}

}  // namespace

void find_nishio_forcing_chains(const CandidateGrid& grid, StepSink& sink) { search(grid, Kind::nishio, 0, 0, sink); }
void find_multiple_forcing_chains(const CandidateGrid& grid, StepSink& sink) {
    search(grid, Kind::multiple, 0, 0, sink);
}
void find_dynamic_forcing_chains(const CandidateGrid& grid, StepSink& sink) { search(grid, Kind::dynamic, 0, 0, sink); }
void find_nested_forcing_chains(const CandidateGrid& grid, StepSink& sink) { search(grid, Kind::dynamic, 1, 0, sink); }
void find_nested_forcing_chains(const CandidateGrid& grid, int level, int limit, StepSink& sink) {
    search(grid, Kind::dynamic, level, limit, sink);
}

std::vector<RuleChain> multiple_chain_rules(const CandidateGrid& now, const CandidateGrid& outer_start) {
    return rules(now, outer_start, Kind::multiple, 0);
}

std::vector<RuleChain> dynamic_chain_rules(const CandidateGrid& now, const CandidateGrid& outer_start, int level) {
    return rules(now, outer_start, Kind::dynamic, level);
}

}  // namespace kelno::ladder
