/*
 * Finds the techniques a puzzle cannot do without by leaving each one out and solving again from
 * the givens. The fast core is asked first, and the bits it leaves in unanswered go to the engine,
 * one full solve for each. Both add to the same needed mask.
 */
#include "rating/needed_techniques.h"

#include "solver/engine/engine.h"
#include "solver/fast/rating.h"
#include "solver/fast/fast_adapter.h"
#include "solver/techniques.h"

namespace kelno {

namespace {

// The engine's solve at the level with technique t switched off.
bool engine_completes_without(Engine& engine, Int rating_level, int left_out) {
    engine.solver_mode = technique_mode;
    engine.preview_only = 0;
    engine.activity = activity_rating;
    for (int t = 0; t < technique_count; ++t) engine.tech[t][tech_on] = t <= rating_level && t != left_out ? 1 : 0;
    // On for this solve only, so the engine's next user finds it off.
    engine.skip_switched_off = true;
    engine.solve();
    engine.skip_switched_off = false;
    return engine.contradiction == 0 && engine.solve_count == 81;
}

}  // namespace

unsigned needed_techniques(Engine& engine, const Grid& puzzle, const RatingResult& rating, unsigned asked) {
    if (rating.outcome != RatingOutcome::stars || rating.stars < 2) return 0;
    const Int level = static_cast<Int>(rating_level_of_stars(rating.stars));
    fast::Needs needs;
    // When the fast core does not answer, every asked bit stays open for the loop below.
    needs.unanswered = asked;
    if (fast_core_answers(engine, FastQuestion::rating)) needs = fast::needed_techniques(puzzle, level, asked);
    engine.puzzle = puzzle;
    for (int t = 0; t <= level; ++t) {
        if (((needs.unanswered >> t) & 1u) != 0 && !engine_completes_without(engine, level, t)) needs.needed |= 1u << t;
    }
    return needs.needed;
}

}  // namespace kelno
