// The number in a typed answer.
#pragma once

#include <optional>
#include <string_view>

#include "solver/grid_types.h"

namespace kelno {

// The answer's leading number (an optional sign, digits, an optional decimal
// part and exponent; 0 when the answer does not start with one), rounded to
// the nearest integer. Empty when it does not fit a 16-bit integer: such an
// answer is not valid and the question is asked again.
std::optional<Int> number_from_answer(std::string_view answer);

}  // namespace kelno
