// What generate --stars and --needs may ask: a rating is drawn at the
// generator's difficulty of its level, and a level uses only its own
// techniques and those below, so a technique above the stars asked for
// can never be needed.
#include "batch/options.h"

#include "solver/techniques.h"

namespace kelno::batch {

namespace {

constexpr int easy = 0, moderate = 1, hard = 2;

}  // namespace

std::string settle_generation(Options& options, bool difficulty_given) {
    if (!difficulty_given && options.stars == 0) return "--difficulty is required unless --stars is given";
    if (!difficulty_given) options.difficulty = options.stars == 1 ? easy : options.stars == 2 ? moderate : hard;
    if (options.stars != 0 && options.needs) {
        for (int t = rating_level_of_stars(options.stars) + 1; t < technique_count; ++t)
            if (((*options.needs >> t) & 1u) != 0)
                return std::string("--needs \"") + techniques[t].letter + "\" is beyond " + std::to_string(options.stars) +
                       (options.stars == 1 ? " star" : " stars");
    }
    return {};
}

}  // namespace kelno::batch
