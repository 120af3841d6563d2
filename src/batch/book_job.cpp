#include "batch/book_job.h"

#include "ladder/se_path.h"
#include "rating/rate.h"
#include "solver/exact/exact_search.h"
#include "solver/grid_text.h"

namespace kelno::batch {

namespace {

// The rating's stars; a puzzle the techniques do not solve has none (0).
int stars_of(Engine& engine, const Grid& puzzle) {
    const RatingResult result = rate(engine, puzzle);
    return result.outcome == RatingOutcome::stars ? result.stars : 0;
}

// The ladder's ER; 0 when it does not finish the puzzle.
int er_of(const Grid& puzzle) {
    const ladder::SeRating rating = ladder::rate_se(*ladder::CandidateGrid::from_puzzle(grid_to_text(puzzle)));
    return rating.solved ? rating.er : 0;
}

}  // namespace

BookPuzzle prepare_book_puzzle(Engine& engine, const Item& item, BookRating rating) {
    BookPuzzle prepared;
    prepared.puzzle = item.grid;
    const ExactResult found = count_solutions(item.grid);
    if (found.count != 1) {
        prepared.problem = found.count == 0 ? "no solution, left out of the book"
                                            : "more than one solution, left out of the book";
        return prepared;
    }
    prepared.solution = found.solution;
    if (rating == BookRating::stars) prepared.rating.stars = stars_of(engine, item.grid);
    if (rating == BookRating::se) prepared.rating.er = er_of(item.grid);
    return prepared;
}

}  // namespace kelno::batch
