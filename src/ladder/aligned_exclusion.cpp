// Aligned exclusion: two or three cells each take one of their candidates;
// a choice is impossible when two of the cells that see each other take
// the same digit, or when a cell seeing them all (an excluder, holding no
// more candidates than there are cells) would be left with nothing. A
// candidate that no possible choice uses goes.
#include <algorithm>

#include "ladder/cell_bits.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

struct Base {
    int cell;
    std::vector<int> excluders;  // in reading order
    CellBits excludes;
};

// The cells with candidates that see no naked single, each with the cells
// it sees that hold two to `size` candidates.
std::vector<Base> bases(const CandidateGrid& grid, int size) {
    std::vector<Base> all;
    for (int i = 0; i < cell_count; ++i) {
        const int cell = reading_cell(i);
        if (count_of(grid.candidates(cell)) < 2) continue;
        Base base{cell, {}, {}};
        bool sees_single = false;
        for (int j = 0; j < cell_count; ++j) {
            const int other = reading_cell(j);
            if (!sees(cell, other)) continue;
            const int n = count_of(grid.candidates(other));
            sees_single = sees_single || n == 1;
            if (n >= 2 && n <= size) {
                base.excluders.push_back(other);
                base.excludes.set(other);
            }
        }
        if (!sees_single && !base.excluders.empty()) all.push_back(std::move(base));
    }
    return all;
}

class Exclusion {
public:
    Exclusion(const CandidateGrid& grid, const std::vector<int>& cells, const std::vector<int>& excluders)
        : grid_(grid), cells_(cells), excluders_(excluders), used_(cells.size(), 0), chosen_(cells.size(), 0) {}

    // Every choice of one candidate per cell, each possible one marked.
    void choose(std::size_t i = 0) {
        if (i == cells_.size()) {
            if (possible()) {
                for (std::size_t k = 0; k < cells_.size(); ++k) used_[k] = static_cast<Mask>(used_[k] | bit(chosen_[k]));
            }
            return;
        }
        for (const int d : bits_of(grid_.candidates(cells_[i]))) {
            chosen_[i] = d;
            choose(i + 1);
        }
    }

    void remove_unused(Step& step) const {
        for (std::size_t k = 0; k < cells_.size(); ++k) {
            const int cell = cells_[k];
            for (const int d : bits_of(static_cast<Mask>(grid_.candidates(cell) & ~used_[k])))
                step.eliminations.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)});
        }
    }

private:
    bool possible() const {
        Mask taken = 0;
        for (std::size_t a = 0; a < cells_.size(); ++a) {
            taken = static_cast<Mask>(taken | bit(chosen_[a]));
            for (std::size_t b = a + 1; b < cells_.size(); ++b)
                if (chosen_[a] == chosen_[b] && sees(cells_[a], cells_[b])) return false;
        }
        return std::none_of(excluders_.begin(), excluders_.end(),
                            [&](int c) { return (grid_.candidates(c) & ~taken) == 0; });
    }

    const CandidateGrid& grid_;
    const std::vector<int>& cells_;
    const std::vector<int>& excluders_;
    std::vector<Mask> used_;
    std::vector<int> chosen_;
};

bool try_cells(const CandidateGrid& grid, const std::vector<const Base*>& chosen, StepSink& sink) {
    CellBits shared = chosen.front()->excludes;
    for (const Base* b : chosen) shared &= b->excludes;
    std::vector<int> common;
    for (const int c : chosen.front()->excluders)
        if (shared.has(c)) common.push_back(c);
    if (common.size() < 2) return false;
    std::vector<int> cells;
    for (const Base* b : chosen) cells.push_back(b->cell);
    Exclusion exclusion(grid, cells, common);
    exclusion.choose();
    Step step;
    step.technique = chosen.size() == 2 ? Technique::aligned_pair_exclusion : Technique::aligned_triple_exclusion;
    step.difficulty = info(step.technique).difficulty;
    for (const int c : cells) step.cells.push_back(static_cast<std::int8_t>(c));
    for (const int c : common) step.cells.push_back(static_cast<std::int8_t>(c));
    exclusion.remove_unused(step);
    for (const CellDigit& e : step.eliminations) step.digits = static_cast<Mask>(step.digits | bit(e.digit));
    return !step.eliminations.empty() && sink.add(std::move(step));
}

}  // namespace

// Pairs in the referee's order, the second cell outer; a third cell comes
// from the cells the pair's excluders are.
void find_aligned_exclusion(const CandidateGrid& grid, int size, StepSink& sink) {
    const std::vector<Base> all = bases(grid, size);
    std::array<int, cell_count> base_of;
    base_of.fill(-1);
    for (std::size_t i = 0; i < all.size(); ++i) base_of[all[i].cell] = static_cast<int>(i);
    for (std::size_t second = 1; second < all.size(); ++second) {
        for (std::size_t first = 0; first < second; ++first) {
            const Base& a = all[first];
            const Base& b = all[second];
            if (size == 2) {
                if (try_cells(grid, {&a, &b}, sink)) return;
                continue;
            }
            std::vector<int> twins;
            std::array<bool, cell_count> twin{};
            for (const auto* list : {&a.excluders, &b.excluders}) {
                for (const int c : *list) {
                    if (c == a.cell || c == b.cell || base_of[c] < 0 || twin[c]) continue;
                    twin[c] = true;
                    twins.push_back(c);
                }
            }
            for (const int c : twins)
                if (try_cells(grid, {&a, &b, &all[static_cast<std::size_t>(base_of[c])]}, sink)) return;
        }
    }
}

}  // namespace kelno::ladder
