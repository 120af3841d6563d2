// The singles level runs pass by pass as the technique pass does, since its
// passes are the steps shown. Each higher level goes on from the grid where
// the level below stopped instead of from the givens: that grid lies on the
// way of the higher level's own solve, which ends at the same place.
#include "solver/fast/rating.h"

#include "solver/fast/fixpoint.h"
#include "solver/fast/singles.h"

namespace kelno::fast {

namespace {

struct Level {
    Int rating_level;
    Techniques techniques;
};

// The levels keep to the wide units: a level that completes the puzzle
// shows it has a solution, and there that changes nothing. Where no level
// does, the last level is run again over every unit.
constexpr std::array<Level, 4> levels{{
    {1, {true, 0, true}},
    {4, {true, 2, true}},
    {7, {true, 3, true}},
    {10, {true, 4, true}},
}};
constexpr Techniques every_unit{true, 4, false};

constexpr Int past_last_level = 13;
constexpr Int singles_level = -2;

}  // namespace

std::optional<Rating> rate(const Grid& puzzle) {
    Board board;
    board.load(puzzle);
    // As the driver counts in counting mode: 729 before the first pass.
    Rating rating{singles_level, -1, 729};
    Int previous = 0;
    SinglesPasses passes(board);
    do {
        previous = rating.solve_count;
        passes.pass();
        ++rating.singles_passes;
        rating.solve_count = static_cast<Int>(board.filled);
    } while (rating.solve_count != previous && !board.contradiction);
    if (board.contradiction) return std::nullopt;
    if (board.filled == 81) return rating;
    Fixpoint fixpoint;
    for (const Level& level : levels) {
        if (!fixpoint.run(board, level.techniques)) return std::nullopt;
        rating.rating_level = level.rating_level;
        rating.solve_count = static_cast<Int>(board.flag_count());
        if (board.filled == 81) return rating;
    }
    if (!Fixpoint().run(board, every_unit)) return std::nullopt;
    rating.rating_level = past_last_level;
    rating.solve_count = static_cast<Int>(board.flag_count());
    return rating;
}

}  // namespace kelno::fast
