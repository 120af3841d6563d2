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
#include <span>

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
// they rest on: only the first of each set of removals needs it. `found`:
// its place in the order of finding.
struct PendingRule {
    RankedStep ranked;
    Ends ends;
    int root_cause;
    int found;
};

// A step deciding a potential removes one candidate, or (on, in a cell of
// three candidates or more) all the cell's others: its set of removals, as
// a number.
constexpr int removals_of_many = cell_count * 10;
int removals_id(const CandidateGrid& grid, const Potential& target) {
    if (!target.on) return target.cell * 10 + target.digit;
    const Mask others = static_cast<Mask>(grid.candidates(target.cell) & ~bit(target.digit));
    if (count_of(others) == 1) return target.cell * 10 + lowest_bit(others);
    return removals_of_many + target.cell * 10 + target.digit;
}

// Whether a step of this order is handed over before `kept`.
bool comes_before(int difficulty, int rank, int key, const RankedStep& kept) {
    if (difficulty != kept.step.difficulty) return difficulty < kept.step.difficulty;
    if (rank != kept.rank) return rank < kept.rank;
    return key < kept.key;
}

// What the searches find: steps of the path (for a sink that takes the
// first, only the one it would take), or, inside another chain that
// started from `outer_start`, rule steps: of each set of removals the one
// that comes first, as they are handed over.
struct Finds {
    explicit Finds(const StepSink& sink) : steps(sink), first_only(sink.first_only()) { rule_of.fill(-1); }
    const CandidateGrid* outer_start = nullptr;
    RankedSteps steps;
    bool first_only;
    // The complexity of the step kept for a sink that takes the first, or 0.
    int kept_complexity = 0;
    std::vector<PendingRule> rules;
    std::array<int, 2 * removals_of_many> rule_of;  // by set of removals: its rule, or -1
    int rules_found = 0;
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

// The completions no search holds, kept for the room they took: each one
// is two sets of potentials, too large to make anew for every candidate.
class SparePool {
public:
    static std::unique_ptr<OnCompletion> take() {
        if (spare_.empty()) return std::make_unique<OnCompletion>();
        std::unique_ptr<OnCompletion> kept = std::move(spare_.back());
        spare_.pop_back();
        return kept;
    }
    static void give(std::unique_ptr<OnCompletion>& kept) {
        if (!kept) return;
        kept->ons.clear();
        kept->offs.clear();
        kept->absurd.reset();
        spare_.push_back(std::move(kept));
    }

private:
    static thread_local std::vector<std::unique_ptr<OnCompletion>> spare_;
};

thread_local std::vector<std::unique_ptr<OnCompletion>> SparePool::spare_;

class BranchSearch {
public:
    // `level`: the nesting level of a dynamic search (0: none).
    BranchSearch(const CandidateGrid& grid, Kind kind, int level, int limit, Finds& found, Potentials& all)
        : grid_(grid), kind_(kind), level_(level), limit_(limit), found_(found), all_(all) {}

    void from_cell(int cell);
    // Forgets what the cell's candidates imply, once no later cell needs it.
    void forget(int cell) {
        for (int d = 1; d <= 9; ++d) SparePool::give(on_completions_[static_cast<std::size_t>(cell * 10 + d)]);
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

    // For a sink that takes the first, once a step is kept, the completions
    // need no potential that only chains longer than its own could end at:
    // a step's chains end at two potentials or more, so its complexity is
    // more than the depth of each.
    void complete(PotentialSet& ons, PotentialSet& offs, std::optional<std::pair<int, int>>* contradiction) {
        const bool bounded = found_.outer_start == nullptr && found_.first_only;
        const int cutoff = bounded ? found_.kept_complexity : 0;
        auto result = complete_chains(grid_, all_, ons, offs, {y_links(), dynamic(), level_, limit_, cutoff});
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
    // found inside another. The ends' depths add up to no more than the
    // complexity (but for a contradiction's end made last, which holds no
    // place in a set and may share its key with an ancestor: a potential
    // less), so a step whose depths pass the complexity of the step it
    // would replace is dropped uncounted.
    void add(int target, std::span<const int> ends, int key, int root_cause, std::int8_t unit = -1,
             std::int8_t cell = -1) {
        int depths = key == contradiction_key ? -1 : 0;
        for (const int end : ends) depths += all_[end].depth;
        if (found_.outer_start != nullptr) {
            add_rule(target, ends, depths, key, root_cause, unit, cell);
            return;
        }
        if (found_.first_only && found_.kept_complexity > 0 && depths > found_.kept_complexity) return;
        const int complexity = all_.chain_complexity(ends);
        const int difficulty = info(technique()).difficulty + length_difficulty(complexity);
        if (!found_.steps.wanted(difficulty, complexity, key)) return;
        Step step = decided(target, complexity);
        if (step.eliminations.empty()) return;
        if (unit >= 0) step.units = {unit};
        if (cell >= 0) step.cells.push_back(cell);
        // Its lines, written out for each step kept: few are.
        for (const int end : ends) step.branches.push_back(line_to(all_, end));
        found_.steps.add({std::move(step), complexity, key});
        found_.kept_complexity = complexity;
    }

    void add_rule(int target, std::span<const int> ends, int depths, int key, int root_cause, std::int8_t unit,
                  std::int8_t cell) {
        const Potential& t = all_[target];
        // A step that removes nothing.
        if (t.on && (grid_.candidates(t.cell) & ~bit(t.digit)) == 0) return;
        int& kept = found_.rule_of[static_cast<std::size_t>(removals_id(grid_, t))];
        const int found = found_.rules_found++;
        if (kept >= 0 && depths > found_.rules[static_cast<std::size_t>(kept)].ranked.rank) return;
        const int complexity = all_.chain_complexity(ends);
        const int difficulty = info(technique()).difficulty + length_difficulty(complexity);
        if (kept >= 0 && !comes_before(difficulty, complexity, key, found_.rules[static_cast<std::size_t>(kept)].ranked))
            return;
        Step step = decided(target, complexity);
        if (unit >= 0) step.units = {unit};
        if (cell >= 0) step.cells.push_back(cell);
        PendingRule rule{{std::move(step), complexity, key}, Ends(ends.begin(), ends.end()), root_cause, found};
        if (kept < 0) {
            kept = static_cast<int>(found_.rules.size());
            found_.rules.push_back(std::move(rule));
        } else {
            found_.rules[static_cast<std::size_t>(kept)] = std::move(rule);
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
    // The room of binary's completions of a candidate assumed off, and of
    // decide_common's ends.
    PotentialSet off_ons_, off_offs_;
    Ends ends_;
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
        kept = SparePool::take();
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
        add(off, std::array{on_side.absurd->first, on_side.absurd->second}, contradiction_key, no_cause);
    std::optional<std::pair<int, int>> absurd;
    PotentialSet& off_ons = off_ons_;
    PotentialSet& off_offs = off_offs_;
    off_ons.clear();
    off_offs.clear();
    off_offs.add(all_, off);
    complete(off_ons, off_offs, &absurd);
    if (contradictions && absurd) add(on, std::array{absurd->first, absurd->second}, contradiction_key, no_cause);
    if (!reductions) return;
    for (const int p : on_ons.order())
        if (off_ons.contains(all_[p].key())) add(p, std::array{p, off_ons.get(all_[p].key())}, reduction_key, no_cause);
    for (const int p : on_offs.order()) {
        if (!off_offs.contains(all_[p].key())) continue;
        const int q = off_offs.get(all_[p].key());
        add(q, std::array{p, q}, reduction_key, no_cause);
    }
}

// The steps deciding what every branch implies: the potentials of the
// first branch that all the others hold too, in its order. The keys they
// share are found first, as bits, and often are none.
void BranchSearch::decide_common(const std::vector<const PotentialSet*>& branches, int key, int root_cause,
                                 std::int8_t unit, std::int8_t cell) {
    PotentialSet::Keys common = branches.front()->keys();
    for (const PotentialSet* branch : branches)
        for (std::size_t w = 0; w < common.size(); ++w) common[w] &= branch->keys()[w];
    if (std::all_of(common.begin(), common.end(), [](std::uint64_t w) { return w == 0; })) return;
    for (const int target : branches.front()->order()) {
        const auto target_key = static_cast<std::size_t>(all_[target].key());
        if (((common[target_key / 64] >> (target_key % 64)) & 1u) == 0) continue;
        Ends& ends = ends_;
        ends.clear();
        for (const PotentialSet* branch : branches) ends.push_back(branch->get(static_cast<int>(target_key)));
        add(target, ends, key, root_cause, unit, cell);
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
    Finds found(sink);
    PooledPotentials pooled;
    search(grid, kind, level, limit, found, pooled.get());
    found.steps.hand_over(sink);
}

std::vector<RuleChain> rules(const CandidateGrid& now, const CandidateGrid& outer_start, Kind kind, int level) {
    Finds found(StepSink(false));
    found.outer_start = &outer_start;
    PooledPotentials pooled;
    search(now, kind, level, 0, found, pooled.get());
    // As the steps are handed over: the order of finding breaks ties.
    std::sort(found.rules.begin(), found.rules.end(), [](const PendingRule& a, const PendingRule& b) {
        if (comes_before(a.ranked.step.difficulty, a.ranked.rank, a.ranked.key, b.ranked)) return true;
        if (comes_before(b.ranked.step.difficulty, b.ranked.rank, b.ranked.key, a.ranked)) return false;
        return a.found < b.found;
    });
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
