// The longer wings: an almost locked set of k cells that all see each other
// and hold k + 1 digits between them, and a bivalue pincer holding two of
// those digits. A digit x of the pincer is restricted when every cell of the
// set holding it sees the pincer, so that not both hold it. Should the
// pincer be x, the set keeps the other k digits, z among them: z is in the
// pincer or the set, and cells seeing every holder of z lose it. With both
// digits restricted (a double link) the set keeps its other digits too, and
// each digit loses the cells that see all its holders.
#include <algorithm>
#include <utility>

#include "ladder/cell_bits.h"
#include "ladder/ranked_steps.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

// WXYZ- and VWXYZ-Wings rate their ends lower: a largest cell of middle
// size is the hardest to see. The longer ones have a fixed rating.
int wing_difficulty(Technique technique, int cells, int largest) {
    const int base = info(technique).difficulty;
    if (cells >= 5) return base;
    const int digits = cells + 1;
    const int middle = (digits + 2) / 2;
    return base + (digits - middle) - std::abs(middle - largest);
}

constexpr Technique wing_technique(int cells) {
    switch (cells) {
    case 3: return Technique::wxyz_wing;
    case 4: return Technique::vwxyz_wing;
    case 5: return Technique::uvwxyz_wing;
    default: return Technique::tuvwxyz_wing;
    }
}

class WingSearch {
public:
    WingSearch(const CandidateGrid& grid, int cells, const CellBits& changed, RankedSteps& found)
        : grid_(grid), cells_(cells), digits_(cells + 1), changed_(changed), found_(found) {}

    void run() {
        std::array<int, cell_count> index_of;
        index_of.fill(-1);
        for (int i = 0; i < cell_count; ++i) {
            const int cell = reading_cell(i);
            const int n = count_of(grid_.candidates(cell));
            if (n >= 2 && n <= digits_) {
                index_of[cell] = static_cast<int>(eligible_.size());
                eligible_.push_back(cell);
            }
            if (n == 2) bivalue_.push_back(cell);
            if (n == 2 && changed_.has(cell)) changed_bivalue_.push_back(cell);
            for (const int d : bits_of(grid_.candidates(cell))) holding_[static_cast<std::size_t>(d)].set(cell);
        }
        // The eligible cells by their index in eligible_, and each one's
        // eligible peers.
        sees_.resize(eligible_.size());
        for (std::size_t i = 0; i < eligible_.size(); ++i) {
            for (const int peer : peers[eligible_[i]])
                if (index_of[peer] >= 0) sees_[i].set(index_of[peer]);
        }
        // A wing whose set and pincer kept their candidates is passed by:
        // its set holds a changed cell or one that a changed pincer sees.
        CellBits pincers_seen;
        for (const int pincer : changed_bivalue_) pincers_seen |= peer_bits[pincer];
        for (std::size_t i = 0; i < eligible_.size(); ++i)
            if (changed_.has(eligible_[i]) || pincers_seen.has(eligible_[i])) touching_.set(static_cast<int>(i));
        choose(0, 0, 0, near_touching());
    }

private:
    // The set's cells in reading order, each seeing every one before it
    // (`seen`: the eligible cells, by index, that see them all).
    void choose(int from, Mask digits, int largest, const CellBits& seen) {
        if (static_cast<int>(set_.size()) == cells_) {
            if (count_of(digits) == digits_) try_pincers(digits, largest);
            return;
        }
        if (touching_in_set_ == 0) {
            CellBits touching_seen = seen;
            touching_seen &= touching_;
            if (touching_seen.next(from) < 0) return;
        }
        for (int i = seen.next(from); i >= 0; i = seen.next(i + 1)) {
            const int cell = eligible_[static_cast<std::size_t>(i)];
            const Mask m = grid_.candidates(cell);
            const Mask all = static_cast<Mask>(digits | m);
            if (count_of(all) > digits_) continue;
            CellBits seen_too = seen;
            seen_too &= sees_[static_cast<std::size_t>(i)];
            const int changed = changed_.has(cell) ? 1 : 0;
            const int touching = touching_.has(i) ? 1 : 0;
            set_.push_back(cell);
            set_bits_.set(cell);
            changed_in_set_ += changed;
            touching_in_set_ += touching;
            choose(i + 1, all, std::max(largest, count_of(m)), seen_too);
            changed_in_set_ -= changed;
            touching_in_set_ -= touching;
            set_.pop_back();
            set_bits_ = set_bits_.without(single(cell));
        }
    }

    // A set that holds a touching cell lies in one and the cells seeing it.
    CellBits near_touching() const {
        CellBits near;
        for (int i = touching_.next(0); i >= 0; i = touching_.next(i + 1)) {
            near.set(i);
            near |= sees_[static_cast<std::size_t>(i)];
        }
        return near;
    }

    static CellBits single(int cell) {
        CellBits bits;
        bits.set(cell);
        return bits;
    }

    CellBits holders_of(int d) const {
        CellBits holders = set_bits_;
        holders &= holding_[static_cast<std::size_t>(d)];
        return holders;
    }

    bool restricted(int d, int pincer) const {
        return !holders_of(d).without(peer_bits[pincer]).any();
    }

    // Cells outside the pattern that see every holder of d in the set (and
    // the pincer, when it takes part) lose d.
    CellBits seeing(int d, int pincer, bool with_pincer) const {
        CellBits losing = holding_[static_cast<std::size_t>(d)];
        for (const int c : set_)
            if (grid_.has(c, d)) losing &= peer_bits[c];
        if (with_pincer) losing &= peer_bits[pincer];
        CellBits pattern = set_bits_;
        pattern.set(pincer);
        return losing.without(pattern);
    }

    // The removals of each digit in turn, each in reading order.
    static void remove(Step& step, int d, const CellBits& losing) {
        for (int i = 0; i < cell_count; ++i)
            if (losing.has(reading_cell(i)))
                step.eliminations.push_back({static_cast<std::int8_t>(reading_cell(i)), static_cast<std::int8_t>(d)});
    }

    void try_pincers(Mask digits, int largest) {
        for (const int pincer : changed_in_set_ > 0 ? bivalue_ : changed_bivalue_) {
            const Mask m = grid_.candidates(pincer);
            if ((m & digits) != m || set_bits_.has(pincer) || !set_bits_.meets(peer_bits[pincer])) continue;
            const int x = lowest_bit(m);
            const int z = lowest_bit(static_cast<Mask>(m & (m - 1)));
            const bool x_restricted = restricted(x, pincer);
            const bool z_restricted = restricted(z, pincer);
            if (!x_restricted && !z_restricted) continue;
            // Each digit's removals, in the order the step lists them.
            std::array<std::pair<int, CellBits>, 10> removals{};
            std::size_t count = 0;
            if (x_restricted && z_restricted) {
                for (const int d : bits_of(static_cast<Mask>(digits & ~m))) removals[count++] = {d, seeing(d, pincer, false)};
                removals[count++] = {x, seeing(x, pincer, true)};
                removals[count++] = {z, seeing(z, pincer, true)};
            } else {
                const int d = x_restricted ? z : x;
                removals[count++] = {d, seeing(d, pincer, true)};
            }
            int removed = 0;
            for (std::size_t k = 0; k < count; ++k) removed += removals[k].second.count();
            const Technique technique = wing_technique(cells_);
            const int difficulty = wing_difficulty(technique, cells_, largest);
            if (removed == 0 || !found_.wanted(difficulty, -removed, 0)) continue;
            Step step;
            step.technique = technique;
            step.difficulty = difficulty;
            step.digits = digits;
            for (const int c : set_) step.cells.push_back(static_cast<std::int8_t>(c));
            step.cells.push_back(static_cast<std::int8_t>(pincer));
            for (std::size_t k = 0; k < count; ++k) remove(step, removals[k].first, removals[k].second);
            found_.add(by_removals(std::move(step)));
        }
    }

    const CandidateGrid& grid_;
    int cells_;
    int digits_;
    const CellBits& changed_;
    RankedSteps& found_;
    std::vector<int> eligible_;  // cells of two to k + 1 candidates, in reading order
    std::vector<int> bivalue_;   // the pincers that may be, in reading order
    std::vector<CellBits> sees_;
    std::array<CellBits, 10> holding_{};
    std::vector<int> set_;
    CellBits set_bits_;
    // The pincers that changed since the search last found nothing, and how
    // many changed cells the set holds; the eligible cells, by index, that
    // changed or see a changed pincer, and how many the set holds.
    std::vector<int> changed_bivalue_;
    int changed_in_set_ = 0;
    CellBits touching_;
    int touching_in_set_ = 0;
};

}  // namespace

void find_als_wings(const CandidateGrid& grid, int cells, const PathChanges& since, StepSink& sink) {
    RankedSteps found(sink);
    WingSearch(grid, cells, since.cells(), found).run();
    found.hand_over(sink);
}

void find_als_wings(const CandidateGrid& grid, int cells, StepSink& sink) {
    find_als_wings(grid, cells, PathChanges::everything(), sink);
}

}  // namespace kelno::ladder
