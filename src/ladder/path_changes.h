// What a path changed since a search last looked and found nothing: the
// cells that lost a candidate, by digit. Along a path candidates only go,
// so a pattern that reads none of those candidates is the pattern it was
// and removes nothing still (what it would remove elsewhere went too); a
// search may pass it by. A search never run, or one that found a step,
// has everything changed.
#pragma once

#include <array>

#include "ladder/candidate_grid.h"
#include "ladder/cell_bits.h"

namespace kelno::ladder {

class PathChanges {
public:
    static const PathChanges& everything() {
        static const PathChanges all = [] {
            PathChanges changes;
            for (int c = 0; c < cell_count; ++c) changes.cells_.set(c);
            changes.digits_.fill(changes.cells_);
            return changes;
        }();
        return all;
    }
    static PathChanges none() { return {}; }
    // What taking candidates from `before` left as `after`.
    static PathChanges between(const CandidateGrid& before, const CandidateGrid& after) {
        PathChanges changes;
        for (int c = 0; c < cell_count; ++c) {
            const Mask lost = static_cast<Mask>(before.candidates(c) & ~after.candidates(c));
            if (lost == 0) continue;
            changes.cells_.set(c);
            for (const int d : bits_of(lost)) changes.digits_[static_cast<std::size_t>(d)].set(c);
        }
        return changes;
    }

    void add(const PathChanges& more) {
        cells_ |= more.cells_;
        for (std::size_t d = 1; d < digits_.size(); ++d) digits_[d] |= more.digits_[d];
    }

    // The cells that lost any candidate, and those that lost d.
    const CellBits& cells() const { return cells_; }
    const CellBits& of_digit(int d) const { return digits_[static_cast<std::size_t>(d)]; }

private:
    CellBits cells_;
    std::array<CellBits, 10> digits_{};
};

}  // namespace kelno::ladder
