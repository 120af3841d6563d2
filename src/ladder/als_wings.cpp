// The longer wings: an almost locked set of k cells that all see each other
// and hold k + 1 digits between them, and a bivalue pincer holding two of
// those digits. A digit x of the pincer is restricted when every cell of the
// set holding it sees the pincer, so that not both hold it. Should the
// pincer be x, the set keeps the other k digits, z among them: z is in the
// pincer or the set, and cells seeing every holder of z lose it. With both
// digits restricted (a double link) the set keeps its other digits too, and
// each digit loses the cells that see all its holders.
#include <algorithm>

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
    WingSearch(const CandidateGrid& grid, int cells, std::vector<Step>& found)
        : grid_(grid), cells_(cells), digits_(cells + 1), found_(found) {}

    void run() {
        for (int i = 0; i < cell_count; ++i) {
            const int n = count_of(grid_.candidates(reading_cell(i)));
            if (n >= 2 && n <= digits_) eligible_.push_back(reading_cell(i));
        }
        std::array<bool, cell_count> anywhere;
        anywhere.fill(true);
        choose(0, 0, 0, anywhere);
    }

private:
    // The set's cells in reading order, each seeing every one before it
    // (`seen`: the cells that see them all).
    void choose(std::size_t from, Mask digits, int largest, const std::array<bool, cell_count>& seen) {
        if (static_cast<int>(set_.size()) == cells_) {
            if (count_of(digits) == digits_) try_pincers(digits, largest);
            return;
        }
        for (std::size_t i = from; i < eligible_.size(); ++i) {
            const int cell = eligible_[i];
            if (!seen[cell]) continue;
            const Mask m = grid_.candidates(cell);
            const Mask all = static_cast<Mask>(digits | m);
            if (count_of(all) > digits_) continue;
            std::array<bool, cell_count> seen_too{};
            for (const int peer : peers[cell]) seen_too[peer] = seen[peer];
            set_.push_back(cell);
            choose(i + 1, all, std::max(largest, count_of(m)), seen_too);
            set_.pop_back();
        }
    }

    std::vector<int> holders_of(int d) const {
        std::vector<int> holders;
        for (const int c : set_)
            if (grid_.has(c, d)) holders.push_back(c);
        return holders;
    }

    bool restricted(int d, int pincer) const {
        const std::vector<int> holders = holders_of(d);
        return std::all_of(holders.begin(), holders.end(), [pincer](int c) { return sees(pincer, c); });
    }

    bool in_pattern(int cell, int pincer) const {
        return cell == pincer || std::find(set_.begin(), set_.end(), cell) != set_.end();
    }

    // Cells that see every holder of d in the set (and the pincer, when it
    // takes part) lose d.
    void remove_seeing(Step& step, int d, int pincer, bool with_pincer) const {
        std::vector<int> holders = holders_of(d);
        if (with_pincer) holders.push_back(pincer);
        for (int i = 0; i < cell_count; ++i) {
            const int cell = reading_cell(i);
            if (!grid_.has(cell, d) || in_pattern(cell, pincer)) continue;
            if (std::all_of(holders.begin(), holders.end(), [cell](int c) { return sees(cell, c); }))
                step.eliminations.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)});
        }
    }

    void try_pincers(Mask digits, int largest) {
        for (int i = 0; i < cell_count; ++i) {
            const int pincer = reading_cell(i);
            const Mask m = grid_.candidates(pincer);
            if (count_of(m) != 2 || (m & digits) != m) continue;
            if (std::find(set_.begin(), set_.end(), pincer) != set_.end()) continue;
            if (!std::any_of(set_.begin(), set_.end(), [pincer](int c) { return sees(pincer, c); })) continue;
            const int x = lowest_bit(m);
            const int z = lowest_bit(static_cast<Mask>(m & (m - 1)));
            const bool x_restricted = restricted(x, pincer);
            const bool z_restricted = restricted(z, pincer);
            if (!x_restricted && !z_restricted) continue;
            Step step;
            step.technique = wing_technique(cells_);
            step.difficulty = wing_difficulty(step.technique, cells_, largest);
            step.digits = digits;
            for (const int c : set_) step.cells.push_back(static_cast<std::int8_t>(c));
            step.cells.push_back(static_cast<std::int8_t>(pincer));
            if (x_restricted && z_restricted) {
                for (const int d : bits_of(static_cast<Mask>(digits & ~m))) remove_seeing(step, d, pincer, false);
                remove_seeing(step, x, pincer, true);
                remove_seeing(step, z, pincer, true);
            } else {
                remove_seeing(step, x_restricted ? z : x, pincer, true);
            }
            if (!step.eliminations.empty()) found_.push_back(std::move(step));
        }
    }

    const CandidateGrid& grid_;
    int cells_;
    int digits_;
    std::vector<Step>& found_;
    std::vector<int> eligible_;  // cells of two to k + 1 candidates, in reading order
    std::vector<int> set_;
};

}  // namespace

void find_als_wings(const CandidateGrid& grid, int cells, StepSink& sink) {
    std::vector<Step> found;
    WingSearch(grid, cells, found).run();
    std::vector<RankedStep> ranked;
    for (Step& step : found) ranked.push_back(by_removals(std::move(step)));
    hand_over(ranked, sink);
}

}  // namespace kelno::ladder
