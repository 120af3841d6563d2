// The input of a run: the named files in turn, or standard input. Every
// name is checked before any puzzle is read, so that a missing file stops
// the run before it has written anything; each file is opened only while
// it is read, so that a run may name any number of them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/chunk.h"
#include "batch/line_reader.h"
#include "formats/record_splitter.h"

namespace kelno::batch {

// How the records of the files are read.
struct Reading {
    // Only records of this kind, when detection is not wanted.
    std::optional<formats::Kind> forced;
    // Every record whole, as a run that writes them again needs them.
    bool whole_records = false;
};

class InputFiles {
public:
    // Throws ReadError for a name that is not a readable file. `wake`: see
    // LineReader.
    InputFiles(const std::vector<std::string>& names, int wake, Reading reading = {});
    ~InputFiles();
    InputFiles(const InputFiles&) = delete;
    InputFiles& operator=(const InputFiles&) = delete;

    // The lines of all the files, read once ahead for the progress line; 0
    // (not known) when one of them is standard input, a pipe or a device.
    long count_lines() const;
    // Up to `most` entries: puzzles and bad records, in input order. From a
    // pipe or a terminal, fewer when the next line has not come yet, so
    // that each line is answered without waiting for the next. When
    // reading fails, what was read before is returned first and the
    // ReadError is thrown by the next call.
    bool fill(Chunk& chunk, std::size_t most);

private:
    struct Input {
        std::string name;
        bool regular;  // a plain file, which can be read twice
    };

    void open_current();
    void close_current();
    bool would_wait() const;
    void add_entry(Chunk& chunk, const LineText& text);
    bool took_plain_line(Chunk& chunk, const LineText& text);
    void add_outcomes(Chunk& chunk);

    std::vector<Input> inputs_;
    int wake_;
    Reading reading_;
    std::unique_ptr<formats::RecordSplitter> splitter_;
    std::vector<formats::Outcome> outcomes_;
    std::size_t current_ = 0;
    int descriptor_ = -1;
    std::unique_ptr<LineReader> reader_;
    long line_ = 0;
    std::size_t ordinal_ = 0;
    std::exception_ptr failure_;
};

}  // namespace kelno::batch
