// What generate and create --stars and --needs may ask: a rating is drawn
// at the generator's difficulty of its level, and a level uses only its own
// techniques and those below, so a technique above the stars asked for
// can never be needed.
#include "batch/options.h"

#include <algorithm>

#include "solver/techniques.h"

namespace kelno::batch {

namespace {

constexpr int easy = 0, moderate = 1, hard = 2;

// The first technique of `needs` above the level of `stars`, or -1.
int beyond(unsigned needs, int stars) {
    for (int t = std::max(0, rating_level_of_stars(stars) + 1); t < technique_count; ++t)
        if (((needs >> t) & 1u) != 0) return t;
    return -1;
}

}  // namespace

std::string settle_generation(Options& options, bool difficulty_given) {
    if (options.se) {
        if (difficulty_given || options.stars != 0 || options.needs)
            return "--se draws puzzles of its own: it takes no --difficulty, --stars or --needs";
        return {};
    }
    if (!difficulty_given && options.stars == 0) return "--difficulty is required unless --stars or --se is given";
    if (!difficulty_given) options.difficulty = options.stars == 1 ? easy : options.stars == 2 ? moderate : hard;
    return settle_wishes(options);
}

std::string settle_wishes(const Options& options) {
    if (options.stars == 0 || !options.needs) return {};
    const int t = beyond(*options.needs, options.stars);
    if (t < 0) return {};
    return std::string("--needs \"") + techniques[t].letter + "\" is beyond " + std::to_string(options.stars) +
           (options.stars == 1 ? " star" : " stars");
}

}  // namespace kelno::batch
