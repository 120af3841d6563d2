// UTF-8 as the tool writes it: a file name need not be UTF-8, so the JSON
// records and the messages tell its characters from its other bytes.
#pragma once

#include <cstddef>
#include <string_view>

namespace kelno::batch {

// The length of the UTF-8 character that starts at `at`, 0 when the bytes
// there are none: no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t utf8_length(std::string_view text, std::size_t at);
// The code point of the character of `length` bytes at `at`, a length
// that utf8_length gave.
char32_t utf8_code_point(std::string_view text, std::size_t at, std::size_t length);

}  // namespace kelno::batch
