// Growing a grid clue orbit by clue orbit, letting the solver (singles only,
// counting filled cells) fill in what follows from each clue.
#include <array>

#include "generation/fill_grid.h"
#include "generation/random_below.h"
#include "solver/fast/fallback_count.h"
#include "solver/fast/singles_level.h"
#include "solver/fast/fast_adapter.h"

namespace kelno {

namespace {

void start_from_empty_grid(Engine& engine) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            engine.empty_cells[cell_of(x, y)] = empty_cell_code(x, y);
            engine.puzzle[x][y] = 0;
            engine.cand[x][y][0] = 0;
            for (int d = 1; d <= 9; ++d) engine.cand[x][y][d] = 1;
        }
    }
    engine.empty_count = 81;
}

// The engine's solves, each from all the clues, with the results in the
// solver's globals.
class EngineGrowth {
public:
    explicit EngineGrowth(Engine& engine) : engine_(engine) {}

    int empty_count() const { return engine_.empty_count; }
    Int empty_cell(int i) const { return engine_.empty_cells[i]; }
    bool candidate(int x, int y, int d) const { return engine_.cand[x][y][d] == 1; }
    void add_clue(int, int) {}
    void solve() { engine_.solve(); }
    bool finished() const { return engine_.solve_count == 81 || engine_.contradiction == 1; }
    void finish() {}

private:
    Engine& engine_;
};

// The empty grid on the singles level, built once.
const fast::SinglesLevel& empty_grid() {
    static const fast::SinglesLevel empty = [] {
        fast::SinglesLevel level;
        level.load(Grid{});
        return level;
    }();
    return empty;
}

// The same solves on the fast core's singles level, grown clue by clue with
// the singles that follow placed after each step, which ends where a solve
// from all the clues so far ends (solver/fast/README.md, "Why the ends
// agree"); the results go to the globals when the fill ends. A
// contradiction (or anything else the singles level leaves to the Board),
// which can come up only while the digits are drawn, hands the rest of the
// fill to the engine (it ends with that orbit).
class FastGrowth {
public:
    // The engine's solves start from the clues alone, so only those start
    // empty here.
    explicit FastGrowth(Engine& engine) : engine_(engine), engine_growth_(engine), grid_(empty_grid()) {
        engine.puzzle = Grid{};
    }

    int empty_count() const { return on_engine_ ? engine_growth_.empty_count() : 81 - grid_.filled(); }
    Int empty_cell(int i) const {
        if (on_engine_) return engine_growth_.empty_cell(i);
        const int c = grid_.open_cell(i);
        return empty_cell_code(cell_x(c), cell_y(c));
    }
    bool candidate(int x, int y, int d) const {
        return on_engine_ ? engine_growth_.candidate(x, y, d) : grid_.holds(cell_of(x, y), d);
    }
    void add_clue(int x, int y) {
        const Int d = engine_.puzzle[x][y];
        usable_ = usable_ && d != 0 && grid_.add_given(cell_of(x, y), d);
    }
    // The engine's solve counts itself as a solve; so does a settled step.
    void solve() {
        if (!on_engine_ && usable_ && grid_.settle()) {
            engine_.keep_alive();
            return;
        }
        if (!on_engine_) count_fallback(Fallback::fill_grid);
        on_engine_ = true;
        engine_growth_.solve();
    }
    bool finished() const { return on_engine_ ? engine_growth_.finished() : grid_.filled() == 81; }
    void finish() {
        if (on_engine_) return;
        fast::Board board;
        grid_.copy_to(board);
        take_fast_board(engine_, board, true);
    }

private:
    Engine& engine_;
    EngineGrowth engine_growth_;
    fast::SinglesLevel grid_;
    bool usable_ = true;
    bool on_engine_ = false;
};

// One of the digits still possible in the cell, at random. A cell with none
// occurs only in a grid that is already impossible; it gets 0, and the fill
// ends with the contradiction that discards it. The random number is drawn
// all the same, so every later draw stays where the algorithm puts it.
template <class Growth>
Int random_candidate(Random& random, const Growth& growth, int x, int y) {
    std::array<Int, 9> digits{};
    int count = 0;
    for (int d = 1; d <= 9; ++d) {
        if (growth.candidate(x, y, d)) digits[count++] = static_cast<Int>(d);
    }
    return digits[random_below(random, count)];
}

// The digits come from `solution` when there is one, else they are drawn.
template <class Growth>
void grow(Engine& engine, Random& random, Symmetry symmetry, Growth& growth, const Grid* solution) {
    do {
        const Int chosen = growth.empty_cell(random_below(random, growth.empty_count()));
        walk_orbit(symmetry, empty_code_x(chosen), empty_code_y(chosen), [&](int x, int y, bool last) {
            engine.puzzle[x][y] = solution == nullptr ? random_candidate(random, growth, x, y) : (*solution)[x][y];
            growth.add_clue(x, y);
            // Each solve starts again from the clues, so the next image sees
            // this clue and all that follows from it. Digits copied from the
            // solution do not depend on the candidates, so there only the
            // orbit's last solve, whose results are kept, is needed.
            if (solution == nullptr || last) growth.solve();
        });
    } while (!growth.finished());
    growth.finish();
}

void fill(Engine& engine, Random& random, Symmetry symmetry, const Grid* solution) {
    engine.solver_mode = counting_mode;
    engine.solver_level = 0;
    if (fast_core_answers(engine, FastQuestion::solve)) {
        FastGrowth growth(engine);
        grow(engine, random, symmetry, growth, solution);
    } else {
        start_from_empty_grid(engine);
        EngineGrowth growth(engine);
        grow(engine, random, symmetry, growth, solution);
    }
}

}  // namespace

std::optional<Grid> fill_grid(Engine& engine, Random& random, Symmetry symmetry) {
    fill(engine, random, symmetry, nullptr);
    if (engine.contradiction != 0) return std::nullopt;
    Grid grid{};
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) grid[x][y] = engine.cand[x][y][0];
    return grid;
}

Grid fill_from_solution(Engine& engine, Random& random, Symmetry symmetry, const Grid& solution) {
    fill(engine, random, symmetry, &solution);
    return engine.puzzle;
}

}  // namespace kelno
