// Reads a stream line by line in fixed blocks, keeping only the start of
// each line, so that memory stays the same for a file of any size or a line
// of any length.
#pragma once

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "batch/puzzle_line.h"

namespace kelno::batch {

class LineReader {
public:
    // `name` is quoted in errors; the stream stays the caller's.
    LineReader(std::FILE* stream, std::string name) : stream_(stream), name_(std::move(name)) {}

    // The next line, its line end (line feed, or carriage return and line
    // feed) removed; false at the end of the stream. A last line without a
    // line end is a line all the same. Throws ReadError when reading fails.
    bool next(LineText& line);

private:
    bool fill();

    std::FILE* stream_;
    std::string name_;
    std::array<char, 1 << 16> block_{};
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
};

struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace kelno::batch
