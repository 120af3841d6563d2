// The engine against the plain step-for-step solver of plain_engine.cpp over
// puzzles of every collection, in every way the program calls the solver:
// each global a solve or a pass promises must end with the same value.
#include <gtest/gtest.h>

#include <random>

#include "brute_force.h"
#include "plain_engine.h"
#include "solver/grid_text.h"
#include "solver/techniques.h"
#include "test_data.h"

namespace kelno::test {
namespace {

struct Call {
    Int solver_mode;
    Int solver_level;
    Int activity;
    int switches;  // bit t switches technique t on
};

// Rating, editor and step-through calls of the technique pass with all,
// some and no techniques (the off ones set would-help flags), counting
// singles only, and the generators' calls at every level in both modes.
constexpr Call calls[] = {
    {0, 0, 6, 0x7ff}, {0, 0, 6, 0x003}, {0, 0, 7, 0x000}, {0, 0, 1, 0x555}, {0, 0, 2, 0x2aa},
    {1, 0, 5, 0},     {1, 1, 5, 0},     {1, 2, 5, 0},     {1, 3, 5, 0},     {2, 0, 5, 0},
    {2, 1, 5, 0},     {2, 2, 5, 0},
};

template <class E>
void set_up(E& e, const Grid& puzzle, const Call& call, char letter) {
    e.puzzle = puzzle;
    e.solver_mode = call.solver_mode;
    e.solver_level = call.solver_level;
    e.activity = call.activity;
    e.key = std::string(1, letter);
    for (int t = 0; t < technique_count; ++t) e.tech[t][tech_on] = static_cast<Int>((call.switches >> t) & 1);
}

// The name of the first global that differs, or "" when all agree.
std::string first_difference(const Engine& a, const PlainEngine& b) {
    if (a.cand != b.cand) return "cand";
    if (a.cand_next != b.cand_next) return "cand_next";
    if (a.single_found != b.single_found) return "single_found";
    if (a.aux_grid != b.aux_grid) return "aux_grid";
    if (a.tech != b.tech) return "tech";
    if (a.solve_count != b.solve_count) return "solve_count";
    if (a.previous_count != b.previous_count) return "previous_count";
    if (a.pass_count != b.pass_count) return "pass_count";
    if (a.contradiction != b.contradiction) return "contradiction";
    if (a.empty_count != b.empty_count) return "empty_count";
    for (int i = 0; i < a.empty_count; ++i) {
        if (a.empty_cells[i] != b.empty_cells[i]) return "empty_cells";
    }
    if (a.column_empty_count != b.column_empty_count || a.row_empty_count != b.row_empty_count ||
        a.box_empty_count != b.box_empty_count) {
        return "empty counts";
    }
    return "";
}

// Clues taken away (several solutions) or two clues overwritten (often
// clashing givens), besides the puzzle as it is.
std::vector<Grid> forms_of(const Grid& puzzle, std::mt19937& random) {
    std::uniform_int_distribution<int> cell(0, 8), value(1, 9);
    Grid fewer = puzzle, clashing = puzzle;
    for (int i = 0; i < 6; ++i) fewer[cell(random)][cell(random)] = 0;
    for (int i = 0; i < 2; ++i) clashing[cell(random)][cell(random)] = static_cast<Int>(value(random));
    return {puzzle, fewer, clashing};
}

struct Sample {
    const char* file;
    std::size_t limit;
    std::size_t stride;
};

constexpr Sample samples[] = {
    {"technique_cases.txt", 0, 3},          {"sudoku_exchange_easy.txt", 20, 25},
    {"sudoku_exchange_medium.txt", 20, 25}, {"sudoku_exchange_hard.txt", 20, 25},
    {"sudoku_exchange_diabolical.txt", 20, 25}, {"17_clue.txt", 30, 1601},
    {"forum_hardest_1106_rated.txt", 25, 15}, {"magictour_top1465.txt", 30, 49},
    {"norvig_top95.txt", 19, 5},            {"serg_benchmark.txt", 20, 499},
};

std::vector<Grid> sample_puzzles() {
    std::vector<Grid> puzzles;
    std::mt19937 random(7);
    for (const Sample& s : samples) {
        for (const std::string& cells : read_puzzles(s.file, s.limit, s.stride)) {
            for (const Grid& form : forms_of(grid_from_text(cells), random)) puzzles.push_back(form);
        }
    }
    return puzzles;
}

TEST(Differential, EverySolveEndsAsThePlainSolver) {
    const std::vector<Grid> puzzles = sample_puzzles();
    ASSERT_GT(puzzles.size(), 500u);
    int index = 0;
    for (const Grid& puzzle : puzzles) {
        for (const Call& call : calls) {
            const char letter = techniques[static_cast<std::size_t>(index++ % technique_count)].letter;
            Engine fast;
            PlainEngine plain;
            set_up(fast, puzzle, call, letter);
            set_up(plain, puzzle, call, letter);
            fast.solve();
            plain.solve();
            ASSERT_EQ(first_difference(fast, plain), "")
                << "puzzle " << index / 12 << " mode " << call.solver_mode << " level " << call.solver_level;
        }
    }
}

// One engine for every solve, as a workbench keeps it: the searches remember
// masks at which they found nothing, and no such memory may carry over
// wrongly from one puzzle or call to the next. Every other puzzle, each
// solved in every way twice over in a different order.
TEST(Differential, AnEngineKeptAcrossSolvesEndsAsThePlainSolver) {
    const std::vector<Grid> puzzles = sample_puzzles();
    Engine fast;
    PlainEngine plain;
    constexpr int call_count = static_cast<int>(std::size(calls));
    for (std::size_t p = 0; p < puzzles.size(); p += 2) {
        for (int i = 0; i < 2 * call_count; ++i) {
            const Call& call = calls[i < call_count ? i : (7 * i + static_cast<int>(p)) % call_count];
            const char letter = techniques[static_cast<std::size_t>(i % technique_count)].letter;
            set_up(fast, puzzles[p], call, letter);
            set_up(plain, puzzles[p], call, letter);
            fast.solve();
            plain.solve();
            ASSERT_EQ(first_difference(fast, plain), "")
                << "puzzle " << p << " mode " << call.solver_mode << " level " << call.solver_level;
        }
    }
}

// Passes called on their own, as the step-through does, on grids whose
// flags were changed by hand after a solve: a preview, a committing pass,
// and a generation pass at level 2.
TEST(Differential, PassesOnHandEditedGridsEndAsThePlainSolver) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> cell(0, 8), digit(1, 9);
    int index = 0;
    for (const Grid& puzzle : sample_puzzles()) {
        Engine fast;
        PlainEngine plain;
        const Call call = calls[index++ % 5];
        set_up(fast, puzzle, call, techniques[static_cast<std::size_t>(index % technique_count)].letter);
        set_up(plain, puzzle, call, techniques[static_cast<std::size_t>(index % technique_count)].letter);
        fast.solver_level = plain.solver_level = 0;
        fast.solver_mode = plain.solver_mode = counting_mode;
        fast.solve();
        plain.solve();
        for (int i = 0; i < 12; ++i) {
            const int x = cell(random), y = cell(random), d = digit(random);
            fast.cand[x][y][d] = plain.cand[x][y][d] = 0;
        }
        for (Int preview : {1, 0}) {
            fast.preview_only = plain.preview_only = preview;
            fast.technique_pass();
            plain.technique_pass();
            ASSERT_EQ(first_difference(fast, plain), "") << "technique pass, puzzle " << index;
        }
        fast.solver_level = plain.solver_level = 2;
        fast.generation_pass();
        plain.generation_pass();
        ASSERT_EQ(first_difference(fast, plain), "") << "generation pass, puzzle " << index;
    }
}

}  // namespace
}  // namespace kelno::test
