/*
 * Runs a whole book from the input files to the finished PDF. Worker threads check the puzzles of
 * each chunk and collect the printable ones, and the write callback adds those to one PDF writer.
 * One stop object joins the steps: a signal or a failed write sets it, and reading, adding and
 * finishing look at it. The file is kept only as the last step, so each earlier return skips that.
 */
#include "batch/book_run.h"

#include <unistd.h>

#include <memory>

#include "batch/book_file.h"
#include "batch/input_files.h"
#include "batch/progress.h"
#include "batch/quoted_name.h"
#include "batch/run.h"
#include "batch/run_report.h"
#include "batch/run_stop.h"
#include "batch/stop_signals.h"
#include "batch/worker_pool.h"

namespace kelno::batch {

namespace {

constexpr std::size_t chunk_puzzles = 64;

// Messages and puzzles go into the chunk, not to the outputs; write() emits them later.
void prepare(Worker& worker, Chunk& chunk, BookRating rating) {
    for (const Entry& entry : chunk.entries) {
        if (!entry.problem.empty()) {
            note_bad_line(chunk, entry.file, entry.item.line, entry.problem);
            continue;
        }
        note_unused_candidates(chunk, entry);
        BookPuzzle prepared = prepare_book_puzzle(worker.engine, Item(entry.item), rating);
        if (prepared.problem.empty())
            chunk.book.push_back(prepared);
        else
            note_bad_line(chunk, entry.file, entry.item.line, prepared.problem);
    }
}

class BookRun {
public:
    BookRun(const BookOptions& options, std::FILE* err)
        : options_(options), err_(err), show_progress_(!options.quiet && ::isatty(::fileno(err)) == 1) {}

    int go() {
        const SignalsStop signals(stop_);
        InputFiles files(options_.files, stop_.wake(), {options_.input_format});
        // Checked before BookFile is given the output, so that a run naming one of its inputs as
        // output ends first.
        refuse_input_as_output(options_.output, options_.files);
        BookFile file(options_.output);
        book::BookWriter writer(file.descriptor(), options_.book);
        progress_ = std::make_unique<Progress>(err_, show_progress_, show_progress_ ? files.count_lines() : 0, "lines");
        PoolWork work;
        work.read = [&](Chunk& chunk) { return !stop_.stopped() && files.fill(chunk, chunk_puzzles); };
        work.work = [this](Worker& worker, Chunk& chunk) { prepare(worker, chunk, options_.rating); };
        work.write = [&](Chunk& chunk) { return write(writer, chunk); };
        work.fewer_threads = [this](unsigned started, const std::string& reason) {
            tell_fewer_threads(err_, *progress_, started, options_.threads, reason);
        };
        try {
            // A writer that has already failed skips the pool, and the checks below report it.
            if (writer.failure().empty()) run_pool(options_.threads, work);
        } catch (const ReadError& error) {
            return ended(cannot_run, error.what());
        }
        // A signal is tested first because it cuts the input short: no puzzles so far would not
        // mean that the input has none.
        if (signalled()) return ended(status_of(stop_.reason()), "");
        if (!writer.failure().empty()) return ended(cannot_run, writer.failure());
        // Also reached without a bad line, as for an empty input, and the status is then still 1.
        if (writer.puzzles() == 0) return ended(bad_lines, "no puzzle to print, so " + not_written());
        // The solution pages and the end of the file take a while for a big
        // book: a signal stops them too, and the file is not kept.
        const bool finished = writer.finish([this] { return stop_.stopped(); });
        if (signalled()) return ended(status_of(stop_.reason()), "");
        if (!finished) return ended(cannot_run, writer.failure());
        if (!file.keep()) return ended(cannot_run, quoted_name(options_.output) + ": " + file.failure());
        return ended(any_bad_ ? bad_lines : all_good, "");
    }

private:
    std::string not_written() const {
        return options_.output == "-" ? "no book was written" : quoted_name(options_.output) + " was not written";
    }

    // A failed write stops the run too, so it is excluded here; go() then reports the writer's
    // failure instead of a signal's status.
    bool signalled() const { return stop_.stopped() && stop_.reason() != StopReason::failed_write; }

    bool write(book::BookWriter& writer, const Chunk& chunk) {
        if (stop_.stopped()) return false;
        write_messages(chunk, *progress_, err_);
        for (const BookPuzzle& puzzle : chunk.book) {
            // Tested for each puzzle, so that a stop need not wait for the rest of the chunk.
            if (stop_.stopped()) return false;
            if (writer.add(puzzle.puzzle, puzzle.solution, puzzle.rating)) continue;
            stop_.stop(StopReason::failed_write);
            return false;
        }
        any_bad_ = any_bad_ || chunk.bad;
        progress_->advance(chunk.lines);
        return true;
    }

    // Needs progress_, which go() creates after opening the files; a ReadError before that goes to
    // run_book's handler.
    int ended(int status, const std::string& message) {
        progress_->finish();
        tell(err_, message);
        return status;
    }

    const BookOptions& options_;
    std::FILE* err_;
    bool show_progress_;
    RunStop stop_;
    std::unique_ptr<Progress> progress_;
    bool any_bad_ = false;
};

}  // namespace

int run_book(const BookOptions& options, std::FILE* err) {
    try {
        return BookRun(options, err).go();
    } catch (const ReadError& error) {
        tell(err, error.what());
        return cannot_run;
    }
}

}  // namespace kelno::batch
