// Rating: the simplest cumulative group of techniques with which the solver
// finishes the puzzle, from one star (singles) to five (quads and jellyfish).
#include "rating/rate.h"
#include "rating/rating_result.h"
#include "shell/keys.h"
#include "shell/workbench.h"
#include "solver/techniques.h"

namespace kelno {

namespace {

// Prints what rating_result reads back from the bench, so a rating has to have run first. One star
// comes out as "rating:* steps:" and the number of passes, more stars without a count.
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

// Rebuilds the result from the fields the last solve left instead of rating again, so it has to be
// called before another solve changes them. A contradiction is tested first because it outranks
// any level; a level past the last keeps the default, not_solved.
RatingResult rating_result(const Workbench& bench) {
    RatingResult result;
    if (bench.contradiction != 0) {
        result.outcome = RatingOutcome::invalid;
    } else if (bench.rating_level <= last_rating_level) {
        result.outcome = RatingOutcome::stars;
        result.stars = stars_of_rating_level(bench.rating_level);
        if (bench.rating_level == singles_rating_level) result.steps = bench.pass_count;
    }
    result.rating_level = bench.rating_level;
    return result;
}

void Workbench::find_rating_level() { rating_level = rate(*this, puzzle).rating_level; }

// The level is found before anything is drawn, since the result line depends on it. The key that
// ends the wait stays in key after the return.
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
