// What generate and create --stars and --needs may ask: a rating is drawn
// at the generator's difficulty of its level, and a level uses only its own
// techniques and those below, so a technique above the stars asked for
// can never be needed.
#include "batch/options.h"

#include <algorithm>
#include <optional>

#include "batch/se_needs.h"
#include "solver/techniques.h"

namespace kelno::batch {

namespace {

constexpr int easy = 0, moderate = 1, hard = 2;

// The legend's letters as a set, bit t for technique t; none and the
// message for a letter of no technique.
std::optional<unsigned> letters_of(const std::string& letters, std::string& problem) {
    unsigned on = 0;
    for (const char letter : letters) {
        const int t = technique_of_letter(letter);
        if (t < 0) {
            problem = "--needs: \"" + std::string(1, letter) + "\" is no technique letter";
            return std::nullopt;
        }
        on |= 1u << t;
    }
    return on;
}

std::string settle_needs(Options& options) {
    if (!options.needs_text) return {};
    if (options.se) return read_se_needs(*options.needs_text, *options.se, options.se_needs);
    if (names_se_techniques(*options.needs_text))
        return "--needs \"" + *options.needs_text + "\" names techniques of the SE scale, which need --se";
    std::string problem;
    options.needs = letters_of(*options.needs_text, problem);
    return problem;
}

// The first technique of `needs` above the level of `stars`, or -1.
int beyond(unsigned needs, int stars) {
    for (int t = std::max(0, rating_level_of_stars(stars) + 1); t < technique_count; ++t)
        if (((needs >> t) & 1u) != 0) return t;
    return -1;
}

}  // namespace

std::string settle_generation(Options& options, bool difficulty_given) {
    if (options.se) {
        if (difficulty_given || options.stars != 0)
            return "--se draws puzzles of its own: it takes no --difficulty or --stars";
        return settle_needs(options);
    }
    if (!difficulty_given && options.stars == 0) return "--difficulty is required unless --stars or --se is given";
    if (!difficulty_given) options.difficulty = options.stars == 1 ? easy : options.stars == 2 ? moderate : hard;
    return settle_wishes(options);
}

std::string settle_wishes(Options& options) {
    if (std::string problem = settle_needs(options); !problem.empty()) return problem;
    if (options.stars == 0 || !options.needs) return {};
    const int t = beyond(*options.needs, options.stars);
    if (t < 0) return {};
    return std::string("--needs \"") + techniques[t].letter + "\" is beyond " + std::to_string(options.stars) +
           (options.stars == 1 ? " star" : " stars");
}

}  // namespace kelno::batch
