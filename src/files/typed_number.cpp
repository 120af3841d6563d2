/*
 * Scans an answer once from left to right, copying the number into `number` and keeping its sign
 * apart, since decimal_value takes none. The double that comes back is given its sign, rounded and
 * range-checked; text after the number is ignored.
 */
#include "files/typed_number.h"

#include <cmath>
#include <limits>
#include <string>

#include "files/decimal_value.h"

namespace kelno {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_digits(std::string_view text, std::size_t at) {
    while (at < text.size() && is_digit(text[at])) ++at;
    return at;
}

bool is_exponent_letter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

// The exponent's sign and digits after the letter at `at`, or "" when no
// digit follows (then the letter is not part of the number).
std::string_view exponent_after(std::string_view text, std::size_t at) {
    std::size_t start = at + 1;
    std::size_t digits = start;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
    std::size_t end = skip_digits(text, digits);
    return end > digits ? text.substr(start, end - start) : std::string_view{};
}

}  // namespace

std::optional<Int> number_from_answer(std::string_view answer) {
    std::size_t at = 0;
    while (at < answer.size() && answer[at] == ' ') ++at;
    bool negative = at < answer.size() && answer[at] == '-';
    if (at < answer.size() && (answer[at] == '-' || answer[at] == '+')) ++at;
    std::size_t whole_end = skip_digits(answer, at);
    std::string number(answer.substr(at, whole_end - at));
    at = whole_end;
    if (at < answer.size() && answer[at] == '.') {
        std::size_t fraction_end = skip_digits(answer, at + 1);
        number += answer.substr(at, fraction_end - at);
        at = fraction_end;
    }
    // No digits counts as 0, not as a refusal: "abc", "-", "." and an empty answer all give 0.
    if (number.empty() || number == ".") return Int{0};
    std::string_view exponent = at < answer.size() && is_exponent_letter(answer[at])
                                    ? exponent_after(answer, at)
                                    : std::string_view{};
    // Any exponent letter becomes "e", the form decimal_value takes: "1D3" is converted as "1e3".
    if (!exponent.empty()) number += "e" + std::string(exponent);

    const std::optional<double> value = decimal_value(number);
    if (!value) {
        // A negative exponent means the value was too small: "1e-999" gives 0, "1e999" gives
        // nothing.
        if (exponent.starts_with('-')) return Int{0};
        return std::nullopt;
    }
    // Ties go to the even integer, as the classic conversion to an integer does.
    double rounded = std::nearbyint(negative ? -*value : *value);
    // Tested after rounding and before the cast, which is undefined out of range: "32767.4" gives
    // 32767, but "32767.5" rounds to 32768 and is refused.
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(rounded);
}

}  // namespace kelno
