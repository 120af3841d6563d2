#include "batch/rating_values.h"

namespace kelno::batch {

// The menu's "not solved" is the solver's "stuck", the word of solve's
// state column.
RatingValues rating_values(const RatingResult& result) {
    switch (result.outcome) {
    case RatingOutcome::invalid:
        return {"invalid", "", ""};
    case RatingOutcome::not_solved:
        return {"stuck", "", ""};
    case RatingOutcome::stars:
        break;
    }
    return {"solved", std::to_string(result.stars), result.stars == 1 ? std::to_string(result.steps) : ""};
}

}  // namespace kelno::batch
