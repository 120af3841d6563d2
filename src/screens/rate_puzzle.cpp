#include "screens/rate_puzzle.h"

#include "rating/rate.h"
#include "screens/exit_keys.h"
#include "screens/solver_screen.h"
#include "platform/keys.h"
#include "shell/workbench.h"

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

void rate_puzzle(Workbench& bench) {
    const RatingResult result = rate(bench.engine, bench.engine.puzzle);
    draw_frame(bench);
    refresh_board(bench);
    print_result(bench.platform, result);
    show_exit_keys(bench.platform);
    do bench.engine.key = bench.key_waits.poll();
    while (!is_leave_key(bench.engine.key));
}

}  // namespace kelno
