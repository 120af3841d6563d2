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

inline void hand_over(std::vector<RankedStep>& found, StepSink& sink) {
    std::stable_sort(found.begin(), found.end(), [](const RankedStep& a, const RankedStep& b) {
        if (a.step.difficulty != b.step.difficulty) return a.step.difficulty < b.step.difficulty;
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.key < b.key;
    });
    for (RankedStep& r : found)
        if (sink.add(std::move(r.step))) return;
}

// More removals rank first.
inline RankedStep by_removals(Step step) {
    const int removals = static_cast<int>(step.eliminations.size());
    return {std::move(step), -removals, 0};
}

}  // namespace kelno::ladder
