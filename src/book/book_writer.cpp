/*
 * Draws puzzles onto a Cairo PDF surface, whose bytes reach the caller's descriptor through
 * write_out. Each add draws its puzzle at once and, when solutions are wanted, also appends both
 * grids to a temporary file; finish reads that file back, draws the solution pages and only then
 * closes the PDF. The running number of a puzzle or solution decides where pages begin and end:
 * slot 0 opens one, and a next number that would fall on slot 0 closes it. Failures are gathered
 * in failure_, and once it is set, add and finish return false.
 */
#include "book/book_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "solver/grid_text.h"

namespace kelno::book {

namespace {

constexpr const char* solutions_heading = " \xe2\x80\x94 solutions";  // an em dash
constexpr const char* output_failed = "the output could not be written";
// A puzzle and its solution, as the kept solutions' file holds them.
constexpr std::size_t kept_length = 2 * grid_text_length;

// Where every program's temporary files go.
std::string temporary_folder() {
    const char* folder = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

// A file without a name, gone once closed: O_TMPFILE where the file system
// has it, else a named one removed at once.
int unnamed_file(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // EISDIR is what a kernel that does not know O_TMPFILE answers for a folder. Any other error
    // is returned at once, with errno left for the caller's message.
    if (descriptor >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return descriptor;
    std::string name = folder + "/kelno-batch.XXXXXX";
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0) ::unlink(name.c_str());
    return named;
}

std::FILE* solutions_file(const std::string& folder) {
    const int descriptor = unnamed_file(folder);
    if (descriptor < 0) return nullptr;
    std::FILE* file = ::fdopen(descriptor, "w+b");
    // Until fdopen succeeds nothing else owns the descriptor; afterwards fclose closes it.
    if (file == nullptr) ::close(descriptor);
    return file;
}

}  // namespace

// Members are initialised in the order the header declares them, which matters here: surface_
// takes its size from puzzle_pages_, and cr_ draws on surface_.
BookWriter::BookWriter(int descriptor, const BookSettings& settings)
    : descriptor_(descriptor),
      settings_(settings),
      puzzle_pages_(puzzle_layout(settings.paper, settings.per_page)),
      solution_pages_(solution_layout(settings.paper)),
      surface_(cairo_pdf_surface_create_for_stream(&BookWriter::write_out, this, puzzle_pages_.page_width(),
                                                   puzzle_pages_.page_height())),
      cr_(cairo_create(surface_)) {
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, settings_.title.c_str());
    cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "kelno-batch");
    if (!settings_.solutions) return;
    solutions_folder_ = temporary_folder();
    kept_solutions_ = solutions_file(solutions_folder_);
    // Copied before the message is built, as the string work could change errno. The constructor
    // does not throw: the failure shows when the first add or finish returns false.
    const int code = errno;
    if (kept_solutions_ == nullptr)
        fail("the solutions' temporary file could not be made in " + solutions_folder_, std::strerror(code));
}

// A book not finished is dropped: Cairo would end it as a PDF without its
// pages, which a pipe or a device would take.
BookWriter::~BookWriter() {
    // Must come before the destroy calls: destroying an unfinished surface finishes it, which
    // calls write_out, and that now reports success without writing.
    dropping_ = true;
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
    if (kept_solutions_ != nullptr) std::fclose(kept_solutions_);
}

// The first failure is the one reported.
void BookWriter::fail(const std::string& what, const std::string& reason) {
    if (failure_.empty()) failure_ = what + ": " + reason;
}

// Cairo hands the PDF over in pieces; the first failed write is the one
// reported, and Cairo stops writing after it.
cairo_status_t BookWriter::write_out(void* closure, const unsigned char* data, unsigned int length) {
    auto* writer = static_cast<BookWriter*>(closure);
    if (writer->dropping_) return CAIRO_STATUS_SUCCESS;
    // A write may take only part of the piece: if 4096 of 10000 bytes go out, the loop goes on
    // with the other 5904. An interrupted write is tried again, and one that takes nothing sets no
    // errno, so it is reported as a full device.
    while (length > 0) {
        const ssize_t count = ::write(writer->descriptor_, data, length);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            writer->fail(output_failed, std::strerror(count < 0 ? errno : ENOSPC));
            return CAIRO_STATUS_WRITE_ERROR;
        }
        data += count;
        length -= static_cast<unsigned int>(count);
    }
    return CAIRO_STATUS_SUCCESS;
}

// Folds Cairo's own error state into failure_. A system reason that write_out stored earlier is
// kept over Cairo's more general text.
bool BookWriter::good() {
    const cairo_status_t status = cairo_status(cr_);
    if (status != CAIRO_STATUS_SUCCESS) fail(output_failed, cairo_status_to_string(status));
    return failure_.empty();
}

// `k` counts from 0 within its own layout, while pages_ runs on from the puzzle pages into the
// solution pages. The size is set before the frame because Cairo wants it before anything is drawn
// on the page.
void BookWriter::start_page_if_due(const PageLayout& layout, long k, const std::string& title) {
    if (layout.place(k).slot != 0) return;
    cairo_pdf_surface_set_size(surface_, layout.page_width(), layout.page_height());
    draw_page_frame(cr_, layout, title, ++pages_);
    page_open_ = true;
}

// Does nothing when no page is open, so finish can call it even if the last add filled its page; a
// second cairo_show_page would put out a blank one.
void BookWriter::end_page() {
    if (!page_open_) return;
    cairo_show_page(cr_);
    page_open_ = false;
}

// The two texts follow each other with no separator, so reading back depends on both having
// exactly grid_text_length characters. The write is buffered: a full disk may show only at the
// fflush in draw_solution_pages.
bool BookWriter::keep_solution(const Grid& puzzle, const Grid& solution) {
    const std::string text = grid_to_text(puzzle) + grid_to_text(solution);
    if (std::fwrite(text.data(), 1, text.size(), kept_solutions_) == text.size()) return true;
    const int code = errno;
    fail("the solutions' temporary file in " + solutions_folder_ + " could not be written", std::strerror(code));
    return false;
}

bool BookWriter::add(const Grid& puzzle, const Grid& solution, Rating rating) {
    if (!good()) return false;
    if (kept_solutions_ != nullptr && !keep_solution(puzzle, solution)) return false;
    start_page_if_due(puzzle_pages_, puzzles_, settings_.title);
    draw_puzzle(cr_, puzzle_pages_, puzzle_pages_.place(puzzles_).slot, puzzles_ + 1, puzzle, rating);
    ++puzzles_;
    // puzzles_ now numbers the next puzzle. With four to a page, the fourth add makes it 4, whose
    // slot is 0, so the full page ends now and not at the next add.
    if (puzzle_pages_.place(puzzles_).slot == 0) end_page();
    return good();
}

// Read back in the order kept, so each solution has its puzzle's number.
bool BookWriter::draw_solution_pages(const std::function<bool()>& stopped) {
    const std::string kept_file = "the solutions' temporary file in " + solutions_folder_;
    // Pushes out what stdio still buffers, so that a failed write is reported as one and not as a
    // short read later.
    if (std::fflush(kept_solutions_) != 0) {
        const int code = errno;
        fail(kept_file + " could not be written", std::strerror(code));
        return false;
    }
    if (std::fseek(kept_solutions_, 0, SEEK_SET) != 0) {
        const int code = errno;
        fail(kept_file + " could not be read", std::strerror(code));
        return false;
    }
    char text[kept_length];
    const std::string title = settings_.title + solutions_heading;
    for (long k = 0; k < puzzles_ && good(); ++k) {
        // Leaves failure_ empty, which is how the caller tells a stop from an error. finish then
        // returns without completing the PDF, and the destructor drops the rest.
        if (stopped()) return false;
        if (std::fread(text, 1, sizeof text, kept_solutions_) != sizeof text) {
            const int code = errno;
            // A short read sets errno only on a real error, so ferror decides between the system's
            // reason and a file that is too short.
            fail(kept_file + " could not be read", std::ferror(kept_solutions_) ? std::strerror(code) : "it ended early");
            return false;
        }
        start_page_if_due(solution_pages_, k, title);
        const std::string_view both(text, sizeof text);
        // Characters 0 to 80 are the puzzle and 81 to 161 its solution.
        draw_solution(cr_, solution_pages_, solution_pages_.place(k).slot, k + 1,
                      grid_from_text(both.substr(0, grid_text_length)), grid_from_text(both.substr(grid_text_length)));
        if (solution_pages_.place(k + 1).slot == 0) end_page();
    }
    // Closes a last page that is only partly filled.
    end_page();
    return good();
}

bool BookWriter::finish(const std::function<bool()>& stopped) {
    if (!good()) return false;
    end_page();
    if (kept_solutions_ != nullptr && !draw_solution_pages(stopped)) return false;
    // Finishing writes the remaining PDF through write_out, so the status is asked for only
    // afterwards, and of the surface, where an error in finishing is recorded.
    cairo_surface_finish(surface_);
    const cairo_status_t status = cairo_surface_status(surface_);
    if (status != CAIRO_STATUS_SUCCESS) fail(output_failed, cairo_status_to_string(status));
    return failure_.empty();
}

}  // namespace kelno::book
