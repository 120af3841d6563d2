// A run's puzzles travel through the worker pool in chunks, numbered in
// input order; each chunk comes back with its output already formatted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "batch/book_job.h"
#include "batch/job.h"
#include "batch/record.h"

namespace kelno::batch {

struct Entry {
    ItemText item;
    std::string_view file;  // its input's name, which lives as long as the run
    std::string problem;    // why its line is not a puzzle; empty for a puzzle
};

struct Chunk {
    std::size_t index = 0;
    std::vector<Entry> entries;
    long lines = 0;         // input lines behind it, skipped ones included
    std::string output;     // for standard output
    std::vector<std::size_t> output_ends;  // where each entry's output ends in it
    std::string messages;   // for standard error
    bool bad = false;       // a line of it was not a puzzle
    std::vector<BookPuzzle> book;  // for the book: its puzzles to print, in order

    // Empty again for the chunk of `next`, keeping the room its vectors and
    // strings have, so that a run allocates no chunk after its first ones.
    void reuse(std::size_t next) {
        index = next;
        entries.clear();
        lines = 0;
        output.clear();
        messages.clear();
        bad = false;
        book.clear();
    }
};

}  // namespace kelno::batch
