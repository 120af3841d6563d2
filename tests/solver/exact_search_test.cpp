// The exact solution count against the brute force of the tests: a table of
// edge cases (clashes, empty and full grids, grids one step from a solution),
// and every puzzle of the collections.
#include "solver/exact/exact_search.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "brute_force.h"
#include "solver/grid_text.h"
#include "collection_shards.h"
#include "test_data.h"

namespace kelno::test {
namespace {

// The first puzzle of 17_clue.txt and its solution.
const std::string seventeen = ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";
const std::string solved = "953168742862734951417952836746893125281645397395271468138529674574386219629417583";

std::string with_cells(std::string cells, std::initializer_list<std::pair<int, char>> changes) {
    for (const auto& [index, ch] : changes) cells[index] = ch;
    return cells;
}

// True when `solution` is a full valid grid that keeps every given of `puzzle`.
bool solves(const Grid& solution, const Grid& puzzle) {
    for (int i = 0; i < 9; ++i) {
        unsigned column = 0, row = 0, box = 0;
        for (int j = 0; j < 9; ++j) {
            column |= 1u << solution[i][j];
            row |= 1u << solution[j][i];
            box |= 1u << solution[3 * (i / 3) + j / 3][3 * (i % 3) + j % 3];
        }
        if (column != 0x3FE || row != 0x3FE || box != 0x3FE) return false;
    }
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (puzzle[x][y] != 0 && puzzle[x][y] != solution[x][y]) return false;
        }
    }
    return true;
}

struct EdgeCase {
    const char* name;
    std::string cells;
    int count;
};

// Cells are numbered 9y + x. The four cells 10, 17, 19, 26 of `solved` hold
// 6 1 / 1 6 on two rows of one band: emptied, both orders fit.
const std::vector<EdgeCase> edge_cases = {
    {"empty_grid", std::string(81, '.'), 2},
    {"solved_grid", solved, 1},
    {"solved_grid_less_first_cell", with_cells(solved, {{0, '.'}}), 1},
    {"solved_grid_less_centre_cell", with_cells(solved, {{40, '0'}}), 1},
    {"solved_grid_less_last_cell", with_cells(solved, {{80, '.'}}), 1},
    {"solved_grid_less_a_row", solved.substr(0, 36) + std::string(9, '.') + solved.substr(45), 1},
    {"solved_grid_less_a_swappable_rectangle", with_cells(solved, {{10, '.'}, {17, '.'}, {19, '.'}, {26, '.'}}), 2},
    {"seventeen_clues", seventeen, 1},
    {"sixteen_of_the_seventeen_clues", with_cells(seventeen, {{17, '.'}}), 2},
    // Two of the seventeen taken away and a digit put where the solution
    // has another: sixteen givens, no solution, and nothing shows it before
    // about two thousand guesses.
    {"sixteen_givens_and_no_solution", with_cells(seventeen, {{38, '.'}, {41, '6'}, {62, '.'}}), 0},
    {"clash_in_a_row", "11" + std::string(79, '.'), 0},
    {"clash_in_a_column", with_cells(std::string(81, '.'), {{4, '7'}, {76, '7'}}), 0},
    {"clash_in_a_box", with_cells(std::string(81, '.'), {{60, '3'}, {80, '3'}}), 0},
    {"clash_in_a_full_grid", with_cells(solved, {{0, '5'}}), 0},
    {"clash_among_the_seventeen", with_cells(seventeen, {{8, '1'}}), 0},
    // Cell 8 sees 1..8 in its row and 9 in its column.
    {"cell_without_candidates", with_cells("12345678" + std::string(73, '.'), {{44, '9'}}), 0},
    // Every cell has candidates, but digit 1 has no cell left in row 0.
    {"digit_without_a_cell", with_cells(std::string(81, '.'), {{9, '1'}, {21, '1'}, {6, '2'}, {7, '3'}, {44, '1'}}),
     0},
};

void PrintTo(const EdgeCase& edge_case, std::ostream* out) { *out << edge_case.name; }

class ExactSearchEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ExactSearchEdge, CountsAsTheBruteForce) {
    const Grid puzzle = grid_from_text(GetParam().cells);
    Grid first{};
    const int brute = count_solutions(puzzle, 2, &first);
    ASSERT_EQ(brute, GetParam().count) << "the table disagrees with the brute force";
    const ExactResult result = kelno::count_solutions(puzzle);
    EXPECT_EQ(result.count, GetParam().count);
    EXPECT_EQ(result.solution, brute == 1 ? first : Grid{});
}

INSTANTIATE_TEST_SUITE_P(Cases, ExactSearchEdge, ::testing::ValuesIn(edge_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExactSearch, CellValuesOutsideTheDigitsHaveNoSolution) {
    for (const Int value : {Int{10}, Int{-1}, Int{16}, Int{-32768}}) {
        Grid puzzle = grid_from_text(solved);
        puzzle[4][4] = value;
        const ExactResult result = kelno::count_solutions(puzzle);
        EXPECT_EQ(result.count, 0) << value;
        EXPECT_EQ(result.solution, Grid{}) << value;
    }
}

// Cells where two grids differ.
int differing_cells(const Grid& a, const Grid& b) {
    int cells = 0;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) cells += a[x][y] != b[x][y];
    return cells;
}

struct OtherCase {
    const char* name;
    std::string cells;
    // Most cells the other solution may differ from `solved` in; -1 when
    // `solved` is the only solution.
    int most_differing;
};

// `solved` solves each puzzle. Where there are others, the one found must
// stay near `solved`: the search takes back its deepest choice first, so
// on the empty grid a far solution (most grids differ from another in
// over 60 cells) means the known solution's digits were not tried first.
const std::vector<OtherCase> other_cases = {
    {"solved_grid", solved, -1},
    {"seventeen_clues", seventeen, -1},
    {"solved_grid_less_a_row", solved.substr(0, 36) + std::string(9, '.') + solved.substr(45), -1},
    {"solved_grid_less_a_swappable_rectangle", with_cells(solved, {{10, '.'}, {17, '.'}, {19, '.'}, {26, '.'}}), 4},
    {"sixteen_of_the_seventeen_clues", with_cells(seventeen, {{17, '.'}}), 81},
    {"empty_grid", std::string(81, '.'), 12},
};

void PrintTo(const OtherCase& other_case, std::ostream* out) { *out << other_case.name; }

class OtherSolution : public ::testing::TestWithParam<OtherCase> {};

TEST_P(OtherSolution, IsAnotherSolutionNearTheKnownOne) {
    const Grid puzzle = grid_from_text(GetParam().cells), known = grid_from_text(solved);
    const std::optional<Grid> other = other_solution(puzzle, known);
    if (GetParam().most_differing < 0) {
        EXPECT_FALSE(other.has_value());
        return;
    }
    ASSERT_TRUE(other.has_value());
    EXPECT_TRUE(solves(*other, puzzle));
    EXPECT_GT(differing_cells(*other, known), 0);
    EXPECT_LE(differing_cells(*other, known), GetParam().most_differing);
}

INSTANTIATE_TEST_SUITE_P(Cases, OtherSolution, ::testing::ValuesIn(other_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each collection is split into shards, one test each, so that ctest runs
// them side by side. Every puzzle goes through the exact search, whose count
// must be the file's known one, with a valid solution that keeps the givens
// when it is 1. Every `brute_stride`-th puzzle is also compared with the brute
// force, count and solution; that stride is 1 except where the brute force
// takes milliseconds per puzzle (17 clues: about 20 ms, the hardest lists:
// a few ms) and would make the suite take minutes.
struct Collection {
    const char* file;
    int count;
    int shards;
    int brute_stride;
};

const Collection collections[] = {
    {"sudoku_exchange_easy.txt", 1, 1, 1},       {"sudoku_exchange_medium.txt", 1, 1, 1},
    {"sudoku_exchange_hard.txt", 1, 1, 1},       {"sudoku_exchange_diabolical.txt", 1, 1, 1},
    {"sudoku_exchange_by_se.txt", 1, 4, 1},      {"17_clue.txt", 1, 4, 400},
    {"magictour_top1465.txt", 1, 2, 1},          {"norvig_top95.txt", 1, 1, 1},
    {"forum_hardest_1106_rated.txt", 1, 2, 1},   {"forum_hardest_1905_11plus.txt", 1, 8, 40},
    {"serg_benchmark.txt", 2, 2, 1},
};

class ExactSearchCollection : public ::testing::TestWithParam<Shard<Collection>> {};

TEST_P(ExactSearchCollection, CountsAsTheBruteForce) {
    const Collection& collection = GetParam().collection;
    const std::vector<std::string> lines = read_puzzles(collection.file);
    ASSERT_FALSE(lines.empty());
    std::vector<std::string> failures;
    int compared = 0;
    for (std::size_t i = GetParam().index; i < lines.size(); i += collection.shards) {
        const Grid puzzle = grid_from_text(lines[i]);
        const ExactResult result = kelno::count_solutions(puzzle);
        bool good = result.count == collection.count &&
                    (result.count == 1 ? solves(result.solution, puzzle) : result.solution == Grid{});
        if ((i / collection.shards) % collection.brute_stride == 0) {
            Grid first{};
            const int brute = count_solutions(puzzle, 2, &first);
            good = good && result.count == brute && (brute != 1 || result.solution == first);
            ++compared;
        }
        if (!good) failures.push_back("line " + std::to_string(i + 1) + ": count " + std::to_string(result.count));
    }
    EXPECT_GT(compared, 0);
    EXPECT_TRUE(failures.empty()) << failures.size() << " puzzles wrong, first: " << failures.front();
}

INSTANTIATE_TEST_SUITE_P(Collections, ExactSearchCollection, ::testing::ValuesIn(shards_of(collections)),
                         shard_name<Collection>);

}  // namespace
}  // namespace kelno::test
