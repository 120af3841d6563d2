#include "batch/generation_jobs.h"

#include <optional>

#include "batch/rating_values.h"
#include "generation/symmetry_menu.h"
#include "rating/needed_techniques.h"
#include "rating/rate.h"
#include "solver/grid_text.h"

namespace kelno::batch {

namespace {

constexpr int fewest_pattern_cells = 17;

constexpr const char* not_found = "not_found";

// Each puzzle draws from a generator of its own, so nothing of the puzzles
// before it, or of which thread runs it, changes its draws.
void seed_for(Workbench& bench, std::uint64_t seed, std::size_t ordinal) {
    bench.random.seed_64(item_seed(seed, ordinal));
}

// Kept: the stars asked for, if any, and every technique asked for needed.
bool is_wanted(Workbench& bench, const RatingResult& rating, const Wanted& wanted) {
    if (wanted.stars != 0 && (rating.outcome != RatingOutcome::stars || rating.stars != wanted.stars)) return false;
    return wanted.needs == 0 || needed_techniques(bench, bench.puzzle, rating, wanted.needs) == wanted.needs;
}

// The menu's create searches again with the same pattern when the user
// answers "n" and then "y"; here that answer is given up to `restarts` times,
// or until the run is stopped. A puzzle found that is not the one wanted
// takes one of those restarts too, and the search starts afresh from the
// pattern, as another create of it would. The rating of the puzzle kept, or
// none.
std::optional<RatingResult> search_with_restarts(Workbench& bench, const Grid& pattern, int restarts,
                                                 const Wanted& wanted, const Job& job) {
    for (int restart = 0;; ++restart) {
        const bool found = bench.search_pattern();
        if (found) {
            const RatingResult rating = rate(bench, bench.puzzle);
            if (is_wanted(bench, rating, wanted)) return rating;
        }
        if (restart == restarts || job.stop_requested()) return std::nullopt;
        if (found) {
            bench.puzzle = pattern;
            bench.take_pattern();
        } else {
            bench.sweep_count = 0;
            bench.clear_puzzle();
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
    Workbench& bench = worker.bench;
    seed_for(bench, seed_, item.ordinal);
    const std::optional<Int> every_symmetry =
        symmetry_ ? std::optional<Int>(static_cast<Int>(*symmetry_)) : std::nullopt;
    long attempts = 0;
    Grid puzzle{};
    RatingResult rating;
    do {
        if (stop_requested()) return;
        bench.symmetry = static_cast<Int>(symmetry_.value_or(0));
        bench.target_level = static_cast<Int>(difficulty_);
        bench.generate_at_target_level(every_symmetry);
        attempts += bench.attempt_count;
        puzzle = bench.puzzle;
        rating = rate(bench, puzzle);
    } while (!is_wanted(bench, rating, wanted_));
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
    Workbench& bench = worker.bench;
    seed_for(bench, seed_, item.ordinal);
    bench.puzzle = item.grid;
    bench.take_pattern();
    std::optional<RatingResult> rating;
    if (bench.clue_count >= fewest_pattern_cells)
        rating = search_with_restarts(bench, item.grid, restarts_, wanted_, *this);
    if (!rating) {
        if (stop_requested()) return;
        out.write(item.line, {text_view(item.text), not_found, "", ""});
        return;
    }
    const RatingValues values = rating_values(*rating);
    out.write(item.line, {grid_to_text(bench.puzzle), values.state, values.rating, values.steps});
}

// Every puzzle has its record, so that a reader answered line by line
// knows a puzzle without variants from one not yet answered.
const Columns& VariantsJob::columns() const {
    static const Columns variant_columns{
        .list = {{"puzzle", ColumnKind::text}, {"variants", ColumnKind::list}}, .numbered = true};
    return variant_columns;
}

void VariantsJob::run(Worker& worker, const Item& item, RecordWriter& out) const {
    Workbench& bench = worker.bench;
    bench.puzzle = item.grid;
    std::string variants;
    bench.find_variants([&] {
        if (!variants.empty()) variants += ' ';
        variants += grid_to_text(bench.puzzle);
    });
    out.write(item.line, {text_view(item.text), variants});
}

const Columns& RedundantJob::columns() const {
    static const Columns redundant_columns{
        .list = {{"puzzle", ColumnKind::text}, {"redundant", ColumnKind::list}}, .numbered = true};
    return redundant_columns;
}

// The cells the menu draws in red, as r<row>c<column> in reading order.
void RedundantJob::run(Worker& worker, const Item& item, RecordWriter& out) const {
    Workbench& bench = worker.bench;
    bench.puzzle = item.grid;
    bench.symmetry = static_cast<Int>(symmetry_);
    bench.mark_redundant_clues();
    std::string cells;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const Int given = bench.puzzle[x][y];
            if (given == 0 || given != bench.aux_grid[x][y][1]) continue;
            if (!cells.empty()) cells += ' ';
            cells += "r" + std::to_string(y + 1) + "c" + std::to_string(x + 1);
        }
    }
    out.write(item.line, {text_view(item.text), cells});
}

}  // namespace kelno::batch
