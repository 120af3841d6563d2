// Chains of strong links of one digit: one end of each link holds the
// digit; consecutive links are joined where an end of one and an end of
// the next lie in one unit, so at most one of those two holds it. Then one
// of the chain's outer ends holds the digit, and a cell that sees every
// cell of both cannot. Two links are the skyscraper, the 2-string kite and
// the turbot fish, with grouped links the empty rectangle among them.
#include <algorithm>

#include "ladder/ranked_steps.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"
#include "ladder/strong_link_units.h"

namespace kelno::ladder {

namespace {

bool in_unit(int cell, int unit) { return unit_of(cell, unit / 9) == unit; }

bool sees_all(int cell, const CellGroup& group) {
    return std::all_of(group.begin(), group.end(), [cell](int c) { return sees(cell, c); });
}

// Lines of one kind rate lowest, a box or both kinds of line one tenth
// more, a box with both kinds two tenths more, a grouped link three.
int chain_difficulty(Technique technique, const std::vector<const StrongLink*>& chain) {
    bool box = false, row = false, column = false, grouped = false;
    for (const StrongLink* link : chain) {
        box = box || link->unit / 9 == box_unit;
        row = row || link->unit / 9 == row_unit;
        column = column || link->unit / 9 == column_unit;
        grouped = grouped || link->grouped;
    }
    const int base = info(technique).difficulty;
    if (grouped) return base + 3;
    if (!box && !(row && column)) return base;
    return box && row && column ? base + 2 : base + 1;
}

class ChainSearch {
public:
    ChainSearch(const CandidateGrid& grid, int d, int size, Technique technique, std::vector<Step>& found)
        : grid_(grid), d_(d), size_(size), technique_(technique), links_(strong_links_of(grid, d)), found_(found) {}

    void run() {
        for (const StrongLink& link : links_)
            for (const int start_end : {0, 1}) extend(link, start_end);
    }

private:
    // The chain so far ends at the far end of its last link; the next link
    // starts at an end that shares a unit with it.
    void extend(const StrongLink& link, int near_end) {
        if (shares_a_place(link)) return;
        chain_.push_back(&link);
        near_.push_back(&link.ends[near_end]);
        far_.push_back(&link.ends[1 - near_end]);
        if (static_cast<int>(chain_.size()) == size_) {
            // Each chain once: the reversed one starts at a later link.
            if (&link > chain_.front()) add_step();
        } else {
            for (const StrongLink& next : links_)
                for (const int end : {0, 1})
                    if (shared_unit(*far_.back(), next.ends[end]) >= 0) extend(next, end);
        }
        chain_.pop_back();
        near_.pop_back();
        far_.pop_back();
    }

    bool shares_a_place(const StrongLink& link) const {
        for (const StrongLink* used : chain_) {
            for (const int p : bits_of(used->places))
                for (const int q : bits_of(link.places))
                    if (unit_cells[used->unit][p] == unit_cells[link.unit][q]) return true;
        }
        return false;
    }

    // The links' units, and for an open chain the units that join them.
    bool in_pattern_unit(int cell, bool loop) const {
        for (std::size_t i = 0; i < chain_.size(); ++i) {
            if (in_unit(cell, chain_[i]->unit)) return true;
            if (!loop && i > 0 && in_unit(cell, shared_unit(*far_[i - 1], *near_[i]))) return true;
        }
        return false;
    }

    void remove_seeing(Step& step, const CellGroup& a, const CellGroup& b, bool loop) const {
        for (int i = 0; i < cell_count; ++i) {
            const int cell = reading_cell(i);
            if (!grid_.has(cell, d_) || !sees_all(cell, a) || !sees_all(cell, b) || in_pattern_unit(cell, loop)) continue;
            const CellDigit removed{static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d_)};
            if (std::find(step.eliminations.begin(), step.eliminations.end(), removed) == step.eliminations.end())
                step.eliminations.push_back(removed);
        }
    }

    void add_step() {
        const CellGroup& start = *near_.front();
        const CellGroup& end = *far_.back();
        // Outer ends in one unit close the chain into a loop: every joint is
        // then a weak link that removes from the cells seeing both sides.
        const bool loop = shared_unit(start, end) >= 0;
        Step step;
        step.technique = technique_;
        step.difficulty = chain_difficulty(technique_, chain_);
        step.digits = bit(d_);
        const auto cells_of = [](const CellGroup& g) { return std::vector<std::int8_t>(g.begin(), g.end()); };
        for (std::size_t i = 0; i < chain_.size(); ++i) {
            for (const CellGroup* g : {near_[i], far_[i]})
                for (const int c : *g) step.cells.push_back(static_cast<std::int8_t>(c));
            step.units.push_back(chain_[i]->unit);
            if (i > 0) step.links.push_back({cells_of(*far_[i - 1]), cells_of(*near_[i]), false});
            step.links.push_back({cells_of(*near_[i]), cells_of(*far_[i]), true});
        }
        remove_seeing(step, start, end, loop);
        if (loop) {
            for (std::size_t i = 1; i < chain_.size(); ++i) remove_seeing(step, *far_[i - 1], *near_[i], true);
        }
        if (!step.eliminations.empty()) found_.push_back(std::move(step));
    }

    const CandidateGrid& grid_;
    int d_;
    int size_;
    Technique technique_;
    std::vector<StrongLink> links_;
    std::vector<Step>& found_;
    std::vector<const StrongLink*> chain_;
    std::vector<const CellGroup*> near_;
    std::vector<const CellGroup*> far_;
};

constexpr Technique chain_technique(int size) {
    return size == 2 ? Technique::two_strong_links
                     : size == 3 ? Technique::three_strong_links : Technique::four_strong_links;
}

}  // namespace

// Every chain of the size is found first: the easiest comes first, and of
// those the one that removes most.
void find_strong_links(const CandidateGrid& grid, int size, StepSink& sink) {
    std::vector<Step> found;
    for (int d = 1; d <= 9; ++d) ChainSearch(grid, d, size, chain_technique(size), found).run();
    std::vector<RankedStep> ranked;
    for (Step& step : found) ranked.push_back(by_removals(std::move(step)));
    hand_over(ranked, sink);
}

}  // namespace kelno::ladder
