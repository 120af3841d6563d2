// The book subcommand: the puzzles of the input drawn as the pages of a PDF,
// with their solutions at the back. It reads its input as every subcommand
// does, on the same worker pool, and its statuses are theirs: 1 when a line
// was left out (not a puzzle, or not one solution), 2 when the PDF cannot
// be written (or would overwrite one of the inputs), 130 and 143 when a
// signal stopped it, up to the last page; the PDF takes its name only in a
// run that ends with some puzzle and no failure.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "formats/record.h"
#include "batch/book_job.h"
#include "book/book_writer.h"

namespace kelno::batch {

struct BookOptions {
    std::vector<std::string> files;  // none, or "-", is standard input
    std::optional<formats::Kind> input_format;  // none: each record's kind is found
    std::string output;              // the PDF
    unsigned threads = 1;
    bool quiet = false;
    BookRating rating = BookRating::none;  // beside each number
    book::BookSettings book;
};

int run_book(const BookOptions& options, std::FILE* err);

}  // namespace kelno::batch
