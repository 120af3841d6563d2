#include "batch/book_job.h"

#include "rating/rate.h"
#include "solver/exact/exact_search.h"

namespace kelno::batch {

namespace {

// The rating's stars; a puzzle the techniques do not solve has none (0).
int stars_of(Engine& engine, const Grid& puzzle) {
    const RatingResult result = rate(engine, puzzle);
    return result.outcome == RatingOutcome::stars ? result.stars : 0;
}

}  // namespace

BookPuzzle prepare_book_puzzle(Engine& engine, const Item& item, bool rated) {
    BookPuzzle prepared;
    prepared.puzzle = item.grid;
    const ExactResult found = count_solutions(item.grid);
    if (found.count != 1) {
        prepared.problem = found.count == 0 ? "no solution, left out of the book"
                                            : "more than one solution, left out of the book";
        return prepared;
    }
    prepared.solution = found.solution;
    if (rated) prepared.stars = stars_of(engine, item.grid);
    return prepared;
}

}  // namespace kelno::batch
