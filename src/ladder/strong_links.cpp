// Chains of strong links of one digit: one end of each link holds the
// digit; consecutive links are joined where an end of one and an end of
// the next lie in one unit, so at most one of those two holds it. Then one
// of the chain's outer ends holds the digit, and a cell that sees every
// cell of both cannot. Two links are the skyscraper, the 2-string kite and
// the turbot fish, with grouped links the empty rectangle among them.
#include <algorithm>

#include "ladder/cell_bits.h"
#include "ladder/ranked_steps.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"
#include "ladder/strong_link_units.h"

namespace kelno::ladder {

namespace {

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

// The cells of a link's places.
CellBits place_cells(const StrongLink& link) {
    CellBits bits;
    for (const int p : bits_of(link.places)) bits.set(unit_cells[link.unit][p]);
    return bits;
}

CellBits seen_by_all(const CellGroup& group) {
    CellBits seen = peer_bits[group.cells[0]];
    for (const int c : group) seen &= peer_bits[c];
    return seen;
}

class ChainSearch {
public:
    ChainSearch(const CandidateGrid& grid, int d, int size, Technique technique, std::vector<Step>& found)
        : d_(d), size_(size), technique_(technique), links_(strong_links_of(grid, d)),
          holders_(digit_cells(grid, d)), found_(found) {
        for (const StrongLink& link : links_) places_.push_back(place_cells(link));
        // For each end, the ends of other links that share a unit with it,
        // in the order of the links.
        joins_.resize(2 * links_.size());
        for (std::size_t i = 0; i < links_.size(); ++i)
            for (const int e : {0, 1})
                for (std::size_t j = 0; j < links_.size(); ++j)
                    for (const int f : {0, 1})
                        if (shared_unit(links_[i].ends[e], links_[j].ends[f]) >= 0)
                            joins_[2 * i + e].push_back(static_cast<int>(2 * j) + f);
    }

    void run() {
        for (std::size_t i = 0; i < links_.size(); ++i)
            for (const int start_end : {0, 1}) extend(i, start_end, CellBits{});
    }

private:
    // The chain so far ends at the far end of its last link; the next link
    // starts at an end that shares a unit with it, and takes no place of the
    // links before it.
    void extend(std::size_t index, int near_end, CellBits used) {
        const CellBits& mine = places_[index];
        if (used.meets(mine)) return;
        used |= mine;
        const StrongLink& link = links_[index];
        chain_.push_back(&link);
        near_.push_back(&link.ends[near_end]);
        far_.push_back(&link.ends[1 - near_end]);
        if (static_cast<int>(chain_.size()) == size_) {
            // Each chain once: the reversed one starts at a later link.
            if (&link > chain_.front()) add_step();
        } else {
            for (const int next : joins_[2 * index + (1 - near_end)])
                extend(static_cast<std::size_t>(next / 2), next % 2, used);
        }
        chain_.pop_back();
        near_.pop_back();
        far_.pop_back();
    }

    // The links' units, and for an open chain the units that join them.
    CellBits pattern_units(bool loop) const {
        CellBits units;
        for (std::size_t i = 0; i < chain_.size(); ++i) {
            units |= unit_bits[chain_[i]->unit];
            if (!loop && i > 0) units |= unit_bits[shared_unit(*far_[i - 1], *near_[i])];
        }
        return units;
    }

    void remove_seeing(Step& step, const CellGroup& a, const CellGroup& b, const CellBits& pattern) const {
        CellBits losing = holders_;
        losing &= seen_by_all(a);
        losing &= seen_by_all(b);
        losing = losing.without(pattern);
        if (!losing.any()) return;
        for (int i = 0; i < cell_count; ++i) {
            const int cell = reading_cell(i);
            if (!losing.has(cell)) continue;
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
        const CellBits pattern = pattern_units(loop);
        remove_seeing(step, start, end, pattern);
        if (loop) {
            for (std::size_t i = 1; i < chain_.size(); ++i) remove_seeing(step, *far_[i - 1], *near_[i], pattern);
        }
        if (!step.eliminations.empty()) found_.push_back(std::move(step));
    }

    int d_;
    int size_;
    Technique technique_;
    std::vector<StrongLink> links_;
    CellBits holders_;  // the cells holding the digit
    std::vector<CellBits> places_;
    std::vector<std::vector<int>> joins_;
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
