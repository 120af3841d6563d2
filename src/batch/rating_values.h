// A rating as the values of the state, rating and steps columns: "solved"
// with the stars as a number (and for one star the singles' placing
// passes), "stuck" or "invalid".
#pragma once

#include <string>

#include "rating/rating_result.h"

namespace kelno::batch {

struct RatingValues {
    std::string state;
    std::string rating;
    std::string steps;
};

RatingValues rating_values(const RatingResult& result);

}  // namespace kelno::batch
