// generate --needs screens each draw by its rating before it explains it:
// the puzzle kept and its attempts are those of explaining every draw.
#include <gtest/gtest.h>

#include <string>

#include "batch/generation_jobs.h"
#include "job_values.h"
#include "rating/solution_path.h"
#include "scenario.h"
#include "solver/grid_text.h"

namespace kelno::test {
namespace {

constexpr int hard = 2;

struct Kept {
    std::string puzzle;
    long attempts = 0;
};

// Every draw explained, with nothing screened first.
Kept first_draw_using(Workbench& bench, std::uint64_t seed, unsigned needs) {
    bench.platform.seed_random_64(batch::item_seed(seed, 0));
    Kept kept;
    while (true) {
        bench.symmetry = 0;
        bench.target_level = hard;
        bench.generate_at_target_level();
        kept.attempts += bench.attempt_count;
        kept.puzzle = grid_to_text(bench.puzzle);
        unsigned used = 0;
        for (const PassRecord& pass : explain_solution(bench).passes)
            for (const Finding& f : pass.findings)
                if (f.technique >= 0) used |= 1u << f.technique;
        if ((used & needs) == needs) return kept;
    }
}

TEST(GenerateJob, TheRatingScreenKeepsTheDrawThatExplainingEveryDrawKeeps) {
    const struct {
        unsigned needs;
        std::uint64_t seed;
    } cases[] = {
        {1u << 2, 5},  // naked pair: most hard draws may use it, and are explained
        {1u << 5, 3},  // naked triple: beyond the three stars of most hard draws
    };
    for (const auto& c : cases) {
        Scenario reference;
        const Kept expected = first_draw_using(reference.bench, c.seed, c.needs);
        Scenario screened;
        const batch::GenerateJob job(hard, 0, c.seed, {0, c.needs});
        const auto out = job_values(job, screened.bench, batch::Item{});
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0][0], expected.puzzle) << c.needs;
        EXPECT_EQ(out[0][1], std::to_string(expected.attempts)) << c.needs;
    }
}

}  // namespace
}  // namespace kelno::test
