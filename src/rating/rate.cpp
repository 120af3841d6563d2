// Rating: the simplest cumulative group of techniques with which the solver
// finishes the puzzle, from one star (singles) to five (quads and jellyfish).
#include "rating/rate.h"

#include <optional>

#include "rating/technique_switches.h"
#include "solver/engine/engine.h"
#include "solver/fast/fallback_count.h"
#include "solver/fast/fast_adapter.h"
#include "solver/fast/rating.h"
#include "solver/techniques.h"

namespace kelno {

namespace {

Int rating_activity(Int rating_level) {
    return rating_level == singles_rating_level ? activity_rating_singles : activity_rating;
}

// The levels of the technique table, from one star up. Each level solves
// again from the givens with its techniques added to those already on; the
// singles level counts filled cells so that its passes are the placing
// passes shown as steps. Past the last level nothing is left to try.
Int solve_up_the_levels(Engine& engine) {
    for (int stars = 1; stars <= most_stars; ++stars) {
        const Int level = rating_level_of_stars(stars);
        engine.activity = rating_activity(level);
        for (int t = 0; t <= level; ++t) engine.tech[t][tech_on] = 1;
        engine.solve();
        if (engine.solve_count == 81) return level;
    }
    return past_last_rating_level;
}

// The fast core's rating leaves what the loop above leaves of what is read
// afterwards: the techniques on, the last solve's count, the steps of the
// singles level, and no contradiction.
void take_rating(Engine& engine, const fast::Rating& rating) {
    engine.activity = rating_activity(rating.rating_level);
    for (int t = 0; t <= rating.rating_level && t <= last_rating_level; ++t) engine.tech[t][tech_on] = 1;
    engine.solve_count = rating.solve_count;
    engine.pass_count = rating.singles_passes;
    engine.contradiction = 0;
}

// As often as the loop would solve, so the window is served alike.
void keep_alive_per_level(Engine& engine, Int rating_level) {
    for (int stars = 1; stars <= most_stars && rating_level_of_stars(stars) <= rating_level; ++stars)
        engine.keep_alive();
}

// The level reached, on the fast core where it answers.
Int find_rating_level(Engine& engine) {
    const bool fast_core_rates = fast_core_answers(engine, FastQuestion::rating);
    const std::optional<fast::Rating> rating = fast_core_rates ? fast::rate(engine.puzzle) : std::nullopt;
    if (rating) {
        keep_alive_per_level(engine, rating->rating_level);
        take_rating(engine, *rating);
        return rating->rating_level;
    }
    if (fast_core_rates) count_fallback(Fallback::find_rating_level);
    return solve_up_the_levels(engine);
}

// " invalid" comes before everything: a clash also ends every level at once.
RatingResult result_of(const Engine& engine, Int rating_level) {
    RatingResult result;
    result.rating_level = rating_level;
    if (engine.contradiction != 0) {
        result.outcome = RatingOutcome::invalid;
    } else if (rating_level <= last_rating_level) {
        result.outcome = RatingOutcome::stars;
        result.stars = stars_of_rating_level(rating_level);
        if (rating_level == singles_rating_level) result.steps = engine.pass_count;
    }
    return result;
}

}  // namespace

RatingResult rate(Engine& engine, const Grid& puzzle) {
    engine.puzzle = puzzle;
    engine.solver_mode = technique_mode;
    engine.preview_only = 0;
    disable_all_techniques(engine);
    return result_of(engine, find_rating_level(engine));
}

}  // namespace kelno
