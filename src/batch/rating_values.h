// A rating as the values of the rating and steps columns: the stars as a
// number, "not solved" or "invalid", and the singles' steps for one star.
#pragma once

#include <string>

#include "rating/rating_result.h"

namespace kelno::batch {

struct RatingValues {
    std::string rating;
    std::string steps;
};

RatingValues rating_values(const RatingResult& result);

}  // namespace kelno::batch
