// Access to the puzzle collections under tests/data.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kelno::test {

std::string data_path(const std::string& file_name);

// A collection's file name without its extension, as test names take it.
std::string collection_name(const std::string& file_name);

// The first 81 characters of each line, at most `limit` lines; with `stride`
// above 1 only every stride-th line is kept (a fair sample of a large file).
std::vector<std::string> read_puzzles(const std::string& file_name, std::size_t limit = 0,
                                      std::size_t stride = 1);

}  // namespace kelno::test
