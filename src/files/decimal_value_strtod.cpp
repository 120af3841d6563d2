#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "files/decimal_value.h"

namespace kelno {

namespace {

// The digits before the exponent, where a nonzero one makes a nonzero number.
bool has_nonzero_digit(const std::string& number) {
    const auto mantissa_end = std::find(number.begin(), number.end(), 'e');
    return std::any_of(number.begin(), mantissa_end, [](char c) { return c >= '1' && c <= '9'; });
}

}  // namespace

// Out of range is judged by the value, not by errno, which C libraries set
// differently for results too small to be normal; std::from_chars calls
// those in range, and only zero and infinity out of it.
std::optional<double> decimal_value_by_strtod(const std::string& number) {
    const double value = std::strtod(number.c_str(), nullptr);
    if (std::isinf(value) || (value == 0 && has_nonzero_digit(number))) return std::nullopt;
    return value;
}

}  // namespace kelno
