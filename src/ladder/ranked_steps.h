// The searches that gather every step of a kind before they hand any over,
// as the referee does, hand them over in one order: the easiest first,
// then the lowest rank (a chain's length, or fewer removals last), then
// the kind's own key, and among equals in the order found.
#pragma once

#include <algorithm>
#include <vector>

#include "ladder/step.h"

namespace kelno::ladder {

struct RankedStep {
    Step step;
    int rank = 0;
    int key = 0;
};

// Whether `a` is handed over before `b`.
inline bool ranks_before(const RankedStep& a, const RankedStep& b) {
    if (a.step.difficulty != b.step.difficulty) return a.step.difficulty < b.step.difficulty;
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.key < b.key;
}

inline void hand_over(std::vector<RankedStep>& found, StepSink& sink) {
    std::stable_sort(found.begin(), found.end(), ranks_before);
    for (RankedStep& r : found)
        if (sink.add(std::move(r.step))) return;
}

// The steps of such a search as it finds them. For a sink that takes only
// the first, only the step it would take is kept, and `wanted` tells the
// search which steps could still take its place, so that it builds and
// looks for no others.
class RankedSteps {
public:
    explicit RankedSteps(const StepSink& sink) : every_(!sink.first_only()) {}
    // Whether a step of this order would be handed over before every one
    // kept; ties go to the one found first.
    bool wanted(int difficulty, int rank, int key) const {
        if (every_ || found_.empty()) return true;
        const RankedStep& best = found_.front();
        if (difficulty != best.step.difficulty) return difficulty < best.step.difficulty;
        if (rank != best.rank) return rank < best.rank;
        return key < best.key;
    }
    void add(RankedStep step) {
        if (every_) {
            found_.push_back(std::move(step));
        } else if (wanted(step.step.difficulty, step.rank, step.key)) {
            found_.clear();
            found_.push_back(std::move(step));
        }
    }
    void hand_over(StepSink& sink) { kelno::ladder::hand_over(found_, sink); }
    // The steps kept: for a sink that takes the first, the one it would.
    const std::vector<RankedStep>& kept() const { return found_; }

private:
    bool every_;
    std::vector<RankedStep> found_;
};

// More removals rank first.
inline RankedStep by_removals(Step step) {
    const int removals = static_cast<int>(step.eliminations.size());
    return {std::move(step), -removals, 0};
}

}  // namespace kelno::ladder
