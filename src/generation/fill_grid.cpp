// Growing a grid clue orbit by clue orbit, letting the solver (singles only,
// counting filled cells) fill in what follows from each clue.
#include <array>

#include "generation/generation_support.h"
#include "solver/fast/fallback_count.h"
#include "solver/fast/singles_level.h"
#include "solver/fast/fast_adapter.h"

namespace kelno {

namespace {

void start_from_empty_grid(Workbench& bench) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            bench.empty_cells[cell_of(x, y)] = empty_cell_code(x, y);
            bench.puzzle[x][y] = 0;
            bench.cand[x][y][0] = 0;
            for (int d = 1; d <= 9; ++d) bench.cand[x][y][d] = 1;
        }
    }
    bench.empty_count = 81;
}

// The engine's solves, each from all the clues, with the results in the
// solver's globals.
class EngineGrowth {
public:
    explicit EngineGrowth(Workbench& bench) : bench_(bench) {}

    int empty_count() const { return bench_.empty_count; }
    Int empty_cell(int i) const { return bench_.empty_cells[i]; }
    bool candidate(int x, int y, int d) const { return bench_.cand[x][y][d] == 1; }
    void add_clue(int, int) {}
    void solve() { bench_.solve(); }
    bool finished() const { return bench_.solve_count == 81 || bench_.contradiction == 1; }
    void finish() {}

private:
    Workbench& bench_;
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
template <class KeepAlive>
class FastGrowth {
public:
    // The engine's solves start from the clues alone, so only those start
    // empty here.
    FastGrowth(Workbench& bench, KeepAlive keep_alive)
        : bench_(bench), engine_(bench), keep_alive_(keep_alive), grid_(empty_grid()) {
        bench.puzzle = Grid{};
    }

    int empty_count() const { return on_engine_ ? engine_.empty_count() : 81 - grid_.filled(); }
    Int empty_cell(int i) const {
        if (on_engine_) return engine_.empty_cell(i);
        const int c = grid_.open_cell(i);
        return static_cast<Int>(10 * cell_x(c) + cell_y(c));
    }
    bool candidate(int x, int y, int d) const {
        return on_engine_ ? engine_.candidate(x, y, d) : grid_.holds(cell_of(x, y), d);
    }
    void add_clue(int x, int y) {
        const Int d = bench_.puzzle[x][y];
        usable_ = usable_ && d != 0 && grid_.add_given(cell_of(x, y), d);
    }
    // The engine's solve counts itself as a solve; so does a settled step.
    void solve() {
        if (!on_engine_ && usable_ && grid_.settle()) {
            keep_alive_();
            return;
        }
        if (!on_engine_) count_fallback(Fallback::fill_grid);
        on_engine_ = true;
        engine_.solve();
    }
    bool finished() const { return on_engine_ ? engine_.finished() : grid_.filled() == 81; }
    void finish() {
        if (on_engine_) return;
        fast::Board board;
        grid_.copy_to(board);
        take_fast_board(bench_, board, true);
    }

private:
    Workbench& bench_;
    EngineGrowth engine_;
    KeepAlive keep_alive_;
    fast::SinglesLevel grid_;
    bool usable_ = true;
    bool on_engine_ = false;
};

// One of the digits still possible in the cell, at random. A cell with none
// occurs only in a grid that is already impossible; it gets 0, and the fill
// ends with the contradiction that discards it. The random number is drawn
// all the same, so every later draw stays where the algorithm puts it.
template <class Growth>
Int random_candidate(Workbench& bench, const Growth& growth, int x, int y) {
    std::array<Int, 9> digits{};
    int count = 0;
    for (int d = 1; d <= 9; ++d) {
        if (growth.candidate(x, y, d)) digits[count++] = static_cast<Int>(d);
    }
    return digits[generation::random_below(bench, count)];
}

template <class Growth>
void grow(Workbench& bench, Growth& growth) {
    do {
        const Int chosen = growth.empty_cell(generation::random_below(bench, growth.empty_count()));
        bench.set_image_range();
        generation::walk_orbit(bench, empty_code_x(chosen), empty_code_y(chosen), [&](int x, int y) {
            bench.puzzle[x][y] =
                bench.fill_from_solution == 0 ? random_candidate(bench, growth, x, y) : bench.aux_grid[x][y][0];
            growth.add_clue(x, y);
            // Each solve starts again from the clues, so the next image sees
            // this clue and all that follows from it. Digits copied from the
            // solution do not depend on the candidates, so there only the
            // orbit's last solve, whose results are kept, is needed.
            if (bench.fill_from_solution == 0 || bench.image_number + bench.image_step > bench.image_last)
                growth.solve();
        });
    } while (!growth.finished());
    growth.finish();
}

}  // namespace

void Workbench::fill_grid() {
    solver_mode = counting_mode;
    solver_level = 0;
    if (fast_core_answers(*this, FastQuestion::solve)) {
        FastGrowth growth(*this, [this] { keep_alive(); });
        grow(*this, growth);
    } else {
        start_from_empty_grid(*this);
        EngineGrowth growth(*this);
        grow(*this, growth);
    }
}

}  // namespace kelno
