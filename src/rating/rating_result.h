// What a finished rating found, as its screen shows it and the batch tool
// writes it: stars, " not solved" or " invalid", and for one star the number
// of placing passes.
#pragma once

#include "solver/techniques.h"

namespace kelno {

enum class RatingOutcome { stars, not_solved, invalid };

struct RatingResult {
    RatingOutcome outcome = RatingOutcome::not_solved;
    int stars = 0;  // 1..5 when outcome is stars
    int steps = 0;  // the singles' placing passes; only for one star
    // The highest technique of the level that finished the puzzle
    // (singles_rating_level for one star), past_last_rating_level when
    // none did; what the explained solve switches on again.
    int rating_level = past_last_rating_level;
};

}  // namespace kelno
