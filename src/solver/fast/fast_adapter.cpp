// The engine's entries to the fast core. Each asks fast_core_answers first
// and runs solve() where the fast core does not answer; where it answers,
// it serves the window once as solve() does, takes the fast core's board
// into the globals, or solves from the givens where the fast core says that
// only the engine's passes give the end.
#include "solver/fast/fast_adapter.h"

#include <algorithm>

#include "solver/fast/fallback_count.h"
#include "solver/fast/solves.h"

namespace kelno {

namespace {

// As solve() counts: filled cells in counting mode and on the rating's
// singles level, candidate flags otherwise.
bool counts_filled_cells(const Engine& engine) {
    return engine.solver_mode == counting_mode || engine.activity == activity_rating_singles;
}

bool every_technique_on(const Engine& engine) {
    return std::all_of(engine.tech.begin(), engine.tech.end(), [](const auto& row) { return row[tech_on] == 1; });
}

void write_grid(const fast::Board& board, CandGrid& cand) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int c = cell_of(x, y);
            cand[x][y] = flags_of[board.cell[c]];
            cand[x][y][0] = static_cast<Int>(board.placed[c] == 0 ? 0 : lowest_bit(board.placed[c]));
        }
    }
}

}  // namespace

// The rows of the table in solver/fast/README.md, and why each end is the
// engine's there: its section "Why the ends agree".
bool fast_core_answers(const Engine& engine, FastQuestion question) {
    if (!engine.fast_core) return false;
    const bool counting = counts_filled_cells(engine);
    switch (question) {
    case FastQuestion::solve:
        // Counting ends by filled cells, the engine's end only at level 0.
        return engine.solver_mode != technique_mode && (!counting || engine.solver_level == 0);
    case FastQuestion::search_solve:
        return engine.solver_mode == generation_mode && !counting;
    case FastQuestion::every_technique:
        // The would-help flags of a technique that is off, and a preview,
        // come from the engine's passes only.
        return engine.solver_mode == technique_mode && engine.preview_only == 0 && !counting &&
               every_technique_on(engine);
    case FastQuestion::rating:
        // From the givens whatever the globals; fast::rate hands a puzzle
        // that meets a contradiction back itself.
        return true;
    }
    return false;
}

void take_fast_board(Engine& engine, const fast::Board& board, bool counting) {
    write_grid(board, engine.cand);
    engine.contradiction = 0;
    if (counting) {
        engine.solve_count = static_cast<Int>(board.filled);
        engine.empty_count = 0;
        for (int c = 0; c < 81; ++c) {
            if (board.placed[c] != 0) continue;
            engine.empty_cells[engine.empty_count++] = empty_cell_code(cell_x(c), cell_y(c));
        }
    } else {
        engine.solve_count = static_cast<Int>(board.flag_count());
    }
    // The last pass of a solve that meets no contradiction changes nothing
    // that is counted.
    engine.previous_count = engine.solve_count;
}

void Engine::fast_solve(bool solution_known) {
    if (!fast_core_answers(*this, FastQuestion::solve)) {
        solve();
        return;
    }
    keep_alive();
    fast::Board board;
    if (fast::solve_at_level(board, puzzle, solver_level, solution_known) == fast::End::engine) {
        count_fallback(Fallback::fast_solve);
        solve_from_givens();
        return;
    }
    take_fast_board(*this, board, counts_filled_cells(*this));
}

void Engine::fast_solve_to_lowest_level() {
    solver_level = 0;
    if (!fast_core_answers(*this, FastQuestion::search_solve)) {
        for (fast_solve(true); solve_count != 81; fast_solve(true)) ++solver_level;
        return;
    }
    keep_alive();
    fast::Board board;
    fast::solve_to_lowest_level(board, puzzle, solver_level, [this] { keep_alive(); });
    take_fast_board(*this, board, false);
}

void Engine::fast_solve_within(const Grid& completable, const Grid& solution) {
    if (!fast_core_answers(*this, FastQuestion::search_solve)) {
        solve();
        return;
    }
    keep_alive();
    fast::Board board;
    if (fast::solve_within(board, puzzle, solver_level, completable, solution) == fast::End::engine) {
        count_fallback(Fallback::fast_solve_within);
        solve_from_givens();
        return;
    }
    take_fast_board(*this, board, false);
}

bool Engine::completes_within(const Grid& completable, const Grid& solution, fast::RemovalMemory* memory) {
    if (!fast_core_answers(*this, FastQuestion::search_solve)) {
        solve();
        return solve_count == 81;
    }
    if (memory == nullptr) {
        fast::RemovalMemory own;
        return completes_within(completable, solution, &own);
    }
    // Once per question, as every solve does, answered by a solve or not.
    keep_alive();
    switch (fast::completes_within(puzzle, solver_level, completable, solution, *memory)) {
    case fast::End::none:
        return false;
    case fast::End::board:
        take_fast_board(*this, memory->board, false);
        break;
    case fast::End::engine:
        count_fallback(Fallback::completes_within);
        solve_from_givens();
        break;
    }
    return solve_count == 81;
}

void Engine::fast_trial_solve(fast::TrialBase& base) {
    if (!fast_core_answers(*this, FastQuestion::search_solve)) {
        solve();
        return;
    }
    keep_alive();
    // init_candidates clears the singles, which the board display shows.
    single_found = {};
    if (const fast::Board* ended = base.solve(puzzle, solver_level)) {
        take_fast_board(*this, *ended, false);
    } else {
        contradiction = 1;
    }
}

void Engine::fast_technique_solve() {
    if (!fast_core_answers(*this, FastQuestion::every_technique)) {
        solve();
        return;
    }
    keep_alive();
    fast::Board board;
    if (fast::solve_every_technique(board, puzzle) == fast::End::engine) {
        count_fallback(Fallback::fast_technique_solve);
        solve_from_givens();
        return;
    }
    take_fast_board(*this, board, false);
    for (auto& row : tech) row[tech_would_help] = 0;
    single_found = {};
}

}  // namespace kelno
