// The singles level runs pass by pass as the technique pass does, since its
// passes are the steps shown. Each higher level goes on from the grid where
// the level below stopped instead of from the givens: that grid lies on the
// way of the higher level's own solve, which ends at the same place.
#include "solver/fast/rating.h"

#include "solver/fast/fixpoint.h"
#include "solver/fast/matching.h"
#include "solver/fast/singles.h"
#include "solver/fast/singles_level.h"

namespace kelno::fast {

namespace {

struct Level {
    Int rating_level;
    Techniques techniques;
};

// The levels keep to the wide units: a level that completes the puzzle
// shows it has a solution, and there that changes nothing. Where no level
// does, the last level goes on over the narrow units it passed over, unless
// the grid's open cells and digits match, which leaves nothing for them.
constexpr std::array<Level, 4> levels{{
    {1, {true, 0, true}},
    {4, {true, 2, true}},
    {7, {true, 3, true}},
    {10, {true, 4, true}},
}};
constexpr Techniques every_unit{true, 4, false};

constexpr Int past_last_level = 13;
constexpr Int singles_level = -2;

// The levels above the singles, from the board where the singles stopped.
// Only the last level's count is kept; a completed grid without a
// contradiction holds its 81 placed flags and no other.
std::optional<Rating> rate_above_singles(Board& board, Rating rating) {
    Fixpoint fixpoint;
    for (const Level& level : levels) {
        if (!fixpoint.run(board, level.techniques)) return std::nullopt;
        rating.rating_level = level.rating_level;
        if (board.filled == 81) {
            rating.solve_count = 81;
            return rating;
        }
    }
    if (!open_cells_match_open_digits(board)) {
        fixpoint.take_up_narrow(board);
        if (!fixpoint.run(board, every_unit)) return std::nullopt;
    }
    rating.rating_level = past_last_level;
    rating.solve_count = static_cast<Int>(board.flag_count());
    return rating;
}

// As the driver counts in counting mode: 729 before the first pass.
constexpr Rating before_first_pass{singles_level, -1, 729};

// The singles level on the Board, for the grids where the order of the
// finds matters (clashes, contradictions, singles that disagree).
std::optional<Rating> rate_on_board(const Grid& puzzle) {
    Board board;
    board.load(puzzle);
    Rating rating = before_first_pass;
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
    return rate_above_singles(board, rating);
}

}  // namespace

std::optional<Rating> rate(const Grid& puzzle) {
    SinglesLevel singles;
    if (!singles.load(puzzle)) return rate_on_board(puzzle);
    Rating rating = before_first_pass;
    Int previous = 0;
    do {
        previous = rating.solve_count;
        if (!singles.pass()) return rate_on_board(puzzle);
        ++rating.singles_passes;
        rating.solve_count = static_cast<Int>(singles.filled());
    } while (rating.solve_count != previous);
    if (singles.filled() == 81) return rating;
    Board board;
    singles.copy_to(board);
    return rate_above_singles(board, rating);
}

}  // namespace kelno::fast
