// Chains of strong links of one digit: one end of each link holds the
// digit; consecutive links are joined where an end of one and an end of
// the next lie in one unit, so at most one of those two holds it. Then one
// of the chain's outer ends holds the digit, and a cell that sees every
// cell of both cannot. Two links are the skyscraper, the 2-string kite and
// the turbot fish, with grouped links the empty rectangle among them.
#include <algorithm>
#include <bit>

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

// A digit's links and how they join: a function of the digit's places
// alone, kept per digit on each thread from one search to the next and made
// again only when those places change, so that the three sizes, and the
// steps of a path that leave the digit alone, share them.
struct DigitLinks {
    bool made = false;
    CellBits holders;  // the cells holding the digit
    std::vector<StrongLink> links;
    std::vector<CellBits> places;  // each link's places as cells
    // The ends each end joins, end by end: those of end e at
    // [join_first[e], join_first[e + 1]).
    std::vector<int> joins;
    std::vector<int> join_first;
};

const DigitLinks& links_of(const CandidateGrid& grid, int d) {
    thread_local std::array<DigitLinks, 10> kept;
    DigitLinks& k = kept[static_cast<std::size_t>(d)];
    const CellBits holders = digit_cells(grid, d);
    if (k.made && k.holders == holders) return k;
    k.made = true;
    k.holders = holders;
    k.links = strong_links_of(grid, d);
    k.places.clear();
    k.joins.clear();
    for (const StrongLink& link : k.links) k.places.push_back(place_cells(link));
    // For each end, the ends of other links that share a unit with it, in
    // the order of the links: the ends of its units as bits, which at most
    // 36 links (a unit gives two at most) keep under 128.
    std::array<std::array<std::uint64_t, 2>, unit_count> ends_in_unit{};
    for (std::size_t end = 0; end < 2 * k.links.size(); ++end)
        for (const std::int8_t unit : k.links[end / 2].ends[end % 2].units)
            if (unit >= 0) ends_in_unit[static_cast<std::size_t>(unit)][end / 64] |= std::uint64_t{1} << (end % 64);
    k.join_first.assign(2 * k.links.size() + 1, 0);
    for (std::size_t end = 0; end < 2 * k.links.size(); ++end) {
        std::array<std::uint64_t, 2> joined{};
        for (const std::int8_t unit : k.links[end / 2].ends[end % 2].units)
            if (unit >= 0)
                for (const std::size_t w : {0u, 1u}) joined[w] |= ends_in_unit[static_cast<std::size_t>(unit)][w];
        for (const std::size_t w : {0u, 1u})
            for (std::uint64_t bits = joined[w]; bits != 0; bits &= bits - 1)
                k.joins.push_back(static_cast<int>(64 * w) + std::countr_zero(bits));
        k.join_first[end + 1] = static_cast<int>(k.joins.size());
    }
    return k;
}

class ChainSearch {
public:
    ChainSearch(const CandidateGrid& grid, int size, Technique technique, RankedSteps& found)
        : grid_(grid), size_(size), technique_(technique), found_(found) {}

    void run(int d) {
        d_ = d;
        digit_ = &links_of(grid_, d);
        holders_ = digit_->holders;
        for (std::size_t i = 0; i < digit_->links.size(); ++i)
            for (const int start_end : {0, 1}) extend(i, start_end, CellBits{});
    }

private:
    // The chain so far ends at the far end of its last link; the next link
    // starts at an end that shares a unit with it, and takes no place of the
    // links before it.
    void extend(std::size_t index, int near_end, CellBits used) {
        const CellBits& mine = digit_->places[index];
        if (used.meets(mine)) return;
        used |= mine;
        const StrongLink& link = digit_->links[index];
        chain_.push_back(&link);
        near_.push_back(&link.ends[near_end]);
        far_.push_back(&link.ends[1 - near_end]);
        if (static_cast<int>(chain_.size()) == size_) {
            add_step();
        } else {
            const std::size_t from = 2 * index + static_cast<std::size_t>(1 - near_end);
            // Each chain once: its last link comes after its first (the
            // reversed chain starts at the later one).
            const bool last = static_cast<int>(chain_.size()) + 1 == size_;
            const auto first = static_cast<std::size_t>(chain_.front() - digit_->links.data());
            for (int k = digit_->join_first[from]; k < digit_->join_first[from + 1]; ++k) {
                const int next = digit_->joins[static_cast<std::size_t>(k)];
                if (last && static_cast<std::size_t>(next / 2) <= first) continue;
                extend(static_cast<std::size_t>(next / 2), next % 2, used);
            }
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

    // The cells outside the pattern, holding the digit, that see both groups.
    CellBits seeing(const CellGroup& a, const CellGroup& b, const CellBits& pattern) const {
        CellBits losing = holders_;
        losing &= seen_by_all(a);
        losing &= seen_by_all(b);
        return losing.without(pattern);
    }

    void remove_seeing(Step& step, const CellGroup& a, const CellGroup& b, const CellBits& pattern) const {
        const CellBits losing = seeing(a, b, pattern);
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
        const CellBits pattern = pattern_units(loop);
        // What it removes decides whether the step is wanted before it is
        // built.
        CellBits losing = seeing(start, end, pattern);
        if (loop) {
            for (std::size_t i = 1; i < chain_.size(); ++i) losing |= seeing(*far_[i - 1], *near_[i], pattern);
        }
        const int difficulty = chain_difficulty(technique_, chain_);
        if (!losing.any() || !found_.wanted(difficulty, -losing.count(), 0)) return;
        Step step;
        step.technique = technique_;
        step.difficulty = difficulty;
        step.digits = bit(d_);
        const auto cells_of = [](const CellGroup& g) { return std::vector<std::int8_t>(g.begin(), g.end()); };
        for (std::size_t i = 0; i < chain_.size(); ++i) {
            for (const CellGroup* g : {near_[i], far_[i]})
                for (const int c : *g) step.cells.push_back(static_cast<std::int8_t>(c));
            step.units.push_back(chain_[i]->unit);
            if (i > 0) step.links.push_back({cells_of(*far_[i - 1]), cells_of(*near_[i]), false});
            step.links.push_back({cells_of(*near_[i]), cells_of(*far_[i]), true});
        }
        remove_seeing(step, start, end, pattern);
        if (loop) {
            for (std::size_t i = 1; i < chain_.size(); ++i) remove_seeing(step, *far_[i - 1], *near_[i], pattern);
        }
        found_.add(by_removals(std::move(step)));
    }

    const CandidateGrid& grid_;
    int d_ = 0;
    int size_;
    Technique technique_;
    const DigitLinks* digit_ = nullptr;
    CellBits holders_;  // the cells holding the digit
    RankedSteps& found_;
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
// those the one that removes most. A digit's chains read only its places.
void find_strong_links(const CandidateGrid& grid, int size, const PathChanges& since, StepSink& sink) {
    RankedSteps found(sink);
    ChainSearch search(grid, size, chain_technique(size), found);
    for (int d = 1; d <= 9; ++d)
        if (since.of_digit(d).any()) search.run(d);
    found.hand_over(sink);
}

void find_strong_links(const CandidateGrid& grid, int size, StepSink& sink) {
    find_strong_links(grid, size, PathChanges::everything(), sink);
}

}  // namespace kelno::ladder
