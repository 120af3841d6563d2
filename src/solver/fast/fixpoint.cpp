/*
 * Alternates the singles with the cheapest search that still removes something, until the grid is
 * full, stuck or contradictory. The singles and searches leave marks of what they touched on the
 * board; collect moves these into one pending entry per search, and take empties an entry as its
 * search runs. Pending outlives a run, so a Fixpoint must stay with one board, and a later run
 * with more techniques goes on from there.
 */
#include "solver/fast/fixpoint.h"

#include "solver/fast/searches.h"
#include "solver/fast/singles.h"

namespace kelno::fast {

void Fixpoint::collect(Board& board) {
    // Each search gets its own copy of the marks, since a unit the pairs have looked at may still
    // wait for size 4.
    for (Pending& p : pending) {
        p.units |= board.touched_units;
        p.digits = static_cast<Mask>(p.digits | board.touched_digits);
    }
    board.touched_units = 0;
    board.touched_digits = 0;
}

Fixpoint::Pending Fixpoint::take(int search) {
    const Pending p = pending[search];
    pending[search] = {0, 0};
    return p;
}

std::uint32_t Fixpoint::wide_units(const Board& board, int n) {
    std::uint32_t units = 0;
    // With n = 3 a unit of 5 open cells is passed over: a naked triple there leaves 2 cells, a
    // hidden pair that size 2 finds.
    for (int u = 0; u < 27; ++u) units |= static_cast<std::uint32_t>(board.open[u] >= 2 * n) << u;
    return units;
}

Mask Fixpoint::wide_digits(const Board& board, int n) {
    Mask digits = 0;
    for (int d = 1; d <= 9; ++d) digits = static_cast<Mask>(digits | ((9 - board.placed_of_digit[d] >= 2 * n) << d));
    return digits;
}

// Pointing starts from the boxes, claiming from the lines.
std::uint32_t Fixpoint::locked_units(unsigned off) {
    constexpr std::uint32_t lines = (1u << unit_of_box(0)) - 1;
    std::uint32_t units = all_units;
    if (((off >> technique_of_letter('b')) & 1u) != 0) units &= lines;
    if (((off >> technique_of_letter('g')) & 1u) != 0) units &= ~lines;
    return units;
}

// The cheapest search that removes something, then back to the singles.
bool Fixpoint::removes(Board& board, Techniques techniques) {
    const int before = board.removed;
    const auto on = [&techniques](int t) { return ((techniques.off >> t) & 1u) == 0; };
    if (techniques.locked_candidates) {
        collect(board);
        locked_candidates(board, take(0).units & locked_units(techniques.off));
        if (board.removed != before) return true;
    }
    for (int n = 2; n <= techniques.largest_size; ++n) {
        collect(board);
        // A unit or digit passed over stays so: open cells and lines only
        // get fewer.
        Pending p = take(n - 1);
        if (techniques.only_wide) {
            p.units &= wide_units(board, n);
            p.digits = static_cast<Mask>(p.digits & wide_digits(board, n));
        }
        // All three work from the same p; what they change waits on the board for the next
        // collect.
        if (on(naked_subset_technique(n))) naked_subsets(board, p.units, n);
        if (on(hidden_subset_technique(n))) hidden_subsets(board, p.units, n);
        if (on(fish_technique(n))) fish(board, p.digits, n);
        check(board);
        if (board.removed != before) return true;
    }
    return false;
}

// A completed grid without a contradiction holds nothing to remove.
bool Fixpoint::run(Board& board, Techniques techniques) {
    do {
        if (!propagate_singles(board)) return false;
    } while (board.filled != 81 && removes(board, techniques));
    // True also when stuck, so callers check board.filled.
    return true;
}

bool Fixpoint::run_until_placed(Board& board, Techniques techniques, const CellSet& goal) {
    do {
        if (!propagate_singles(board)) return false;
    } while (board.filled != 81 && !all_placed(board, goal) && removes(board, techniques));
    return true;
}

}  // namespace kelno::fast
