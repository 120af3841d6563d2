// A technique left out of a rating's level: the level's solve again, over
// every unit, without it. Every solve goes on from the board where the
// singles stopped, which lies on the way of each.
#include "solver/fast/fixpoint.h"
#include "solver/fast/rating.h"
#include "solver/fast/singles.h"

namespace kelno::fast {

namespace {

// A subset or fish of one size that loses a cell to a single is one of the
// next size down of its kind, which the table holds three rows up: with
// that one left out and the larger on, what the larger removes depends on
// when it is found, so the order of the finds decides the end. Locked
// candidates lose nothing to the others in that way.
bool order_matters(int left_out, Int rating_level) {
    return left_out >= naked_subset_technique(2) && left_out + 3 <= rating_level;
}

}  // namespace

Needs needed_techniques(const Grid& puzzle, Int rating_level, unsigned asked) {
    Needs needs;
    Board singles_end;
    singles_end.load(puzzle);
    if (!propagate_singles(singles_end)) {
        needs.unanswered = asked;
        return needs;
    }
    for (int t = 0; t <= rating_level && t < technique_count; ++t) {
        if (((asked >> t) & 1u) == 0) continue;
        Techniques techniques = techniques_up_to(rating_level, false);
        techniques.off = 1u << t;
        Board board = singles_end;
        Fixpoint fixpoint;
        if (order_matters(t, rating_level) || !fixpoint.run(board, techniques)) {
            needs.unanswered |= 1u << t;
        } else if (board.filled != 81) {
            needs.needed |= 1u << t;
        }
    }
    return needs;
}

}  // namespace kelno::fast
