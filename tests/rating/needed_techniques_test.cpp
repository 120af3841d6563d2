// What a puzzle needs: each technique of its rating's level without which,
// all the others on, the step-through's solve is stuck. The fast core's
// answer is held to the engine's explained solve with those switches, over
// every collection.
#include <gtest/gtest.h>

#include <string>

#include "differential_sampling.h"
#include "finding_checks.h"
#include "rating/needed_techniques.h"
#include "rating/rate.h"
#include "rating/solution_path.h"
#include "solver/engine/engine.h"
#include "solver/grid_text.h"
#include "solver/techniques.h"
#include "test_data.h"

namespace kelno::test {
namespace {

using namespace finding_checks;

constexpr unsigned every_technique = (1u << technique_count) - 1;

// By the definition: the engine's solve at the level, one technique off.
unsigned needed_by_engine(Engine& engine, const Grid& puzzle, const RatingResult& rating) {
    if (rating.outcome != RatingOutcome::stars || rating.stars < 2) return 0;
    const unsigned level = techniques_of_level(static_cast<Int>(rating_level_of_stars(rating.stars)));
    unsigned needed = 0;
    for (int t = 0; t < technique_count; ++t) {
        if (((level >> t) & 1u) == 0) continue;
        if (explain_solution(engine, puzzle, level & ~(1u << t)).end == PathEnd::stuck) needed |= 1u << t;
    }
    return needed;
}

class NeededTechniquesOver : public ::testing::TestWithParam<SampledCollection> {};

// Every technique is asked for, so that one the solve never uses is found
// not needed too.
TEST_P(NeededTechniquesOver, AreThoseWithoutWhichTheLevelIsStuck) {
    Engine engine;
    const SampledCollection c = GetParam();
    int needing = 0;
    for (const std::string& line : read_puzzles(c.file, 0, differential_stride(97))) {
        const Grid puzzle = grid_from_text(line);
        const RatingResult rating = rate(engine, puzzle);
        const unsigned needed = needed_techniques(engine, puzzle, rating, every_technique);
        EXPECT_EQ(technique_letters(needed), technique_letters(needed_by_engine(engine, puzzle, rating))) << line;
        needing += needed != 0 ? 1 : 0;
    }
    RecordProperty("needing", needing);
}

INSTANTIATE_TEST_SUITE_P(EveryCollection, NeededTechniquesOver, ::testing::ValuesIn(sampled_collections), sample_name);

// Where leaving a technique out lets the order of the finds decide the end
// (a pair left out while triples are on), the engine answers; so it does
// for everything with the fast core switched off. The 17-clue puzzles of
// four and five stars hold such cases.
TEST(NeededTechniques, TheEngineAloneGivesTheSameAnswers) {
    Engine fast, engine;
    engine.fast_core = false;
    int compared = 0;
    for (const std::string& line : read_puzzles("17_clue.txt")) {
        const Grid puzzle = grid_from_text(line);
        const RatingResult rating = rate(fast, puzzle);
        if (rating.outcome != RatingOutcome::stars || rating.stars < 4) continue;
        ASSERT_EQ(rate(engine, puzzle).stars, rating.stars) << line;
        EXPECT_EQ(technique_letters(needed_techniques(fast, puzzle, rating, every_technique)),
                  technique_letters(needed_techniques(engine, puzzle, rating, every_technique)))
            << line;
        ++compared;
    }
    EXPECT_GT(compared, 50);
}

// One star needs nothing beyond singles; a puzzle no level solves, or an
// invalid one, has no level to need anything at.
TEST(NeededTechniques, NothingBelowTwoStarsOrWithoutARating) {
    Engine engine;
    const char* const puzzles[] = {
        "002009000015008760040000051620407000000010000000206074170000090098500610000700800",
        "000000000000000000000000000000000000000000000000000000000000000000000000000000000",
        "110000000000000000000000000000000000000000000000000000000000000000000000000000000",
    };
    for (const char* line : puzzles) {
        const Grid puzzle = grid_from_text(line);
        EXPECT_EQ(needed_techniques(engine, puzzle, rate(engine, puzzle), every_technique), 0u) << line;
    }
}

}  // namespace
}  // namespace kelno::test
