#include "batch/generation_jobs.h"

#include <optional>

#include "batch/rating_values.h"
#include "batch/se_needs.h"
#include "batch/se_scale.h"
#include "generation/generator.h"
#include "generation/pattern_search.h"
#include "generation/redundant_clues.h"
#include "generation/symmetry_menu.h"
#include "generation/variants.h"
#include "rating/needed_techniques.h"
#include "rating/rate.h"
#include "solver/grid_text.h"

namespace kelno::batch {

namespace {

constexpr const char* not_found = "not_found";

// Each puzzle draws from a generator of its own, so nothing of the puzzles
// before it, or of which thread runs it, changes its draws.
void seed_for(Random& random, std::uint64_t seed, std::size_t ordinal) {
    random.seed_64(item_seed(seed, ordinal));
}

// Kept: the stars asked for, if any, the ER in the band asked for with a
// path taking every technique of the ladder asked for, and every technique
// asked for needed.
bool is_wanted(Engine& engine, const Grid& puzzle, const RatingResult& rating, const Wanted& wanted) {
    if (wanted.stars != 0 && (rating.outcome != RatingOutcome::stars || rating.stars != wanted.stars)) return false;
    if (wanted.se) {
        const std::optional<ladder::SeRating> se = er_in(puzzle, *wanted.se);
        if (!se || !path_needs(*se, wanted.se_needs)) return false;
    }
    return wanted.needs == 0 || needed_techniques(engine, puzzle, rating, wanted.needs) == wanted.needs;
}

// A puzzle the create search found, and its rating.
struct Created {
    Grid puzzle;
    RatingResult rating;
};

// The menu's create searches again with the same pattern when the user
// answers "n" and then "y"; here that answer is given up to `restarts` times,
// or until the run is stopped. A puzzle found that is not the one wanted
// takes one of those restarts too, and the search starts afresh from the
// pattern, as another create of it would. The puzzle kept and its rating, or
// none; none too for a pattern too small to search.
std::optional<Created> search_with_restarts(Worker& worker, const Grid& pattern, int restarts, const Wanted& wanted,
                                            const Job& job) {
    std::optional<PatternSearch> search;
    search.emplace(worker.engine, worker.random, worker.memory.trial_base, pattern);
    if (search->clue_count() < fewest_pattern_cells) return std::nullopt;
    for (int restart = 0;; ++restart) {
        const bool found = search->run();
        if (found) {
            const Grid puzzle = worker.engine.puzzle;
            const RatingResult rating = rate(worker.engine, puzzle);
            if (is_wanted(worker.engine, puzzle, rating, wanted)) return Created{puzzle, rating};
        }
        if (restart == restarts || job.stop_requested()) return std::nullopt;
        if (found) {
            search.emplace(worker.engine, worker.random, worker.memory.trial_base, pattern);
        } else {
            search->start_again();
        }
    }
}

}  // namespace

const Columns& GenerateJob::columns() const {
    static const Columns generate_columns{.list = {{"puzzle", ColumnKind::text},
                                                   {"attempts", ColumnKind::number},
                                                   {"symmetry", ColumnKind::number},
                                                   {"state", ColumnKind::text},
                                                   {"rating", ColumnKind::number},
                                                   {"steps", ColumnKind::number}},
                                          .outcome = 3};
    return generate_columns;
}

// Puzzles are drawn one after another from the item's own generator, each
// as a plain generate draws it, until one is kept; attempts counts the
// generator's attempts over all of them. Each draw is screened by the fast
// core's rating, then by the solves without each technique asked for,
// which the fast core answers too for the techniques of the rating's own
// stars; the kept puzzle's rating is the one its screen took.
void GenerateJob::run(Worker& worker, const Item& item, RecordWriter& out) const {
    seed_for(worker.random, seed_, item.ordinal);
    long attempts = 0;
    Grid puzzle{};
    RatingResult rating;
    do {
        if (stop_requested()) return;
        const Generated generated = generate(worker.engine, worker.random, worker.memory.removal_memory,
                                             static_cast<Level>(difficulty_), symmetry_.value_or(0), symmetry_);
        attempts += generated.attempts;
        puzzle = generated.puzzle;
        rating = rate(worker.engine, puzzle);
    } while (!is_wanted(worker.engine, puzzle, rating, wanted_));
    const RatingValues values = rating_values(rating);
    out.write(item.line, {grid_to_text(puzzle), std::to_string(attempts), std::to_string(symmetry_of_clues(puzzle)),
                          values.state, values.rating, values.steps});
}

const Columns& CreateJob::columns() const {
    static const Columns create_columns{.list = {{"puzzle", ColumnKind::text},
                                                 {"state", ColumnKind::text},
                                                 {"rating", ColumnKind::number},
                                                 {"steps", ColumnKind::number}},
                                        .outcome = 1};
    return create_columns;
}

// A miss shows its pattern as read, so that the reader sees which it was.
void CreateJob::run(Worker& worker, const Item& item, RecordWriter& out) const {
    seed_for(worker.random, seed_, item.ordinal);
    const std::optional<Created> created = search_with_restarts(worker, item.grid, restarts_, wanted_, *this);
    if (!created) {
        if (stop_requested()) return;
        out.write(item.line, {text_view(item.text), not_found, "", ""});
        return;
    }
    const RatingValues values = rating_values(created->rating);
    out.write(item.line, {grid_to_text(created->puzzle), values.state, values.rating, values.steps});
}

// Every puzzle has its record, so that a reader answered line by line
// knows a puzzle without variants from one not yet answered.
const Columns& VariantsJob::columns() const {
    static const Columns variant_columns{
        .list = {{"puzzle", ColumnKind::text}, {"variants", ColumnKind::list}}, .numbered = true};
    return variant_columns;
}

void VariantsJob::run(Worker& worker, const Item& item, RecordWriter& out) const {
    std::string list;
    variants(worker.engine, worker.memory.trial_base, item.grid, [&list](const Grid& variant) {
        if (!list.empty()) list += ' ';
        list += grid_to_text(variant);
    });
    out.write(item.line, {text_view(item.text), list});
}

const Columns& RedundantJob::columns() const {
    static const Columns redundant_columns{
        .list = {{"puzzle", ColumnKind::text}, {"redundant", ColumnKind::list}}, .numbered = true};
    return redundant_columns;
}

// The cells the menu draws in red, as r<row>c<column> in reading order.
void RedundantJob::run(Worker& worker, const Item& item, RecordWriter& out) const {
    const Marks marks = redundant(worker.engine, item.grid, symmetry_);
    std::string cells;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            if (!marks[x][y]) continue;
            if (!cells.empty()) cells += ' ';
            cells += "r" + std::to_string(y + 1) + "c" + std::to_string(x + 1);
        }
    }
    out.write(item.line, {text_view(item.text), cells});
}

}  // namespace kelno::batch
