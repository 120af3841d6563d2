// The value of a decimal number as the typed-number rules build it: digits,
// an optional decimal part, an optional exponent "e" with its sign and
// digits, never a sign of its own. Empty when it is out of range: too large
// for a double, or a nonzero number that rounds to zero.
#pragma once

#include <optional>
#include <string>

namespace kelno {

std::optional<double> decimal_value_by_strtod(const std::string& number);
#ifndef __EMSCRIPTEN__
std::optional<double> decimal_value_by_from_chars(const std::string& number);
#endif

inline std::optional<double> decimal_value(const std::string& number) {
#ifdef __EMSCRIPTEN__
    // Emscripten's libc++ has no floating-point std::from_chars; strtod
    // rounds as correctly, and the tests hold the two to the same results.
    return decimal_value_by_strtod(number);
#else
    return decimal_value_by_from_chars(number);
#endif
}

}  // namespace kelno
