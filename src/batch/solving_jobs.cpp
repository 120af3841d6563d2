// rate and solve: the menu's rating, and the technique solver with every
// technique switched on.
#include "batch/rating_values.h"
#include "batch/solving_jobs.h"
#include "solver/exact_search.h"
#include "solver/grid_text.h"

namespace kelno::batch {

// The menu's "not solved" is the solver's "stuck", the word of solve's
// state column.
RatingValues rating_values(const RatingResult& result) {
    switch (result.outcome) {
    case RatingOutcome::invalid:
        return {"invalid", "", ""};
    case RatingOutcome::not_solved:
        return {"stuck", "", ""};
    case RatingOutcome::stars:
        break;
    }
    return {"solved", std::to_string(result.stars), result.stars == 1 ? std::to_string(result.steps) : ""};
}

const Columns& RateJob::columns() const {
    static const Columns rate_columns{.list = {{"puzzle", ColumnKind::text},
                                               {"state", ColumnKind::text},
                                               {"rating", ColumnKind::number},
                                               {"steps", ColumnKind::number}},
                                      .outcome = 1};
    return rate_columns;
}

void RateJob::run(Workbench& bench, const Item& item, std::vector<Record>& out) const {
    bench.puzzle = item.grid;
    bench.find_rating_level();
    RatingValues values = rating_values(rating_result(bench));
    Record& record = out.emplace_back();
    record.line = item.line;
    record.values.reserve(4);
    record.values.push_back(grid_to_text(item.grid));
    record.values.push_back(std::move(values.state));
    record.values.push_back(std::move(values.rating));
    record.values.push_back(std::move(values.steps));
}

const Columns& SolveJob::columns() const {
    static const Columns solve_columns{
        .list = {{"puzzle", ColumnKind::text}, {"reached", ColumnKind::text}, {"state", ColumnKind::text}},
        .outcome = 2};
    return solve_columns;
}

// The rating's technique pass with all eleven techniques on from the start;
// the cells it fills are its placed digits, 0 where it stopped.
void SolveJob::run(Workbench& bench, const Item& item, std::vector<Record>& out) const {
    bench.puzzle = item.grid;
    bench.solver_mode = technique_mode;
    bench.preview_only = 0;
    bench.activity = activity_rating;
    bench.enable_all_techniques();
    bench.solve();
    Grid reached{};
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) reached[x][y] = bench.cand[x][y][0];
    const char* state = bench.contradiction != 0 ? "invalid" : bench.solve_count == 81 ? "solved" : "stuck";
    out.push_back({item.line, {grid_to_text(item.grid), grid_to_text(reached), state}});
}

const Columns& CountJob::columns() const {
    static const Columns count_columns{
        .list = {{"puzzle", ColumnKind::text}, {"solutions", ColumnKind::text}, {"solution", ColumnKind::text}},
        .outcome = 1};
    return count_columns;
}

// The search stops at a second solution, so it knows no count beyond one.
void CountJob::run(Workbench&, const Item& item, std::vector<Record>& out) const {
    const ExactResult result = count_solutions(item.grid);
    const char* const counts[] = {"none", "unique", "multiple"};
    out.push_back({item.line,
                   {grid_to_text(item.grid), counts[result.count],
                    result.count == 1 ? grid_to_text(result.solution) : ""}});
}

}  // namespace kelno::batch
