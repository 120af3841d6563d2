// The input of a run: the named files in turn, or standard input. All are
// opened before any puzzle is read, so that an unreadable file stops the run
// before it has written anything.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "batch/chunk.h"
#include "batch/line_reader.h"

namespace kelno::batch {

class InputFiles {
public:
    // Throws ReadError for a file that cannot be opened or is a directory.
    explicit InputFiles(const std::vector<std::string>& names);
    ~InputFiles();
    InputFiles(const InputFiles&) = delete;
    InputFiles& operator=(const InputFiles&) = delete;

    // The lines of all the files, read once ahead for the progress line; 0
    // (not known) when one of them is standard input, a pipe or a device.
    long count_lines();
    // Up to `most` entries: puzzles and bad lines, in input order.
    bool fill(Chunk& chunk, std::size_t most);

private:
    struct Input {
        std::string name;
        std::FILE* stream;
        bool regular;  // a plain file, which can be read twice
    };

    std::vector<Input> inputs_;
    std::size_t current_ = 0;
    std::unique_ptr<LineReader> reader_;
    long line_ = 0;
    std::size_t ordinal_ = 0;
};

}  // namespace kelno::batch
