#include "rating/needed_techniques.h"

#include "shell/workbench.h"
#include "solver/fast/rating.h"
#include "solver/fast/fast_adapter.h"
#include "solver/techniques.h"

namespace kelno {

namespace {

// The engine's solve at the level with technique t switched off.
bool engine_completes_without(Workbench& bench, Int rating_level, int left_out) {
    bench.solver_mode = technique_mode;
    bench.preview_only = 0;
    bench.activity = activity_rating;
    for (int t = 0; t < technique_count; ++t) bench.tech[t][tech_on] = t <= rating_level && t != left_out ? 1 : 0;
    bench.skip_switched_off = true;
    bench.solve();
    bench.skip_switched_off = false;
    return bench.contradiction == 0 && bench.solve_count == 81;
}

}  // namespace

unsigned needed_techniques(Workbench& bench, const RatingResult& rating, unsigned asked) {
    if (rating.outcome != RatingOutcome::stars || rating.stars < 2) return 0;
    const Int level = static_cast<Int>(rating_level_of_stars(rating.stars));
    fast::Needs needs;
    needs.unanswered = asked;
    if (fast_core_answers(bench, FastQuestion::rating)) needs = fast::needed_techniques(bench.puzzle, level, asked);
    for (int t = 0; t <= level; ++t) {
        if (((needs.unanswered >> t) & 1u) != 0 && !engine_completes_without(bench, level, t)) needs.needed |= 1u << t;
    }
    return needs.needed;
}

}  // namespace kelno
