// What a finished rating found, as its screen shows it and the batch tool
// writes it: stars, " not solved" or " invalid", and for one star the number
// of placing passes.
#pragma once

namespace kelno {

class Workbench;

enum class RatingOutcome { stars, not_solved, invalid };

struct RatingResult {
    RatingOutcome outcome = RatingOutcome::not_solved;
    int stars = 0;  // 1..5 when outcome is stars
    int steps = 0;  // the singles' placing passes; only for one star
};

// Reads rating_level, contradiction and pass_count as find_rating_level
// leaves them.
RatingResult rating_result(const Workbench& bench);

}  // namespace kelno
