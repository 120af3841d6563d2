// How many puzzles the loader counts in a file: the records it finds, at
// most most_puzzles.
#pragma once

#include <optional>
#include <string>

namespace kelno {

inline constexpr long most_puzzles = 30000;

// The loader's count for the file of that name, read at once with no
// platform (the page shows it when a file is brought in); nothing when the
// file cannot be opened as a regular file.
std::optional<long> puzzle_count_of(const std::string& name);

}  // namespace kelno
