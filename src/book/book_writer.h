// A puzzle book written as a PDF, a page at a time as the puzzles come, so
// that memory stays the same for any number of them. The solutions come
// after every puzzle: each is kept with its puzzle (whose givens its page
// sets apart), 162 characters, in an unnamed temporary file in TMPDIR (or
// /tmp) until the puzzles are done, and their pages are drawn from it.
#pragma once

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <functional>
#include <string>

#include "book/page_drawing.h"
#include "book/page_layout.h"
#include "solver/grid_types.h"

namespace kelno::book {

struct BookSettings {
    Paper paper = Paper::a4;
    int per_page = 4;           // 1, 2, 4 or 6
    std::string title = "Sudoku";
    bool solutions = false;     // the solution pages at the back
};

class BookWriter {
public:
    // The PDF goes to `descriptor`, which stays the caller's.
    BookWriter(int descriptor, const BookSettings& settings);
    ~BookWriter();
    BookWriter(const BookWriter&) = delete;
    BookWriter& operator=(const BookWriter&) = delete;

    // The next puzzle, numbered from 1 in the order added; false when the
    // PDF or the kept solution could not be written (see `failure`).
    bool add(const Grid& puzzle, const Grid& solution, Rating rating);
    // Ends the last puzzle page, draws the solution pages and completes the
    // file; false when writing failed, or when `stopped` said so before a
    // solution (with no failure then).
    bool finish(const std::function<bool()>& stopped);
    long puzzles() const { return puzzles_; }
    long pages() const { return pages_; }
    // What failed, as a whole message: the output, or the kept solutions'
    // file, named by its folder.
    const std::string& failure() const { return failure_; }

private:
    static cairo_status_t write_out(void* closure, const unsigned char* data, unsigned int length);
    void fail(const std::string& what, const std::string& reason);
    bool keep_solution(const Grid& puzzle, const Grid& solution);
    bool draw_solution_pages(const std::function<bool()>& stopped);
    void start_page_if_due(const PageLayout& layout, long k, const std::string& title);
    void end_page();
    bool good();

    int descriptor_;
    BookSettings settings_;
    PageLayout puzzle_pages_;
    PageLayout solution_pages_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
    std::string solutions_folder_;
    std::FILE* kept_solutions_ = nullptr;
    long puzzles_ = 0;
    long pages_ = 0;
    bool page_open_ = false;
    bool dropping_ = false;  // nothing more goes out
    std::string failure_;
};

}  // namespace kelno::book
