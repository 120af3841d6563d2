#include "batch/generation_jobs.h"

#include "batch/rating_values.h"
#include "rating/solution_path.h"
#include "solver/grid_text.h"

namespace kelno::batch {

namespace {

constexpr int fewest_pattern_cells = 17;

constexpr const char* not_found = "not_found";

// Each puzzle draws from a generator of its own, so nothing of the puzzles
// before it, or of which thread runs it, changes its draws.
void seed_for(Workbench& bench, std::uint64_t seed, std::size_t ordinal) {
    bench.platform.seed_random_64(item_seed(seed, ordinal));
}

// The menu's create searches again with the same pattern when the user
// answers "n" and then "y"; here that answer is given up to `restarts` times,
// or until the run is stopped.
bool search_with_restarts(Workbench& bench, int restarts, const Job& job) {
    for (int restart = 0; !bench.search_pattern(); ++restart) {
        if (restart == restarts || job.stop_requested()) return false;
        bench.sweep_count = 0;
        bench.clear_puzzle();
    }
    return true;
}

}  // namespace

const Columns& GenerateJob::columns() const {
    static const Columns generate_columns{.list = {{"puzzle", ColumnKind::text},
                                                   {"attempts", ColumnKind::number},
                                                   {"state", ColumnKind::text},
                                                   {"rating", ColumnKind::number},
                                                   {"steps", ColumnKind::number}},
                                          .outcome = 2};
    return generate_columns;
}

// Puzzles are drawn one after another from the item's own generator, each
// as a plain generate draws it, until one is kept; attempts counts the
// generator's attempts over all of them. Each draw is screened by the fast
// core's rating first, and only a puzzle that passes pays for the explained
// solve that tells the techniques it uses; the kept puzzle's rating is the
// one its screen took.
void GenerateJob::run(Workbench& bench, const Item& item, RecordWriter& out) const {
    seed_for(bench, seed_, item.ordinal);
    long attempts = 0;
    Grid puzzle{};
    RatingResult rating;
    do {
        if (stop_requested()) return;
        bench.symmetry = static_cast<Int>(symmetry_);
        bench.target_level = static_cast<Int>(difficulty_);
        bench.generate_at_target_level();
        attempts += bench.attempt_count;
        puzzle = bench.puzzle;
        bench.find_rating_level();
        rating = rating_result(bench);
    } while (!kept(bench, rating));
    const RatingValues values = rating_values(rating);
    out.write(item.line, {grid_to_text(puzzle), std::to_string(attempts), values.state, values.rating, values.steps});
}

// The explained solve switches on only the techniques of the rating's
// level, so a puzzle rated below a technique asked for cannot use it.
bool GenerateJob::kept(Workbench& bench, const RatingResult& rating) const {
    if (wanted_.stars != 0 && (rating.outcome != RatingOutcome::stars || rating.stars != wanted_.stars)) return false;
    if (wanted_.needs == 0) return true;
    if ((wanted_.needs & ~techniques_of_level(bench.rating_level)) != 0) return false;
    unsigned used = 0;
    for (const PassRecord& pass : explain_solution(bench).passes)
        for (const Finding& f : pass.findings)
            if (f.technique >= 0) used |= 1u << f.technique;
    return (used & wanted_.needs) == wanted_.needs;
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
void CreateJob::run(Workbench& bench, const Item& item, RecordWriter& out) const {
    seed_for(bench, seed_, item.ordinal);
    bench.puzzle = item.grid;
    bench.take_pattern();
    if (bench.clue_count < fewest_pattern_cells || !search_with_restarts(bench, restarts_, *this)) {
        if (stop_requested()) return;
        out.write(item.line, {text_view(item.text), not_found, "", ""});
        return;
    }
    const Grid puzzle = bench.puzzle;
    bench.find_rating_level();
    const RatingValues values = rating_values(rating_result(bench));
    out.write(item.line, {grid_to_text(puzzle), values.state, values.rating, values.steps});
}

const Columns& VariantsJob::columns() const {
    static const Columns variant_columns{.list = {{"variant", ColumnKind::text}}, .numbered = true};
    return variant_columns;
}

void VariantsJob::run(Workbench& bench, const Item& item, RecordWriter& out) const {
    bench.puzzle = item.grid;
    bench.find_variants([&] { out.write(item.line, {grid_to_text(bench.puzzle)}); });
}

const Columns& RedundantJob::columns() const {
    static const Columns redundant_columns{
        .list = {{"puzzle", ColumnKind::text}, {"redundant", ColumnKind::list}}, .numbered = true};
    return redundant_columns;
}

// The cells the menu draws in red, as r<row>c<column> in reading order.
void RedundantJob::run(Workbench& bench, const Item& item, RecordWriter& out) const {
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
