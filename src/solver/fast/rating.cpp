// The singles level runs pass by pass as the technique pass does, since its
// passes are the steps shown. Each higher level goes on from the grid where
// the level below stopped instead of from the givens (why that ends at the
// same place: README.md, "Why the ends agree").
#include "solver/fast/rating.h"

#include "solver/fast/fixpoint.h"
#include "solver/fast/singles.h"
#include "solver/fast/singles_level.h"
#include "solver/techniques.h"

namespace kelno::fast {

namespace {

struct Level {
    Int rating_level;
    Techniques techniques;
};

// The levels above the singles, from the technique table. They keep to the
// wide units, which end where every unit would, even where no level
// completes the puzzle (README.md, "Why the ends agree").
constexpr std::array<Level, most_stars - 1> levels = [] {
    std::array<Level, most_stars - 1> all{};
    for (int stars = 2; stars <= most_stars; ++stars) {
        const int highest = rating_level_of_stars(stars);
        all[stars - 2] = {static_cast<Int>(highest), techniques_up_to(highest, true)};
    }
    return all;
}();
// The fast core searches both kinds of locked candidates together, and the
// three techniques of a size together: a level must end where one ends.
static_assert([] {
    for (const Level& level : levels) {
        const Techniques& on = level.techniques;
        const int ends = on.largest_size >= 2 ? fish_technique(on.largest_size) : technique_of_letter('g');
        if (level.rating_level != ends) return false;
    }
    return true;
}());

constexpr Int past_last_level = past_last_rating_level;
constexpr Int singles_level = singles_rating_level;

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
