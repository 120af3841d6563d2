// generate --needs screens each draw by its rating and asks the fast core
// what it needs: the puzzle kept and its attempts are those of explaining
// every draw with each technique asked for switched off.
#include <gtest/gtest.h>

#include <string>

#include "batch/generation_jobs.h"
#include "generation/generation_state.h"
#include "generation/generator.h"
#include "job_values.h"
#include "rating/solution_path.h"
#include "solver/engine/engine.h"
#include "solver/grid_text.h"
#include "solver/techniques.h"

namespace kelno::test {
namespace {

constexpr int hard = 2;

struct Kept {
    std::string puzzle;
    long attempts = 0;
};

// Whether the engine's explained solve at the rating's level is stuck
// without each technique of `needs`.
bool needs_all(Engine& engine, unsigned needs) {
    const Grid puzzle = engine.puzzle;
    const SolutionPath path = explain_solution(engine, puzzle);
    if (path.end != PathEnd::solved) return false;
    for (int t = 0; t < technique_count; ++t) {
        if (((needs >> t) & 1u) == 0) continue;
        if (((path.techniques >> t) & 1u) == 0) return false;
        if (explain_solution(engine, puzzle, path.techniques & ~(1u << t)).end != PathEnd::stuck) return false;
    }
    return true;
}

// Every draw explained, with nothing screened first, by a fresh engine and
// generator.
Kept first_draw_needing(std::uint64_t seed, unsigned needs) {
    Engine engine;
    GenerationState state;
    state.random.seed_64(batch::item_seed(seed, 0));
    Kept kept;
    while (true) {
        const Generated generated =
            generate(engine, state.random, state.memory.removal_memory, Level::hard, 0, std::nullopt);
        kept.attempts += generated.attempts;
        kept.puzzle = grid_to_text(generated.puzzle);
        if (needs_all(engine, needs)) return kept;
    }
}

TEST(GenerateJob, TheRatingScreenKeepsTheDrawThatExplainingEveryDrawKeeps) {
    const struct {
        unsigned needs;
        std::uint64_t seed;
    } cases[] = {
        {1u << 4, 5},             // X-Wing, which the fast core answers for three stars
        {1u << 2 | 1u << 3, 3},  // naked and hidden pair: the engine answers for four stars
        {1u << 5, 3},             // naked triple: beyond the three stars of most hard draws
    };
    for (const auto& c : cases) {
        const Kept expected = first_draw_needing(c.seed, c.needs);
        batch::Worker screened;
        const batch::GenerateJob job(hard, std::nullopt, c.seed, {0, c.needs, {}, {}});
        const auto out = job_values(job, screened, batch::Item{});
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0][0], expected.puzzle) << c.needs;
        EXPECT_EQ(out[0][1], std::to_string(expected.attempts)) << c.needs;
    }
}

}  // namespace
}  // namespace kelno::test
