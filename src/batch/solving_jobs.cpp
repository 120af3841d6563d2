// rate and solve: the menu's rating, and the technique solver with every
// technique switched on.
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>

#include "batch/grid_forms.h"
#include "batch/candidate_start.h"
#include "batch/path_figures.h"
#include "batch/rating_values.h"
#include "batch/solving_jobs.h"
#include "rating/needed_techniques.h"
#include "rating/rate.h"
#include "rating/solution_path.h"
#include "rating/technique_switches.h"
#include "solver/exact/exact_search.h"
#include "solver/grid_text.h"

namespace kelno::batch {

namespace {

// A number of its own for each thread that counts, in the order they first
// count.
std::size_t thread_slot() {
    static std::atomic<std::size_t> next{0};
    thread_local const std::size_t slot = next.fetch_add(1, std::memory_order_relaxed);
    return slot;
}

}  // namespace

RateJob::RateJob(Notation notation, bool figures)
    : figures_(figures || notation != Notation::plain), plain_(notation == Notation::plain) {
    columns_ = {.list = {{"puzzle", ColumnKind::text},
                         {"state", ColumnKind::text},
                         {"rating", ColumnKind::number},
                         {"steps", ColumnKind::number}},
                .outcome = 1};
    if (figures_)
        for (const Column& column : figure_columns()) columns_.list.push_back(column);
}

void RateJob::run(Worker& worker, const Item& item, RecordWriter& out) const {
    std::optional<SolutionPath> path;
    if (figures_) path = explain_solution(worker.engine, item.grid);
    const RatingResult result = path ? path->rating : rate(worker.engine, item.grid);
    const std::size_t at = result.outcome == RatingOutcome::stars ? static_cast<std::size_t>(result.stars - 1)
                           : result.outcome == RatingOutcome::not_solved ? 5 : 6;
    rated_[thread_slot() % rated_.size()].of[at].fetch_add(1, std::memory_order_relaxed);
    RatingValues values = rating_values(result);
    // Only a puzzle no level solves can have several solutions, and the
    // exact count is cheap beside its rating.
    if (result.outcome == RatingOutcome::not_solved && count_solutions(item.grid).count == 2) values.state = "multiple";
    // Plain text keeps the figures' places with "-" for an absent value.
    const std::string_view absent = path && plain_ ? "-" : "";
    out.begin(item.line);
    out.value(text_view(item.text));
    out.value(values.state);
    for (const std::string* value : {&values.rating, &values.steps}) out.value(value->empty() ? absent : *value);
    if (path) {
        PathFigures figures = path_figures(item.grid, *path);
        figures.needs = needed_techniques(worker.engine, item.grid, path->rating, figures.used);
        for (const std::string& value : figure_values(figures)) out.value(value);
    }
    out.end();
}

long RateJob::rated(std::size_t at) const {
    long count = 0;
    for (const Counts& counts : rated_) count += counts.of[at].load();
    return count;
}

// A bar of up to 40 marks per rating, every rating that occurs at least one.
std::string RateJob::summary() const {
    static const char* const names[] = {"1 star", "2 stars", "3 stars", "4 stars", "5 stars", "not solved", "invalid"};
    constexpr std::size_t ratings = std::size(names);
    long most = 1;
    for (std::size_t i = 0; i < ratings; ++i) most = std::max(most, rated(i));
    std::string out;
    for (std::size_t i = 0; i < ratings; ++i) {
        const long count = rated(i);
        char line[64];
        std::snprintf(line, sizeof line, "%-10s %10ld", names[i], count);
        out += line;
        if (count > 0) out += " " + std::string(static_cast<std::size_t>(std::max(1L, 40 * count / most)), '#');
        out += "\n";
    }
    return out;
}

SolveJob::SolveJob(const Format& format)
    : format_(format),
      columns_{.list = {{"puzzle", ColumnKind::text},
                        {"reached", is_block_form(format.form) ? ColumnKind::block : ColumnKind::text},
                        {"state", ColumnKind::text}},
               .outcome = 2,
               .uses_candidates = true} {}

// The rating's technique pass with all eleven techniques on from the start;
// the cells it fills are its placed digits, 0 where it stopped.
void SolveJob::run(Worker& worker, const Item& item, RecordWriter& out) const {
    Engine& engine = worker.engine;
    const CandidateStart start(engine, item);
    engine.puzzle = item.grid;
    engine.solver_mode = technique_mode;
    engine.preview_only = 0;
    engine.activity = activity_rating;
    enable_all_techniques(engine);
    engine.solve();
    const std::string reached = grid_in_form(engine.cand, format_);
    const char* state = engine.contradiction != 0 ? "invalid" : engine.solve_count == 81 ? "solved" : "stuck";
    out.write(item.line, {text_view(item.text), reached, state});
}

const Columns& CountJob::columns() const {
    static const Columns count_columns{
        .list = {{"puzzle", ColumnKind::text}, {"solutions", ColumnKind::text}, {"solution", ColumnKind::text}},
        .outcome = 1};
    return count_columns;
}

// The search stops at a second solution, so it knows no count beyond one.
void CountJob::run(Worker&, const Item& item, RecordWriter& out) const {
    const ExactResult result = count_solutions(item.grid);
    const char* const counts[] = {"none", "unique", "multiple"};
    GridText solution;
    if (result.count == 1) write_grid_text(result.solution, solution.data());
    out.write(item.line, {text_view(item.text), counts[result.count],
                          result.count == 1 ? text_view(solution) : std::string_view()});
}

}  // namespace kelno::batch
