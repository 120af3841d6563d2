// Aligned exclusion: two or three cells each take one of their candidates;
// a choice is impossible when two of the cells that see each other take
// the same digit, or when a cell seeing them all (an excluder, holding no
// more candidates than there are cells) would be left with nothing. A
// candidate that no possible choice uses goes.
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "ladder/cell_bits.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

struct Base {
    int cell;
    // In reading order: at most the cell's 20 peers.
    std::array<int, 20> excluder_cells;
    std::size_t excluder_count;
    CellBits excludes;

    std::span<const int> excluders() const { return {excluder_cells.data(), excluder_count}; }
};

// Each cell's peers in reading order.
inline constexpr std::array<std::array<std::int8_t, 20>, cell_count> peers_in_reading_order = [] {
    std::array<std::array<std::int8_t, 20>, cell_count> all{};
    for (int c = 0; c < cell_count; ++c) {
        int n = 0;
        for (int j = 0; j < cell_count; ++j)
            if (sees(c, reading_cell(j))) all[c][n++] = static_cast<std::int8_t>(reading_cell(j));
    }
    return all;
}();

// The cells with candidates that see no naked single, each with the cells
// it sees that hold two to `size` candidates.
std::vector<Base> bases(const CandidateGrid& grid, int size) {
    std::vector<Base> all;
    for (int i = 0; i < cell_count; ++i) {
        const int cell = reading_cell(i);
        if (count_of(grid.candidates(cell)) < 2) continue;
        Base base{cell, {}, 0, {}};
        bool sees_single = false;
        for (const int other : peers_in_reading_order[cell]) {
            const int n = count_of(grid.candidates(other));
            sees_single = sees_single || n == 1;
            if (n >= 2 && n <= size) {
                base.excluder_cells[base.excluder_count++] = other;
                base.excludes.set(other);
            }
        }
        if (!sees_single && base.excluder_count > 0) all.push_back(base);
    }
    return all;
}

// At most three cells, and the excluders they share, at most the 20 peers
// of one of them.
using Cells = std::span<const int>;

class Exclusion {
public:
    Exclusion(const CandidateGrid& grid, Cells cells, Cells excluders)
        : grid_(grid), cells_(cells), excluders_(excluders) {}

    // Every choice of one candidate per cell, each possible one marked;
    // it stops once every candidate is marked, as then none goes.
    void choose() {
        for (std::size_t k = 0; k < cells_.size(); ++k) {
            candidates_[k] = grid_.candidates(cells_[k]);
            for (std::size_t j = 0; j < k; ++j) sees_[k][j] = sees(cells_[k], cells_[j]);
        }
        for (std::size_t e = 0; e < excluders_.size(); ++e) excluder_masks_[e] = grid_.candidates(excluders_[e]);
        choose_from(0, 0);
    }

    bool removes() const {
        for (std::size_t k = 0; k < cells_.size(); ++k)
            if ((grid_.candidates(cells_[k]) & ~used_[k]) != 0) return true;
        return false;
    }

    void remove_unused(Step& step) const {
        for (std::size_t k = 0; k < cells_.size(); ++k) {
            const int cell = cells_[k];
            for (const int d : bits_of(static_cast<Mask>(grid_.candidates(cell) & ~used_[k])))
                step.eliminations.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)});
        }
    }

private:
    // True when every candidate is marked.
    bool choose_from(std::size_t i, Mask taken) {
        if (i == cells_.size()) {
            if (!possible(taken)) return false;
            bool all = true;
            for (std::size_t k = 0; k < cells_.size(); ++k) {
                used_[k] = static_cast<Mask>(used_[k] | bit(chosen_[k]));
                all = all && used_[k] == candidates_[k];
            }
            return all;
        }
        for (const int d : bits_of(candidates_[i])) {
            bool clash = false;
            for (std::size_t j = 0; j < i; ++j) clash = clash || (chosen_[j] == d && sees_[i][j]);
            if (clash) continue;
            chosen_[i] = d;
            if (choose_from(i + 1, static_cast<Mask>(taken | bit(d)))) return true;
        }
        return false;
    }

    // No excluder is left without a candidate.
    bool possible(Mask taken) const {
        for (std::size_t e = 0; e < excluders_.size(); ++e)
            if ((excluder_masks_[e] & ~taken) == 0) return false;
        return true;
    }

    const CandidateGrid& grid_;
    Cells cells_;
    Cells excluders_;
    std::array<Mask, 3> used_{};
    std::array<int, 3> chosen_{};
    std::array<Mask, 3> candidates_{};
    std::array<std::array<bool, 3>, 3> sees_{};
    std::array<Mask, 20> excluder_masks_{};
};

bool try_cells(const CandidateGrid& grid, std::initializer_list<const Base*> chosen, StepSink& sink) {
    CellBits shared = (*chosen.begin())->excludes;
    for (const Base* b : chosen) shared &= b->excludes;
    std::array<int, 20> common_cells{};
    std::size_t common_count = 0;
    for (const int c : (*chosen.begin())->excluders())
        if (shared.has(c)) common_cells[common_count++] = c;
    if (common_count < 2) return false;
    const Cells common(common_cells.data(), common_count);
    std::array<int, 3> cell_list{};
    std::size_t size = 0;
    for (const Base* b : chosen) cell_list[size++] = b->cell;
    const Cells cells(cell_list.data(), size);
    Exclusion exclusion(grid, cells, common);
    exclusion.choose();
    if (!exclusion.removes()) return false;
    Step step;
    step.technique = cells.size() == 2 ? Technique::aligned_pair_exclusion : Technique::aligned_triple_exclusion;
    step.difficulty = info(step.technique).difficulty;
    for (const int c : cells) step.cells.push_back(static_cast<std::int8_t>(c));
    for (const int c : common) step.cells.push_back(static_cast<std::int8_t>(c));
    exclusion.remove_unused(step);
    for (const CellDigit& e : step.eliminations) step.digits = static_cast<Mask>(step.digits | bit(e.digit));
    return sink.add(std::move(step));
}

}  // namespace

// Pairs in the referee's order, the second cell outer; a third cell comes
// from the cells the pair's excluders are.
void find_aligned_exclusion(const CandidateGrid& grid, int size, StepSink& sink) {
    const std::vector<Base> all = bases(grid, size);
    std::array<int, cell_count> base_of;
    base_of.fill(-1);
    for (std::size_t i = 0; i < all.size(); ++i) base_of[all[i].cell] = static_cast<int>(i);
    // Each triple comes up once for each of its pairs; for a sink that
    // takes the first step, one met before gave none.
    const std::size_t n = all.size();
    std::vector<bool> tried(size == 3 && sink.first_only() ? n * n * n : 0);
    const auto first_time = [&](std::size_t x, std::size_t y, std::size_t z) {
        if (tried.empty()) return true;
        if (x > y) std::swap(x, y);
        if (y > z) std::swap(y, z);
        if (x > y) std::swap(x, y);
        const std::size_t index = (x * n + y) * n + z;
        if (tried[index]) return false;
        tried[index] = true;
        return true;
    };
    for (std::size_t second = 1; second < all.size(); ++second) {
        for (std::size_t first = 0; first < second; ++first) {
            const Base& a = all[first];
            const Base& b = all[second];
            // A triple's excluders are among its pair's.
            CellBits pair_excluders = a.excludes;
            pair_excluders &= b.excludes;
            if (!pair_excluders.several()) continue;
            if (size == 2) {
                if (try_cells(grid, {&a, &b}, sink)) return;
                continue;
            }
            std::array<int, 40> twins{};
            std::size_t twin_count = 0;
            std::array<bool, cell_count> twin{};
            for (const Base* base : {&a, &b}) {
                for (const int c : base->excluders()) {
                    if (c == a.cell || c == b.cell || base_of[c] < 0 || twin[c]) continue;
                    twin[c] = true;
                    twins[twin_count++] = c;
                }
            }
            for (std::size_t t = 0; t < twin_count; ++t) {
                const auto third = static_cast<std::size_t>(base_of[twins[t]]);
                CellBits shared = pair_excluders;
                shared &= all[third].excludes;
                if (!shared.several()) continue;
                if (first_time(first, second, third) && try_cells(grid, {&a, &b, &all[third]}, sink)) return;
            }
        }
    }
}

}  // namespace kelno::ladder
