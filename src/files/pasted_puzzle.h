// A puzzle given as text rather than as a file: pasted into the page from
// another web page, say.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelno {

// The puzzle of `text` as the program writes it (81 characters, "0" for an
// empty cell), or nothing when the text holds no puzzle or more than one:
// any written form the batch tool reads (formats/), an 81-character line,
// a 9-line grid, a candidate grid or string (its givens), a CSV row under
// its header.
std::optional<std::string> puzzle_from_text(std::string_view text);

}  // namespace kelno
