// Rating: the simplest cumulative group of techniques with which the solver
// finishes the puzzle, from one star (singles) to five (quads and jellyfish).
#include "rating/rating_result.h"
#include "shell/keys.h"
#include "shell/workbench.h"
#include "solver/fast/fallback_count.h"
#include "solver/fast/rating.h"
#include "solver/fast/fast_adapter.h"
#include "solver/techniques.h"

namespace kelno {

namespace {

// The levels of the technique table, from one star up. Each level solves
// again from the givens with its techniques added to those already on; the
// singles level counts filled cells so that its passes are the placing
// passes shown as steps. Past the last level nothing is left to try.
void solve_up_the_levels(Workbench& bench) {
    for (int stars = 1; stars <= most_stars; ++stars) {
        bench.rating_level = rating_level_of_stars(stars);
        bench.activity = bench.rating_level == singles_rating_level ? activity_rating_singles : activity_rating;
        for (int t = 0; t <= bench.rating_level; ++t) bench.tech[t][tech_on] = 1;
        bench.solve();
        if (bench.solve_count == 81) return;
    }
    bench.rating_level = past_last_rating_level;
}

// The fast core's rating leaves what the loop above leaves of what is read
// afterwards: the level, the techniques on, the last solve's count, the
// steps of the singles level, and no contradiction.
void take_rating(Workbench& bench, const fast::Rating& rating) {
    bench.rating_level = rating.rating_level;
    bench.activity = rating.rating_level == singles_rating_level ? activity_rating_singles : activity_rating;
    for (int t = 0; t <= rating.rating_level && t <= last_rating_level; ++t) bench.tech[t][tech_on] = 1;
    bench.solve_count = rating.solve_count;
    bench.pass_count = rating.singles_passes;
    bench.contradiction = 0;
}

void print_result(Workbench& bench) {
    Platform& platform = bench.platform;
    const RatingResult result = rating_result(bench);
    platform.locate(15, 21);
    platform.print("rating:");
    switch (result.outcome) {
    case RatingOutcome::invalid:
        platform.print_line(" invalid");
        break;
    case RatingOutcome::not_solved:
        platform.print_line(" not solved");
        break;
    case RatingOutcome::stars:
        for (int star = 0; star < result.stars; ++star) platform.print("*");
        if (result.stars == 1) {
            platform.print(" steps:");
            platform.print_number(result.steps);
        }
        platform.print_line();
        break;
    }
}

}  // namespace

// " invalid" comes before everything: a clash also ends every level at once.
RatingResult rating_result(const Workbench& bench) {
    RatingResult result;
    if (bench.contradiction != 0) {
        result.outcome = RatingOutcome::invalid;
    } else if (bench.rating_level <= last_rating_level) {
        result.outcome = RatingOutcome::stars;
        result.stars = stars_of_rating_level(bench.rating_level);
        if (bench.rating_level == singles_rating_level) result.steps = bench.pass_count;
    }
    return result;
}

void Workbench::find_rating_level() {
    solver_mode = technique_mode;
    preview_only = 0;
    disable_all_techniques();
    const bool fast_core_rates = fast_core_answers(*this, FastQuestion::rating);
    const std::optional<fast::Rating> rating = fast_core_rates ? fast::rate(puzzle) : std::nullopt;
    if (rating) {
        // As often as the loop would solve, so the window is served alike.
        for (int stars = 1; stars <= most_stars && rating_level_of_stars(stars) <= rating->rating_level; ++stars)
            keep_alive();
        take_rating(*this, *rating);
    } else {
        if (fast_core_rates) count_fallback(Fallback::find_rating_level);
        solve_up_the_levels(*this);
    }
}

void Workbench::rate_puzzle() {
    find_rating_level();
    draw_frame();
    refresh_board();
    print_result(*this);
    show_exit_keys();
    do key = poll();
    while (!is_leave_key(key));
}

void Workbench::show_exit_keys() {
    platform.locate(16, 20);
    platform.print_line("press esc for menu");
    platform.locate(17, 21);
    platform.print_line("press 'e' to end");
}

}  // namespace kelno
