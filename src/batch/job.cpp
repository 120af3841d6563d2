/*
 * Picks the job that a run's options ask for and derives the seed of each puzzle. make_job hands a
 * job its settings through the constructor; item_seed depends on nothing but its two arguments, so
 * the order in which threads take puzzles does not change a seed.
 */
#include "batch/job.h"

#include "batch/convert_job.h"
#include "batch/explain_job.h"
#include "batch/generation_jobs.h"
#include "batch/se_jobs.h"
#include "batch/solving_jobs.h"

namespace kelno::batch {

namespace {

// splitmix64's finaliser: neighbouring inputs give unrelated outputs.
std::uint64_t mixed(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// A search seldom gives what a wish asks: from the patterns of hard and
// diabolical puzzles about one in 40 gives three stars, one in 400 four.
constexpr int plain_restarts = 10;
constexpr int wished_restarts = 1000;

}  // namespace

std::uint64_t item_seed(std::uint64_t seed, std::size_t ordinal) {
    // The + 1 keeps puzzle 0 from mixing the bare mixed seed again. The factor is odd and mixed is
    // one-to-one, so two ordinals of one run never share a seed.
    return mixed(mixed(seed) + 0x9e3779b97f4a7c15ULL * (ordinal + 1));
}

std::unique_ptr<Job> make_job(const Options& options, std::uint64_t seed) {
    // Absent needs become 0, the empty set of techniques.
    const Wanted wanted{options.stars, options.needs.value_or(0), options.se, options.se_needs};
    switch (options.command) {
    case Command::rate:
        if (options.scale == Scale::se) return std::make_unique<SeRateJob>(options.uniqueness);
        return std::make_unique<RateJob>(options.format.notation, options.stats);
    case Command::solve:
        if (options.count) return std::make_unique<CountJob>();
        return std::make_unique<SolveJob>(options.format);
    case Command::generate:
        if (options.se) return std::make_unique<SeGenerateJob>(*options.se, options.symmetry, seed, options.se_needs);
        return std::make_unique<GenerateJob>(options.difficulty, options.symmetry, seed, wanted);
    case Command::create:
        // A restart count that was given wins, even beside a wish; without one, 3 stars gives 1000
        // and no wish at all gives 10.
        return std::make_unique<CreateJob>(
            options.restarts.value_or(wanted.stars != 0 || wanted.needs != 0 || wanted.se ? wished_restarts
                                                                                         : plain_restarts),
            seed, wanted);
    case Command::variants:
        return std::make_unique<VariantsJob>();
    case Command::explain:
        if (options.scale == Scale::se) return std::make_unique<LadderExplainJob>(options.format, options.uniqueness, options.beyond_se);
        return std::make_unique<ExplainJob>(options.format, options.techniques);
    case Command::hint:
        return std::make_unique<HintJob>(options.hint_level, options.uniqueness);
    case Command::convert:
        return std::make_unique<ConvertJob>(options.format);
    case Command::redundant:
        // Leaves the switch for the return below it, so that the function ends in a return
        // whatever the command.
        break;
    }
    return std::make_unique<RedundantJob>(options.symmetry.value_or(0));
}

}  // namespace kelno::batch
