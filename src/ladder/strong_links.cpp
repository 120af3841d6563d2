// Chains of strong links of one digit: one end of each link holds the
// digit; consecutive links are joined where an end of one and an end of
// the next lie in one unit, so at most one of those two holds it. Then one
// of the chain's outer ends holds the digit, and a cell that sees every
// cell of both cannot. Two links are the skyscraper, the 2-string kite and
// the turbot fish, with grouped links the empty rectangle among them.
#include <algorithm>
#include <bit>
#include <optional>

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

// A set of link ends, end 2i + e for end e of link i: at most 36 links (a
// unit gives two at most) keep them under 128.
class EndSet {
public:
    void set(std::size_t end) { words_[end / 64] |= std::uint64_t{1} << (end % 64); }
    EndSet& operator|=(const EndSet& o) {
        words_[0] |= o.words_[0];
        words_[1] |= o.words_[1];
        return *this;
    }
    EndSet& operator&=(const EndSet& o) {
        words_[0] &= o.words_[0];
        words_[1] &= o.words_[1];
        return *this;
    }
    // The other end of each member's link.
    EndSet others() const {
        constexpr std::uint64_t evens = 0x5555555555555555ULL;
        EndSet r;
        for (const std::size_t w : {0u, 1u}) r.words_[w] = ((words_[w] & evens) << 1) | ((words_[w] >> 1) & evens);
        return r;
    }
    // The ends from `first` on.
    static EndSet from(std::size_t first) {
        EndSet r;
        r.words_[0] = first >= 64 ? 0 : ~std::uint64_t{0} << first;
        r.words_[1] = first >= 128 ? 0 : first <= 64 ? ~std::uint64_t{0} : ~std::uint64_t{0} << (first - 64);
        return r;
    }
    // visit(end) for each member, ascending.
    template <class Visit>
    void for_each(Visit visit) const {
        for (const std::size_t w : {0u, 1u})
            for (std::uint64_t bits = words_[w]; bits != 0; bits &= bits - 1)
                visit(static_cast<int>(64 * w) + std::countr_zero(bits));
    }

private:
    std::array<std::uint64_t, 2> words_{};
};

// A digit's links and how they join: a function of the digit's places
// alone, kept per digit on each thread from one search to the next and made
// again only when those places change, so that the three sizes, and the
// steps of a path that leave the digit alone, share them. So is the step
// of each size a sink that takes the first would take of the digit.
struct DigitLinks {
    bool made = false;
    CellBits holders;  // the cells holding the digit
    std::vector<StrongLink> links;
    std::vector<CellBits> places;  // each link's places as cells
    // For each end, the holders seeing all of it.
    std::vector<CellBits> seen;
    // For each end, the ends that share a unit with it.
    std::vector<EndSet> joins;
    // For each cell, the ends it sees all of from outside their link's
    // unit: those from which an open chain ending there may take the
    // digit from the cell.
    std::array<EndSet, cell_count> seen_from{};
    // By size less two: whether it was searched, and the step found.
    std::array<bool, 3> searched{};
    std::array<std::optional<RankedStep>, 3> first{};
};

DigitLinks& links_of(const CandidateGrid& grid, int d) {
    thread_local std::array<DigitLinks, 10> kept;
    DigitLinks& k = kept[static_cast<std::size_t>(d)];
    const CellBits holders = digit_cells(grid, d);
    if (k.made && k.holders == holders) return k;
    k.made = true;
    k.holders = holders;
    k.searched.fill(false);
    k.links = strong_links_of(grid, d);
    k.places.clear();
    k.seen.clear();
    k.seen_from.fill(EndSet{});
    for (const StrongLink& link : k.links) {
        k.places.push_back(place_cells(link));
        for (const CellGroup& end : link.ends) {
            CellBits seen = seen_by_all(end);
            seen &= holders;
            const CellBits outside = seen.without(unit_bits[link.unit]);
            for (int c = outside.next(0); c >= 0; c = outside.next(c + 1))
                k.seen_from[static_cast<std::size_t>(c)].set(k.seen.size());
            k.seen.push_back(seen);
        }
    }
    std::array<EndSet, unit_count> ends_in_unit{};
    for (std::size_t end = 0; end < 2 * k.links.size(); ++end)
        for (const std::int8_t unit : k.links[end / 2].ends[end % 2].units)
            if (unit >= 0) ends_in_unit[static_cast<std::size_t>(unit)].set(end);
    k.joins.assign(2 * k.links.size(), EndSet{});
    for (std::size_t end = 0; end < 2 * k.links.size(); ++end)
        for (const std::int8_t unit : k.links[end / 2].ends[end % 2].units)
            if (unit >= 0) k.joins[end] |= ends_in_unit[static_cast<std::size_t>(unit)];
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
            for (const int start_end : {0, 1}) {
                start_ = 2 * i + static_cast<std::size_t>(start_end);
                extend(i, start_end, CellBits{}, digit_->seen[start_]);
            }
    }

private:
    // The chain so far ends at the far end of its last link; the next link
    // starts at an end that shares a unit with it, and takes no place of the
    // links before it. `open`: the holders that see the chain's start,
    // outside its links' units.
    void extend(std::size_t index, int near_end, CellBits used, CellBits open) {
        used |= digit_->places[index];
        const StrongLink& link = digit_->links[index];
        open = open.without(unit_bits[link.unit]);
        chain_.push_back(&link);
        near_.push_back(&link.ends[near_end]);
        far_.push_back(&link.ends[1 - near_end]);
        if (static_cast<int>(chain_.size()) == size_) {
            add_step();
        } else {
            EndSet next = digit_->joins[2 * index + static_cast<std::size_t>(1 - near_end)];
            if (static_cast<int>(chain_.size()) + 1 == size_) next &= last_links(open);
            next.for_each([&](int n) {
                const auto i = static_cast<std::size_t>(n / 2);
                if (!used.meets(digit_->places[i])) extend(i, n % 2, used, open);
            });
        }
        chain_.pop_back();
        near_.pop_back();
        far_.pop_back();
    }

    // The near ends of the links that may end the chain: each chain once,
    // its last link after its first (the reversed chain starts at the later
    // one), and only where the chain can remove something: a loop, its
    // far end sharing a unit with the start, may; an open chain only from
    // the holders that see its start (`open`) and its far end, outside the
    // last link's unit.
    EndSet last_links(const CellBits& open) const {
        EndSet far = digit_->joins[start_];
        for (int c = open.next(0); c >= 0; c = open.next(c + 1)) far |= digit_->seen_from[static_cast<std::size_t>(c)];
        EndSet near = far.others();
        near &= EndSet::from(start_ / 2 * 2 + 2);
        return near;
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
    std::size_t start_ = 0;  // the chain's first end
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

// The step of the size that a sink taking the first would take of one
// digit, searched once while the digit's places stay the same.
const std::optional<RankedStep>& first_of_digit(const CandidateGrid& grid, int d, int size) {
    DigitLinks& k = links_of(grid, d);
    const auto at = static_cast<std::size_t>(size - 2);
    if (!k.searched[at]) {
        const StepSink first_only;
        RankedSteps found(first_only);
        ChainSearch(grid, size, chain_technique(size), found).run(d);
        k.first[at].reset();
        if (!found.kept().empty()) k.first[at] = found.kept().front();
        k.searched[at] = true;
    }
    return k.first[at];
}

}  // namespace

// Every chain of the size is found first: the easiest comes first, and of
// those the one that removes most. A digit's chains read only its places.
// A sink that takes the first takes the first of the digits' own firsts,
// so each digit's is kept apart.
void find_strong_links(const CandidateGrid& grid, int size, const PathChanges& since, StepSink& sink) {
    RankedSteps found(sink);
    if (sink.first_only()) {
        for (int d = 1; d <= 9; ++d)
            if (since.of_digit(d).any())
                if (const std::optional<RankedStep>& first = first_of_digit(grid, d, size)) found.add(*first);
    } else {
        ChainSearch search(grid, size, chain_technique(size), found);
        for (int d = 1; d <= 9; ++d)
            if (since.of_digit(d).any()) search.run(d);
    }
    found.hand_over(sink);
}

void find_strong_links(const CandidateGrid& grid, int size, StepSink& sink) {
    find_strong_links(grid, size, PathChanges::everything(), sink);
}

}  // namespace kelno::ladder
