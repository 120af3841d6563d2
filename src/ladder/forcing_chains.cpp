// Forcing chains that branch: every candidate of a cell, or every place of
// a digit in a unit, is followed in turn; what all the branches imply
// holds. Contradiction chains (Nishio with X links only, dynamic ones with
// both) follow one assumption until it needs a candidate both on and off.
// A dynamic search takes each off candidate out of the grid as it goes, so
// that later implications see the grid it leaves.
#include <algorithm>
#include <map>
#include <optional>

#include "ladder/chain_potentials.h"
#include "ladder/chain_reach.h"
#include "ladder/digit_clash.h"
#include "ladder/ranked_steps.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

enum class Kind { nishio, multiple, dynamic, dynamic_nested };

// Sort keys: reductions of one assumption first, then cell, region and
// contradiction chains.
constexpr int reduction_key = 1;
constexpr int cell_key = 5;
constexpr int region_key = 6;
constexpr int contradiction_key = 7;

class BranchSearch {
public:
    BranchSearch(const CandidateGrid& grid, Kind kind, std::vector<RankedStep>& found)
        : grid_(grid), kind_(kind), found_(found) {}

    void from_cell(int cell);

private:
    Technique technique() const {
        switch (kind_) {
        case Kind::nishio: return Technique::nishio_forcing_chain;
        case Kind::multiple: return Technique::multiple_forcing_chain;
        case Kind::dynamic: return Technique::dynamic_forcing_chain;
        default: return Technique::dynamic_forcing_chain_plus;
        }
    }
    bool dynamic() const { return kind_ != Kind::multiple; }
    bool y_links() const { return kind_ != Kind::nishio; }

    void complete(PotentialSet& ons, PotentialSet& offs, std::optional<std::pair<int, int>>* contradiction) {
        auto result = complete_chains(grid_, all_, ons, offs, {y_links(), dynamic(), kind_ == Kind::dynamic_nested});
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

    void add(Step step, int complexity, int key) {
        if (!step.eliminations.empty()) found_.push_back({std::move(step), complexity, key});
    }

    void binary(int cell, int d, PotentialSet& on_ons, PotentialSet& on_offs);
    void regions(int cell, int d, const PotentialSet& on_ons, const PotentialSet& on_offs);

    const CandidateGrid& grid_;
    Kind kind_;
    std::vector<RankedStep>& found_;
    Potentials all_;
};

// One candidate assumed on and then off: a contradiction decides it the
// other way, and (dynamic, three candidates or more) what both assumptions
// imply holds.
void BranchSearch::binary(int cell, int d, PotentialSet& on_ons, PotentialSet& on_offs) {
    const bool contradictions = dynamic();
    const bool reductions =
        (kind_ == Kind::dynamic || kind_ == Kind::dynamic_nested) && count_of(grid_.candidates(cell)) >= 3;
    const int on = all_.add(cell, d, true);
    const int off = all_.add(cell, d, false);
    on_ons.add(all_, on);
    std::optional<std::pair<int, int>> absurd;
    complete(on_ons, on_offs, &absurd);
    if (contradictions && absurd) {
        const int complexity = all_.ancestor_count(absurd->first) + all_.ancestor_count(absurd->second);
        add(decided(off, complexity), complexity, contradiction_key);
    }
    PotentialSet off_ons, off_offs;
    off_offs.add(all_, off);
    complete(off_ons, off_offs, &absurd);
    if (contradictions && absurd) {
        const int complexity = all_.ancestor_count(absurd->first) + all_.ancestor_count(absurd->second);
        add(decided(on, complexity), complexity, contradiction_key);
    }
    if (!reductions) return;
    for (const int p : on_ons.order()) {
        if (!off_ons.contains(all_[p].key())) continue;
        const int complexity = all_.ancestor_count(p) + all_.ancestor_count(off_ons.get(all_[p].key()));
        add(decided(p, complexity), complexity, reduction_key);
    }
    for (const int p : on_offs.order()) {
        if (!off_offs.contains(all_[p].key())) continue;
        const int complexity = all_.ancestor_count(p) + all_.ancestor_count(off_offs.get(all_[p].key()));
        add(decided(off_offs.get(all_[p].key()), complexity), complexity, reduction_key);
    }
}

// Each unit of the cell where the digit has two places (or more, for
// multiple and dynamic chains), searched once, from its first place.
void BranchSearch::regions(int cell, int d, const PotentialSet& on_ons, const PotentialSet& on_offs) {
    for (const int kind : {box_unit, row_unit, column_unit}) {
        const int unit = unit_of(cell, kind);
        const Mask at = grid_.positions(unit, d);
        if (count_of(at) < 2 || unit_cells[unit][lowest_bit(at)] != cell) continue;
        std::vector<std::pair<PotentialSet, PotentialSet>> branches;
        PotentialSet all_ons = on_ons, all_offs = on_offs;
        for (const int p : bits_of(at)) {
            const int other = unit_cells[unit][p];
            if (other == cell) {
                branches.emplace_back(on_ons, on_offs);
                continue;
            }
            PotentialSet ons, offs;
            ons.add(all_, all_.add(other, d, true));
            complete(ons, offs, nullptr);
            all_ons.retain(all_, ons);
            all_offs.retain(all_, offs);
            branches.emplace_back(std::move(ons), std::move(offs));
        }
        for (const bool on_side : {true, false}) {
            for (const int target : (on_side ? all_ons : all_offs).order()) {
                int complexity = 0;
                for (const auto& [ons, offs] : branches)
                    complexity += all_.ancestor_count((on_side ? ons : offs).get(all_[target].key()));
                Step step = decided(target, complexity);
                step.units = {static_cast<std::int8_t>(unit)};
                add(std::move(step), complexity, region_key);
            }
        }
    }
}

void BranchSearch::from_cell(int cell) {
    std::map<int, std::pair<PotentialSet, PotentialSet>> by_digit;
    std::optional<PotentialSet> cell_ons, cell_offs;
    for (const int d : bits_of(grid_.candidates(cell))) {
        PotentialSet ons, offs;
        binary(cell, d, ons, offs);
        if (kind_ != Kind::nishio) regions(cell, d, ons, offs);
        if (!cell_ons) {
            cell_ons = ons;
            cell_offs = offs;
        } else {
            cell_ons->retain(all_, ons);
            cell_offs->retain(all_, offs);
        }
        by_digit.emplace(d, std::pair{std::move(ons), std::move(offs)});
    }
    // Nishio only looks for contradictions.
    if (kind_ == Kind::nishio) return;
    for (const bool on_side : {true, false}) {
        for (const int target : (on_side ? *cell_ons : *cell_offs).order()) {
            int complexity = 0;
            for (const auto& [d, sets] : by_digit)
                complexity += all_.ancestor_count((on_side ? sets.first : sets.second).get(all_[target].key()));
            Step step = decided(target, complexity);
            step.cells.push_back(static_cast<std::int8_t>(cell));
            add(std::move(step), complexity, cell_key);
        }
    }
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

void search(const CandidateGrid& grid, Kind kind, StepSink& sink) {
    std::vector<RankedStep> found;
    std::optional<ChainReach> reach;
    if (kind == Kind::multiple) reach.emplace(grid, true, true);
    for (int i = 0; i < cell_count; ++i) {
        const int cell = reading_cell(i);
        const int candidates = count_of(grid.candidates(cell));
        if (reach && candidates > 2 && !may_decide(grid, *reach, cell)) continue;
        if (kind == Kind::nishio && !may_clash(grid, cell)) continue;
        if (candidates > 2 || (candidates > 1 && kind != Kind::multiple)) BranchSearch(grid, kind, found).from_cell(cell);
    }
    hand_over(found, sink);
}

}  // namespace

void find_nishio_forcing_chains(const CandidateGrid& grid, StepSink& sink) { search(grid, Kind::nishio, sink); }
void find_multiple_forcing_chains(const CandidateGrid& grid, StepSink& sink) { search(grid, Kind::multiple, sink); }
void find_dynamic_forcing_chains(const CandidateGrid& grid, StepSink& sink) { search(grid, Kind::dynamic, sink); }
void find_nested_forcing_chains(const CandidateGrid& grid, StepSink& sink) {
    search(grid, Kind::dynamic_nested, sink);
}

}  // namespace kelno::ladder
