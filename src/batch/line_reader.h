// Reads a file descriptor line by line in fixed blocks, keeping only the
// start of each line, so that memory stays the same for a file of any size
// or a line of any length. It reads what is there, never waiting for a
// whole block, so that a line typed or piped in is answered at once.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "batch/puzzle_line.h"

namespace kelno::batch {

class LineReader {
public:
    // `name` is quoted in errors; the descriptor stays the caller's. While
    // the reader waits for input, `wake` (a descriptor, or -1 for none)
    // becoming readable ends the input, so that a stopped run does not wait
    // for lines it will never use. Of each line, `kept` characters are kept.
    LineReader(int input, std::string name, int wake = -1, std::size_t kept = kept_length)
        : input_(input), wake_(wake), kept_(kept), name_(std::move(name)) {}

    // The next line, its line end (a line feed, a carriage return, or both)
    // removed; false at the end of the input. A last line without a line
    // end is a line all the same. Throws ReadError when reading fails.
    bool next(LineText& line);
    // A whole line is already read, so that `next` will not wait for input.
    bool line_ready() const;

private:
    bool fill();
    bool woken_while_waiting() const;
    void take(LineText& line, const char* text, std::size_t count) const;
    void skip_rest_of_line_end();

    int input_;
    int wake_;
    std::size_t kept_;
    std::string name_;
    std::array<char, 1 << 16> block_{};
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    // A line ended at the block's last byte, a carriage return: a line feed
    // that starts the next block is the rest of that line end.
    bool skip_line_feed_ = false;
};

struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
    // "name: " and the system's words for the error code.
    ReadError(const std::string& name, int code);
};

}  // namespace kelno::batch
