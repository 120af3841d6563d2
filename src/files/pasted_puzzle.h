// A puzzle given as text rather than as a file: pasted into the page from
// another web page, say.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelno {

// The puzzle of `text` as the program writes it (81 characters, "0" for an
// empty cell), or nothing when the text holds no puzzle of a form read
// here: one line, blanks around it, of 81 characters "1" to "9" and "0" or
// "." for empty cells, with nothing after them but what a blank, a tab or a
// comma starts (a collection's further columns). Every other written form of
// a puzzle is for this one place to learn.
std::optional<std::string> puzzle_from_text(std::string_view text);

}  // namespace kelno
