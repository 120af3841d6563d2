/*
 * Rates the engine's puzzle first and draws afterwards, since the frame clears the screen and the
 * result text has to go on top of it. It then polls until a leave key comes, which stays in
 * engine.key for the caller.
 */
#include "screens/rate_puzzle.h"

#include "platform/keys.h"
#include "rating/rate.h"
#include "screens/exit_keys.h"
#include "screens/solver_screen.h"

namespace kelno {

namespace {

void print_result(Platform& platform, const RatingResult& result) {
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
        // Three stars print as "rating:***"; the step count is added for a one-star result only.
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

void rate_puzzle(Console& console, Engine& engine) {
    const RatingResult result = rate(engine, engine.puzzle);
    draw_frame(console, engine);
    refresh_board(console, engine);
    print_result(console.platform, result);
    show_exit_keys(console.platform);
    do engine.key = console.key_waits.poll();
    while (!is_leave_key(engine.key));
}

}  // namespace kelno
