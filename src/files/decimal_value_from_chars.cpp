/*
 * Parses regardless of locale; only an out-of-range result is refused, so text with no number
 * gives 0.
 */
#include <charconv>

#include "files/decimal_value.h"

namespace kelno {

std::optional<double> decimal_value_by_from_chars(const std::string& number) {
    double value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) return std::nullopt;
    return value;
}

}  // namespace kelno
