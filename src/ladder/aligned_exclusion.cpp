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

// The cells with candidates that see no naked single, each with the cells
// it sees that hold two to `size` candidates.
std::vector<Base> bases(const CandidateGrid& grid, int size) {
    CellBits singles;
    CellBits small;  // the cells an excluder may be
    for (int cell = 0; cell < cell_count; ++cell) {
        const int n = count_of(grid.candidates(cell));
        if (n == 1) singles.set(cell);
        if (n >= 2 && n <= size) small.set(cell);
    }
    std::vector<Base> all;
    for (int i = 0; i < cell_count; ++i) {
        const int cell = reading_cell(i);
        if (count_of(grid.candidates(cell)) < 2 || peer_bits[cell].meets(singles)) continue;
        Base base{cell, {}, 0, peer_bits[cell]};
        base.excludes &= small;
        if (!base.excludes.any()) continue;
        for (const int other : peers_in_reading_order[cell])
            if (small.has(other)) base.excluder_cells[base.excluder_count++] = other;
        all.push_back(base);
    }
    return all;
}

// At most three cells, and the excluders they share, at most the 20 peers
// of one of them.
using Cells = std::span<const int>;

// Which candidates of two or three cells some possible choice uses. An
// excluder of two candidates rules out a pair of digits in any two of the
// cells, one of three a triple of them; for each choice of the first cells
// the digits the last may take are one mask.
class Exclusion {
public:
    Exclusion(const CandidateGrid& grid, Cells cells, const CellBits& excluders) : size_(cells.size()) {
        for (std::size_t k = 0; k < size_; ++k) {
            candidates_[k] = grid.candidates(cells[k]);
            for (std::size_t j = 0; j < k; ++j) sees_[k][j] = sees(cells[k], cells[j]);
        }
        for (int e = excluders.next(0); e >= 0; e = excluders.next(e + 1)) {
            const Mask m = grid.candidates(e);
            if (count_of(m) == 2) {
                for (const int d : bits_of(m)) partners_[static_cast<std::size_t>(d)] |= static_cast<Mask>(m & ~bit(d));
            } else {
                triples_[triple_count_++] = m;
            }
        }
    }

    // The candidates of each cell that a possible choice uses.
    std::array<Mask, 3> used() const {
        std::array<Mask, 3> used{};
        const std::size_t last = size_ - 1;
        // Once every candidate is used, none is left to find.
        const auto all_used = [&](std::size_t from) {
            for (std::size_t k = from; k < size_; ++k)
                if (used[k] != candidates_[k]) return false;
            return true;
        };
        for (const int d : bits_of(candidates_[0])) {
            if (size_ == 2) {
                const Mask last_digits = allowed(last, d, 0);
                if (last_digits != 0) used[0] = static_cast<Mask>(used[0] | bit(d));
                used[1] = static_cast<Mask>(used[1] | last_digits);
            } else {
                Mask middle = candidates_[1] & ~partners_[static_cast<std::size_t>(d)];
                if (sees_[1][0]) middle = static_cast<Mask>(middle & ~bit(d));
                for (const int e : bits_of(middle)) {
                    const Mask last_digits = allowed(last, d, e);
                    if (last_digits == 0) continue;
                    used[0] = static_cast<Mask>(used[0] | bit(d));
                    used[1] = static_cast<Mask>(used[1] | bit(e));
                    used[2] = static_cast<Mask>(used[2] | last_digits);
                    if (all_used(1)) break;
                }
            }
            if (all_used(0)) break;
        }
        return used;
    }

private:
    // The digits the last cell may take after d (and e, for three cells)
    // in the cells before it.
    Mask allowed(std::size_t last, int d, int e) const {
        Mask m = static_cast<Mask>(candidates_[last] & ~partners_[static_cast<std::size_t>(d)]);
        if (sees_[last][0]) m = static_cast<Mask>(m & ~bit(d));
        if (last == 2) {
            m = static_cast<Mask>(m & ~partners_[static_cast<std::size_t>(e)]);
            if (sees_[2][1]) m = static_cast<Mask>(m & ~bit(e));
            const Mask both = static_cast<Mask>(bit(d) | bit(e));
            for (std::size_t t = 0; t < triple_count_; ++t)
                if ((triples_[t] & both) == both && d != e) m = static_cast<Mask>(m & ~(triples_[t] & ~both));
        }
        return m;
    }

    std::size_t size_;
    std::array<Mask, 3> candidates_{};
    std::array<std::array<bool, 3>, 3> sees_{};
    // For each digit, the digits an excluder of two pairs it with.
    std::array<Mask, 10> partners_{};
    std::array<Mask, 20> triples_{};
    std::size_t triple_count_ = 0;
};

// The cells' shared excluders are `shared`, two or more.
bool try_cells(const CandidateGrid& grid, std::initializer_list<const Base*> chosen, const CellBits& shared,
               StepSink& sink) {
    std::array<int, 3> cell_list{};
    std::size_t size = 0;
    for (const Base* b : chosen) cell_list[size++] = b->cell;
    const Cells cells(cell_list.data(), size);
    const std::array<Mask, 3> used = Exclusion(grid, cells, shared).used();
    bool removes = false;
    for (std::size_t k = 0; k < size; ++k) removes = removes || (grid.candidates(cells[k]) & ~used[k]) != 0;
    if (!removes) return false;
    std::array<int, 20> common_cells{};
    std::size_t common_count = 0;
    for (const int c : (*chosen.begin())->excluders())
        if (shared.has(c)) common_cells[common_count++] = c;
    const Cells common(common_cells.data(), common_count);
    Step step;
    step.technique = cells.size() == 2 ? Technique::aligned_pair_exclusion : Technique::aligned_triple_exclusion;
    step.difficulty = info(step.technique).difficulty;
    for (const int c : cells) step.cells.push_back(static_cast<std::int8_t>(c));
    for (const int c : common) step.cells.push_back(static_cast<std::int8_t>(c));
    for (std::size_t k = 0; k < size; ++k)
        for (const int d : bits_of(static_cast<Mask>(grid.candidates(cells[k]) & ~used[k])))
            step.eliminations.push_back({static_cast<std::int8_t>(cells[k]), static_cast<std::int8_t>(d)});
    for (const CellDigit& e : step.eliminations) step.digits = static_cast<Mask>(step.digits | bit(e.digit));
    return sink.add(std::move(step));
}

// The cells that see two cells of a set or more.
CellBits seeing_two(const CellBits& cells) {
    CellBits once;
    CellBits twice;
    for (int c = cells.next(0); c >= 0; c = cells.next(c + 1)) {
        CellBits again = once;
        again &= peer_bits[c];
        twice |= again;
        once |= peer_bits[c];
    }
    return twice;
}

// Whether a triple of bases, by index, is met for the first time at the
// pair (first, second): the pairs come second outer, first inner, and a
// pair meets a third cell among its cells' excluders.
bool first_met(const std::vector<Base>& all, std::size_t first, std::size_t second, std::size_t third) {
    const auto met = [&](std::size_t x, std::size_t y, std::size_t other) {
        return all[x].excludes.has(all[other].cell) || all[y].excludes.has(all[other].cell);
    };
    if (third > second) return true;
    if (third > first) return !met(first, third, second);
    return !met(third, first, second) && !met(third, second, first);
}

}  // namespace

// Pairs in the referee's order, the second cell outer; a third cell comes
// from the cells the pair's excluders are, the first cell's then the
// second's. A choice of cells reads only their candidates and those of the
// cells seeing them all.
void find_aligned_exclusion(const CandidateGrid& grid, int size, const PathChanges& since, StepSink& sink) {
    const std::vector<Base> all = bases(grid, size);
    std::array<int, cell_count> base_of;
    base_of.fill(-1);
    const std::size_t n = all.size();
    for (std::size_t i = 0; i < n; ++i) base_of[all[i].cell] = static_cast<int>(i);
    const CellBits& changed = since.cells();
    // A pair, or a triple through it, can read a change only where a cell
    // changed, both see a changed cell, or (for a triple) one has a changed
    // excluder, which the third would be.
    CellBits near_changes;
    for (int c = changed.next(0); c >= 0; c = changed.next(c + 1)) near_changes |= peer_bits[c];
    std::vector<std::uint8_t> alone(n);
    std::vector<std::uint8_t> near(n);
    for (std::size_t i = 0; i < n; ++i) {
        alone[i] = changed.has(all[i].cell) || (size == 3 && all[i].excludes.meets(changed));
        near[i] = near_changes.has(all[i].cell);
    }
    for (std::size_t second = 1; second < all.size(); ++second) {
        for (std::size_t first = 0; first < second; ++first) {
            if (!alone[first] && !alone[second] && !(near[first] && near[second])) continue;
            const Base& a = all[first];
            const Base& b = all[second];
            // A triple's excluders are among its pair's.
            CellBits pair_excluders = a.excludes;
            pair_excluders &= b.excludes;
            if (!pair_excluders.several()) continue;
            const bool pair_changed = changed.has(a.cell) || changed.has(b.cell);
            CellBits changed_seeing = changed;
            changed_seeing &= peer_bits[a.cell];
            changed_seeing &= peer_bits[b.cell];
            const bool any_changed = pair_changed || changed_seeing.any();
            if (size == 2) {
                if (any_changed && try_cells(grid, {&a, &b}, pair_excluders, sink)) return;
                continue;
            }
            // A third cell shares two excluders with the pair when it sees
            // two of the pair's.
            CellBits thirds = a.excludes;
            thirds |= b.excludes;
            thirds &= seeing_two(pair_excluders);
            if (!thirds.any() || (!any_changed && !thirds.meets(changed))) continue;
            for (const Base* base : {&a, &b}) {
                for (const int c : base->excluders()) {
                    if (!thirds.has(c) || c == a.cell || c == b.cell || base_of[c] < 0) continue;
                    if (base == &b && a.excludes.has(c)) continue;
                    if (!any_changed && !changed.has(c)) continue;
                    if (!pair_changed && !changed.has(c) && !changed_seeing.meets(peer_bits[c])) continue;
                    const auto third = static_cast<std::size_t>(base_of[c]);
                    CellBits shared = pair_excluders;
                    shared &= all[third].excludes;
                    if (!shared.several()) continue;
                    // For a sink that takes the first step, a triple met
                    // before gave none.
                    if (sink.first_only() && !first_met(all, first, second, third)) continue;
                    if (try_cells(grid, {&a, &b, &all[third]}, shared, sink)) return;
                }
            }
        }
    }
}

void find_aligned_exclusion(const CandidateGrid& grid, int size, StepSink& sink) {
    find_aligned_exclusion(grid, size, PathChanges::everything(), sink);
}

}  // namespace kelno::ladder
