// The work behind one editor keystroke, which must fit in a 60 Hz frame
// (16.7 ms): on an empty cell a full solve and a board refresh; on a given
// cell also the solve without that given and its candidates drawn.
#include <benchmark/benchmark.h>

#include <string>

#include "editor/puzzle_editor.h"
#include "platform/headless_platform.h"
#include "rating/technique_switches.h"
#include "screens/solver_screen.h"
#include "shell/workbench.h"
#include "solver/grid_text.h"

namespace {

using kelno::Grid;
using kelno::grid_from_text;
using kelno::HeadlessPlatform;
using kelno::Int;
using kelno::Workbench;

struct Puzzle {
    const char* name;
    const char* cells;
    const char* to_given;  // the moves from (0, 0) to a given
    int given_column;      // where they lead in the top row
};

const Puzzle puzzles[] = {
    // sudoku_exchange_easy.txt:2, singles only
    {"singles", "302401809001000300000000000040708010780502036000090000200609003900000008800070005", "", 0},
    // sudoku_exchange_by_se.txt:15557 (SE 5.0), five stars
    {"five_stars", "200750804009000000300006010004307002700000006100508400020400008000000300507039001", "", 0},
    // forum_hardest_1106_rated.txt:34, beyond every technique here
    {"hardest", "2.......6.5..8..1...4...9...7.3.1......82.......7.5.3...9...4...8..1..5.6.......2", "", 0},
    // 17_clue.txt:39844, a sparse grid
    {"seventeen_clues", "........1.......23..4..5.........6......745..13..........3.......8.4.7..2.......9", "j", 8},
};

constexpr int keys_per_session = 64;

enum class Keystroke { given_digit, technique_toggle, empty_cell };

// One editor session of `keys_per_session` keys on a cell that holds a
// given (or on the emptied cell (0, 0)); the counter is the time per key.
// On a given its own digit typed again keeps the puzzle as it is, with every
// technique on; a technique letter pressed twice leaves the set as it was,
// but half the keys run with it off. Every key is followed by the solves
// that the editor runs for it: on a given two, and the given's candidates
// drawn. With fast_core off every solve runs on the engine.
void keystrokes(benchmark::State& state, Keystroke keystroke, bool fast_core) {
    const Puzzle& puzzle = puzzles[state.range(0)];
    const bool on_given = keystroke != Keystroke::empty_cell;
    std::string keys = on_given ? puzzle.to_given : "";
    const Grid grid = grid_from_text(puzzle.cells);
    const char given = static_cast<char>('0' + grid[puzzle.given_column][0]);
    const char key = keystroke == Keystroke::given_digit ? given : keystroke == Keystroke::technique_toggle ? 'b' : '0';
    keys.append(keys_per_session, key);
    for (auto _ : state) {
        HeadlessPlatform platform;
        Workbench bench(platform);
        bench.start_up();
        bench.engine.fast_core = fast_core;
        bench.engine.puzzle = grid;
        if (!on_given) bench.engine.puzzle[0][0] = 0;
        platform.push_keys(keys + "\x1b");
        bench.engine.key = "d";
        puzzle_editor(bench.console, bench.engine, bench.files);
        benchmark::DoNotOptimize(bench.engine.cand);
    }
    state.SetLabel(puzzle.name);
    state.counters["per_key"] =
        benchmark::Counter(keys_per_session, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_KeystrokeOnGivenCell(benchmark::State& state) { keystrokes(state, Keystroke::given_digit, true); }
void BM_KeystrokeOnGivenCellOnEngine(benchmark::State& state) { keystrokes(state, Keystroke::given_digit, false); }
void BM_TechniqueToggleOnGivenCell(benchmark::State& state) { keystrokes(state, Keystroke::technique_toggle, true); }
void BM_KeystrokeOnEmptyCell(benchmark::State& state) { keystrokes(state, Keystroke::empty_cell, true); }
void BM_KeystrokeOnEmptyCellOnEngine(benchmark::State& state) { keystrokes(state, Keystroke::empty_cell, false); }

// The two parts of an empty-cell keystroke on their own.
void BM_SolveAndRefresh(benchmark::State& state) {
    HeadlessPlatform platform;
    Workbench bench(platform);
    bench.start_up();
    bench.engine.puzzle = grid_from_text(puzzles[state.range(0)].cells);
    bench.engine.activity = kelno::activity_editor;
    enable_all_techniques(bench.engine);
    draw_frame(bench.console, bench.engine);
    for (auto _ : state) {
        bench.engine.solve();
        refresh_board(bench.console, bench.engine);
        benchmark::DoNotOptimize(bench.engine.cand);
    }
    state.SetLabel(puzzles[state.range(0)].name);
}

BENCHMARK(BM_KeystrokeOnGivenCell)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeOnGivenCellOnEngine)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TechniqueToggleOnGivenCell)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeOnEmptyCell)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeystrokeOnEmptyCellOnEngine)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveAndRefresh)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
