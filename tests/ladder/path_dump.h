// The whole SE-scale path of a puzzle as text: ER, EP, ED and every field
// of every step, so that two builds of the ladder can be compared byte for
// byte, and a digest of it that a test keeps for a sample of puzzles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ladder/se_path.h"

namespace kelno::ladder {

// "er ep ed solved", then one line a step: its text, then its fields raw
// (technique name, difficulty, digits, cells, units, links, placements, eliminations) in
// the order the search left them.
std::string path_dump(const SeRating& rating);
// The 64-bit FNV-1a digest of a text, in 16 hexadecimal digits.
std::string text_digest(std::string_view text);

}  // namespace kelno::ladder
