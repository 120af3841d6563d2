/*
 * Rates, explains, hints and generates puzzles on the SE ladder, one item per run call. Apart from
 * generation, a run first gets a state and a starting grid from se_puzzle, hands the grid to the
 * ladder, and turns solved into stuck when the ladder cannot go on. Generation instead draws
 * puzzles from the worker's random source until er_in and path_needs accept one. The values a run
 * writes follow the order of its columns(), so the two must change together.
 */
#include "batch/se_jobs.h"

#include "batch/se_needs.h"
#include "batch/se_scale.h"
#include "batch/text_lines.h"
#include "generation/minimal_puzzle.h"
#include "generation/random_below.h"
#include "generation/symmetry_menu.h"
#include "ladder/step_text.h"
#include "solver/grid_text.h"

namespace kelno::batch {

namespace {

struct SeFigures {
    std::string er, ep, ed, hardest;
};

// The figures of the steps made; none when there were none.
SeFigures figures_of(const ladder::SeRating& rating) {
    // Four empty strings, which leave the figure columns empty; front() below needs at least one
    // step.
    if (rating.steps.empty()) return {};
    // The strict comparison keeps the first of equals: for difficulties 23, 45, 45 it is the
    // second step.
    const ladder::Step* hardest = &rating.steps.front();
    for (const ladder::Step& step : rating.steps)
        if (step.difficulty > hardest->difficulty) hardest = &step;
    return {se_number(rating.er), se_number(rating.ep), se_number(rating.ed), technique_key(hardest->technique)};
}

// Only solved can become stuck: invalid and multiple come without a grid, so their rating says
// nothing about the ladder.
SeState end_state(const SePuzzle& puzzle, const ladder::SeRating& rating) {
    return puzzle.state == SeState::solved && !rating.solved ? SeState::stuck : puzzle.state;
}

// Without a grid the ladder is not run and the rating has no steps, so figures_of gives empty
// figures.
ladder::SeRating rating_of(const SePuzzle& puzzle, bool uniqueness) {
    if (!puzzle.grid) return {};
    return ladder::rate_se(*puzzle.grid, ladder::PathOptions{.uniqueness = uniqueness});
}

std::string steps_json(const std::vector<ladder::Step>& steps) {
    std::string out = "[";
    for (const ladder::Step& step : steps) {
        // More than the opening bracket means an object is already there; no steps at all give [].
        if (out.size() > 1) out += ',';
        out += "{\"difficulty\":" + se_number(step.difficulty) + ",\"technique\":\"" + technique_key(step.technique) +
               "\",\"step\":\"";
        // Step texts hold letters, digits, blanks and = < > , ; : ( ) + - only.
        out += ladder::step_text(step) + "\"}";
    }
    return out + "]";
}

// What the hint of level 2 shows of where a step is: its units, else its
// pattern's cells, else the cells it changes.
std::string place_of(const ladder::Step& step) {
    if (!step.units.empty()) {
        std::string out;
        for (const std::int8_t unit : step.units) {
            if (!out.empty()) out += ", ";
            out += ladder::unit_name(unit);
        }
        return out;
    }
    std::vector<std::int8_t> cells = step.cells;
    // Reached only for a step with neither units nor cells; placed cells come before those that
    // lose a candidate.
    if (cells.empty())
        for (const auto& changes : {step.placements, step.eliminations})
            for (const ladder::CellDigit& change : changes) cells.push_back(change.cell);
    return ladder::compressed_cells(cells);
}

// Points into the item's record, so it must not outlive that record; null makes se_puzzle start
// from the givens alone.
const formats::CandidateMasks* candidates_of(const Item& item) {
    return item.record && item.record->candidates ? &*item.record->candidates : nullptr;
}

}  // namespace

const Columns& SeRateJob::columns() const {
    static const Columns se_columns{.list = {{"puzzle", ColumnKind::text},
                                             {"state", ColumnKind::text},
                                             {"er", ColumnKind::number},
                                             {"ep", ColumnKind::number},
                                             {"ed", ColumnKind::number},
                                             {"hardest", ColumnKind::text}},
                                    .outcome = 1,
                                    .uses_candidates = true};
    return se_columns;
}

void SeRateJob::run(Worker&, const Item& item, RecordWriter& out) const {
    const SePuzzle puzzle = se_puzzle(item.grid, candidates_of(item));
    const ladder::SeRating rating = rating_of(puzzle, uniqueness_);
    const SeFigures figures = figures_of(rating);
    out.write(item.line, {text_view(item.text), state_word(end_state(puzzle, rating)), figures.er, figures.ep,
                          figures.ed, figures.hardest});
}

const Columns& LadderExplainJob::columns() const {
    static const Columns text_columns{.list = {{"text", ColumnKind::text}}, .outcome = 0, .uses_candidates = true};
    static const Columns json_columns{.list = {{"puzzle", ColumnKind::text},
                                               {"state", ColumnKind::text},
                                               {"er", ColumnKind::number},
                                               {"ep", ColumnKind::number},
                                               {"ed", ColumnKind::number},
                                               {"steps", ColumnKind::json}},
                                      .outcome = 1,
                                      .uses_candidates = true};
    return notation_ == Notation::json ? json_columns : text_columns;
}

// puzzle, rating with its state and figures, a line per step (its
// difficulty, then the step), the state again, a blank line.
void LadderExplainJob::run(Worker&, const Item& item, RecordWriter& out) const {
    const SePuzzle puzzle = se_puzzle(item.grid, candidates_of(item));
    const ladder::SeRating rating = rating_of(puzzle, uniqueness_);
    const SeFigures figures = figures_of(rating);
    const std::string state = state_word(end_state(puzzle, rating));
    // A second walk from the same grid, for the steps alone: state and figures stay with the
    // first, even where these steps go further.
    const std::vector<ladder::Step> steps =
        beyond_se_ && puzzle.grid
            ? ladder::rate_se(*puzzle.grid, {.uniqueness = uniqueness_, .beyond_se = true}).steps
            : rating.steps;
    if (notation_ == Notation::json) {
        out.write(item.line, {text_view(item.text), state, figures.er, figures.ep, figures.ed, steps_json(steps)});
        return;
    }
    TextLines lines(out, item.line, notation_ == Notation::plain ? line_end_ : nullptr);
    (lines.next() += "puzzle ") += text_view(item.text);
    std::string& rated = lines.next() += "rating " + state;
    // er is empty exactly when no step was made, as for an invalid puzzle; the line then ends with
    // the state.
    if (!figures.er.empty()) rated += " er " + figures.er + " ep " + figures.ep + " ed " + figures.ed;
    for (const ladder::Step& step : steps)
        ((lines.next() += se_number(step.difficulty)) += ' ') += ladder::step_text(step);
    lines.next() += state;
    lines.next();
    lines.finish();
}

const Columns& HintJob::columns() const {
    static const Columns hint_columns{.list = {{"puzzle", ColumnKind::text},
                                               {"state", ColumnKind::text},
                                               {"difficulty", ColumnKind::number},
                                               {"hint", ColumnKind::text}},
                                      .outcome = 1,
                                      .uses_candidates = true};
    return hint_columns;
}

// A solved grid needs no hint; one the ladder has no step for is stuck.
void HintJob::run(Worker&, const Item& item, RecordWriter& out) const {
    const SePuzzle puzzle = se_puzzle(item.grid, candidates_of(item));
    std::optional<ladder::Step> step;
    // A multiple or invalid puzzle has no grid, so it gets no step and keeps its own state word.
    if (puzzle.grid && !puzzle.grid->solved())
        step = ladder::next_step(*puzzle.grid, ladder::PathOptions{.uniqueness = uniqueness_});
    SeState state = puzzle.state;
    // Solved from se_puzzle only says that there is one solution. An unfilled grid with no next
    // step becomes stuck; a filled one stays solved.
    if (state == SeState::solved && !step && puzzle.grid && !puzzle.grid->solved()) state = SeState::stuck;
    // With a step the state column reads hint; without one it holds the state word, and difficulty
    // and hint are empty.
    out.write(item.line, {text_view(item.text), step ? "hint" : state_word(state),
                          step ? se_number(step->difficulty) : "", step ? hint_text(*step, level_) : ""});
}

const Columns& SeGenerateJob::columns() const {
    static const Columns generate_columns{.list = {{"puzzle", ColumnKind::text},
                                                   {"attempts", ColumnKind::number},
                                                   {"symmetry", ColumnKind::number},
                                                   {"state", ColumnKind::text},
                                                   {"er", ColumnKind::number},
                                                   {"ep", ColumnKind::number},
                                                   {"ed", ColumnKind::number},
                                                   {"hardest", ColumnKind::text}},
                                          .outcome = 3};
    return generate_columns;
}

void SeGenerateJob::run(Worker& worker, const Item& item, RecordWriter& out) const {
    // Seeding from the run's seed and the item's ordinal starts the random sequence afresh for
    // each item, whatever the worker drew before.
    worker.random.seed_64(item_seed(seed_, item.ordinal));
    // Attempts have no limit: the loop ends with an accepted puzzle or a requested stop, so a band
    // or needs that few puzzles meet can take long.
    for (long attempts = 1;; ++attempts) {
        const Symmetry symmetry = symmetry_ ? *symmetry_ : random_below(worker.random, 10);
        const Grid puzzle = minimal_puzzle(worker.engine, worker.random, symmetry);
        const std::optional<ladder::SeRating> rating = er_in(puzzle, range_);
        // er_in gives a rating only when the ladder solved the puzzle within the band, which is
        // why the record can say solved outright. An empty needs list accepts each such puzzle.
        if (rating && path_needs(*rating, needs_)) {
            const SeFigures figures = figures_of(*rating);
            // The symmetry is measured on the finished clues, so it can differ from the one drawn.
            out.write(item.line, {grid_to_text(puzzle), std::to_string(attempts),
                                  std::to_string(symmetry_of_clues(puzzle)), "solved", figures.er, figures.ep,
                                  figures.ed, figures.hardest});
            return;
        }
        // Asked only after a miss, so a matching puzzle is still written during a stop; a stopped
        // item leaves no record.
        if (stop_requested()) return;
    }
}

// Levels below 1 count as 1, and those above 3 as 3.
std::string hint_text(const ladder::Step& step, int level) {
    const std::string name(ladder::info(step.technique).name);
    if (level <= 1) return name;
    if (level == 2) return name + " in " + place_of(step);
    return ladder::step_text(step);
}

}  // namespace kelno::batch
