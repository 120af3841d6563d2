// Typed answers and the numbers taken from them. The keys of an answer are
// edited and echoed as the rules say (checked against an editor written
// here); the number of any text is what strtod makes of its leading number,
// rounded to the nearest integer (ties to even), or none when that does not
// fit 16 bits.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "files/typed_number.h"
#include "platform/headless_platform.h"

namespace {

// After "? " at the start of a row, the answer may fill the row but its
// last column.
constexpr std::size_t room = 37;

[[noreturn]] void mismatch(const char* what, const std::string& text) {
    std::fprintf(stderr, "mismatch: %s for \"%s\"\n", what, text.c_str());
    std::abort();
}

// Up to Enter: Escape clears, Backspace deletes, printable characters are
// typed while there is room, everything else is ignored.
std::string typed_by_rules(const std::string& keys) {
    std::string typed;
    for (char c : keys) {
        if (c == '\r') break;
        if (c == 27)
            typed.clear();
        else if (c == 8) {
            if (!typed.empty()) typed.pop_back();
        } else if (c >= ' ' && c <= '~' && typed.size() < room) {
            typed += c;
        }
    }
    return typed;
}

std::string answer_by_rules(const std::string& typed) {
    std::size_t first = 0;
    while (first < typed.size() && typed[first] == ' ') ++first;
    std::string answer = typed.substr(first);
    return answer.substr(0, answer.find(','));
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// The leading number as strtod should read it: sign, digits, a decimal part,
// and an exponent after e, E, d or D only when digits follow the letter.
std::string leading_number(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    std::string number;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) number += text[at++];
    std::size_t digits = 0;
    while (at < text.size() && digit(text[at])) number += text[at++], ++digits;
    if (at < text.size() && text[at] == '.') {
        number += text[at++];
        while (at < text.size() && digit(text[at])) number += text[at++], ++digits;
    }
    if (digits == 0) return "0";
    if (at < text.size() && std::string("eEdD").find(text[at]) != std::string::npos) {
        std::string exponent = "e";
        std::size_t after = at + 1;
        if (after < text.size() && (text[after] == '+' || text[after] == '-')) exponent += text[after++];
        const std::size_t start = after;
        while (after < text.size() && digit(text[after])) exponent += text[after++];
        if (after > start) number += exponent;
    }
    return number;
}

std::optional<kelno::Int> number_by_strtod(const std::string& text) {
    const std::string number = leading_number(text);
    errno = 0;
    const double value = std::strtod(number.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
    const double rounded = std::nearbyint(value);
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<kelno::Int>(rounded);
}

void check_number(const std::string& text) {
    if (kelno::number_from_answer(text) != number_by_strtod(text)) mismatch("the number differs", text);
}

void check_typed_answer(const std::string& keys) {
    kelno::HeadlessPlatform platform;
    platform.push_keys(keys);
    platform.push_keys("\r");
    const std::string answer = platform.typed_answer();
    const std::string typed = typed_by_rules(keys);
    if (answer != answer_by_rules(typed)) mismatch("the answer differs", keys);
    std::string echoed = "? " + typed;
    echoed.resize(40, ' ');
    if (platform.screen().text_row(1) != echoed) mismatch("the echo differs", keys);
    check_number(answer);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    check_typed_answer(text);
    check_number(text.substr(0, text.find('\0')));
    return 0;
}
