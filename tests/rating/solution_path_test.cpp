// The explained solve: the rating's level, its passes as the rating runs
// them (replayed and checked finding by finding), and the hardest technique
// it uses as the rating says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "brute_force.h"
#include "differential_sampling.h"
#include "finding_checks.h"
#include "rating/rate.h"
#include "rating/solution_path.h"
#include "scenario.h"
#include "screens/step_through.h"
#include "solver/grid_text.h"
#include "solver/techniques.h"
#include "test_data.h"

namespace kelno::test {
namespace {

using namespace finding_checks;

// The highest technique of the level of each star count.
int level_top(int stars) { return 3 * stars - 5; }

void check_path(Engine& engine, const std::string& line, const std::string& where) {
    const SolutionPath path = explain_solution(engine, grid_from_text(line));
    const RatingResult rated = rate(engine, grid_from_text(line));
    ASSERT_EQ(path.rating.outcome, rated.outcome) << where;
    ASSERT_EQ(path.rating.stars, rated.stars) << where;
    ASSERT_EQ(path.rating.rating_level, rated.rating_level) << where;
    EXPECT_EQ(path.techniques, techniques_of_level(rated.rating_level)) << where;
    ASSERT_FALSE(path.passes.empty()) << where;
    Engine start_engine;
    start_engine.puzzle = grid_from_text(line);
    start_engine.init_candidates();
    CandGrid start = start_engine.cand;
    Grid solution{};
    const bool unique = count_solutions(start_engine.puzzle, 2, &solution) == 1;
    int hardest = -1;
    for (std::size_t p = 0; p < path.passes.size(); ++p) {
        const std::string at = where + " pass " + std::to_string(p + 1);
        ASSERT_EQ(replayed(start, path.passes[p].findings), cand_grid(path.passes[p].grid)) << at;
        for (const Finding& f : path.passes[p].findings) {
            check_pattern(start, f, at);
            hardest = std::max(hardest, int{f.technique});
            for (int i = 0; i < f.elimination_count; ++i)
                if (unique) {
                    EXPECT_NE(solution[f.eliminations[i].x][f.eliminations[i].y], f.eliminations[i].d) << at;
                }
        }
        start = cand_grid(path.passes[p].grid);
    }
    EXPECT_EQ(path.end == PathEnd::solved, rated.outcome == RatingOutcome::stars) << where;
    // A level that solves where the one below does not uses one of its own
    // techniques: otherwise each of its passes would be the lower level's.
    // Singles have no technique index: -1.
    if (rated.outcome == RatingOutcome::stars && rated.stars == 1) {
        EXPECT_EQ(hardest, -1) << where;
    }
    if (rated.outcome == RatingOutcome::stars && rated.stars > 1) {
        EXPECT_LE(hardest, level_top(rated.stars)) << where;
        EXPECT_GT(hardest, level_top(rated.stars) - 3) << where;
    }
}

class SolutionPathOver : public ::testing::TestWithParam<SampledCollection> {};

TEST_P(SolutionPathOver, EveryPassReplaysAndTheHardestTechniqueIsTheRatings) {
    Engine engine;
    const SampledCollection c = GetParam();
    const auto puzzles = read_puzzles(c.file, 0, sample_stride(c.stride));
    for (std::size_t i = 0; i < puzzles.size(); ++i)
        check_path(engine, puzzles[i], collection_name(c.file) + " " + std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(EveryCollection, SolutionPathOver, ::testing::ValuesIn(sampled_collections), sample_name);

TEST(SolutionPath, ChosenTechniquesAreTheOnlyOnesUsed) {
    Engine engine;
    const unsigned chosen = 1u << technique_of_letter('w') | 1u << technique_of_letter('x');
    for (const std::string& line : read_puzzles("magictour_top1465.txt", 40)) {
        const SolutionPath path = explain_solution(engine, grid_from_text(line), chosen);
        EXPECT_EQ(path.techniques, chosen);
        for (const PassRecord& pass : path.passes)
            for (const Finding& f : pass.findings)
                EXPECT_TRUE(f.technique < 0 || ((chosen >> f.technique) & 1u) != 0) << line;
    }
}

unsigned techniques_of_letters(const std::string& letters) {
    unsigned on = 0;
    for (const char letter : letters) on |= 1u << technique_of_letter(letter);
    return on;
}

// The step-through after `steps` steps, each with the techniques of
// `letters` switched on again before it: whether it says the puzzle is
// solved, and the digits placed.
bool step_through_solves(const std::string& line, const std::string& letters, std::size_t steps, Grid& placed) {
    Scenario scenario;
    scenario.bench.start_up();
    scenario.set_puzzle(line);
    std::string keys;
    for (std::size_t i = 0; i < steps; ++i) keys += letters + " ";
    scenario.keys(keys + "\x1b");
    step_through(scenario.bench.console, scenario.bench.engine, scenario.bench.solver_screen);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) placed[x][y] = scenario.bench.engine.cand[x][y][0];
    return scenario.row(2).starts_with("puzzle solved");
}

// With chosen techniques the passes are the steps of the step-through with
// those switches: the last one fills the grid, as the last step does, and
// the one before it leaves the stepping short of the end.
TEST(SolutionPath, ChosenTechniquesEndWhereTheStepThroughEnds) {
    const std::vector<std::string> puzzles = {
        "634289000875316294291754638349165872587942006162837549758423961906578423423691000",  // 2 passes of singles
        "002009000015008760040000051620407000000010000000206074170000090098500610000700800",  // 7 passes of singles
        "000006007007050000054090100090304080003060700010907050006080410000070900900100000",  // locked candidates
        "009610720001050004000000010000400109000185000507002000080000000700090200045027300",  // a pair
        "080010000005000030000000400000605070890000200000300000200000109006700000000400000",  // 4 stars
    };
    const std::vector<std::string> letter_sets = {"b",   "g",        "bg",     "pw",   "x",          "bgpwx",
                                                  "trs", "bgpwxtrs", "quv",    "vb",   "bgpwxtrsquv"};
    int solved = 0;
    for (const std::string& line : puzzles) {
        for (const std::string& letters : letter_sets) {
            Engine engine;
            const SolutionPath path = explain_solution(engine, grid_from_text(line), techniques_of_letters(letters));
            if (path.end != PathEnd::solved) continue;
            ++solved;
            const std::size_t steps = path.passes.size();
            Grid placed{};
            EXPECT_TRUE(step_through_solves(line, letters, steps, placed)) << line << " " << letters;
            EXPECT_EQ(placed, path.reached) << line << " " << letters;
            EXPECT_FALSE(step_through_solves(line, letters, steps - 1, placed)) << line << " " << letters;
        }
    }
    EXPECT_GE(solved, 30);
}

// Givens that clash are named as they stand, rows before columns before
// boxes; givens that do not clash name the first impossibility their solve
// meets.
TEST(SolutionPath, AnInvalidPuzzleNamesItsClash) {
    Engine engine;
    const std::string empty(81, '0');
    const auto with = [&empty](std::initializer_list<std::pair<int, char>> givens) {
        std::string cells = empty;
        for (const auto& [at, digit] : givens) cells[static_cast<std::size_t>(at)] = digit;
        return cells;
    };
    const struct {
        std::string puzzle;
        const char* clash;
    } cases[] = {
        {with({{0, '1'}, {1, '1'}}), "1 twice in row 1"},
        {with({{40, '4'}, {76, '4'}}), "4 twice in column 5"},
        {with({{60, '9'}, {80, '9'}}), "9 twice in b9"},
        {with({{9, '7'}, {12, '7'}, {17, '7'}, {0, '2'}, {72, '2'}}), "7 three times in row 2"},
        {with({{3, '5'}, {5, '6'}, {13, '6'}}), "6 twice in b2"},
        {"302009000015008760040000051620407000000010000000206074170000090098500610000700800",
         "no place for 5 in b2"},
    };
    for (const auto& c : cases) {
        const SolutionPath path = explain_solution(engine, grid_from_text(c.puzzle));
        EXPECT_EQ(path.end, PathEnd::invalid) << c.puzzle;
        EXPECT_EQ(path.clash, c.clash) << c.puzzle;
    }
}

}  // namespace
}  // namespace kelno::test
