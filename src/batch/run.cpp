/*
 * Carries one batch run from its options to its exit status. Chunks of entries are filled from the
 * input files or, for generated puzzles, from a counter; workers turn each entry into text in the
 * chunk's own output, and the pool's write step sends out the chunk's messages, then its records.
 * A shared stop object links these steps: it is checked before each read and write, and a failed
 * write sets it. Once the pool is done, the stop's reason and then the bad lines seen decide the
 * status.
 */
#include "batch/run.h"

#include <chrono>
#include <exception>
#include <memory>

#include "batch/input_files.h"
#include "batch/job.h"
#include "batch/output.h"
#include "batch/progress.h"
#include "batch/run_report.h"
#include "batch/run_stop.h"
#include "batch/stop_signals.h"
#include "batch/worker_pool.h"
#include "platform/platform_error.h"

namespace kelno::batch {

namespace {

// Asks for the entry's own bytes, one request per 64; text its strings keep elsewhere is not asked
// for. A prefetch is only a hint, so results never depend on it.
void prefetch(const Entry& entry) {
    const auto* bytes = reinterpret_cast<const char*>(&entry);
    for (std::size_t at = 0; at < sizeof entry; at += 64) __builtin_prefetch(bytes + at);
}

bool draws_random_numbers(Command command) { return command == Command::generate || command == Command::create; }

// A seed from the clock is told, so that the run can be made again.
std::uint64_t run_seed(const Options& options, std::FILE* err) {
    // A seed given by the user, 0 included, is used without a message.
    if (options.seed) return *options.seed;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto seed = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    if (draws_random_numbers(options.command)) tell(err, "seed " + std::to_string(seed));
    return seed;
}

// Generated puzzles have no input: puzzle i stands on line i + 1.
struct Counter {
    long total;
    // Kept between calls, so each chunk goes on where the last one ended.
    long next = 0;

    bool fill(Chunk& chunk, std::size_t most) {
        for (; next < total && chunk.entries.size() < most; ++next) {
            Entry entry;
            entry.item.ordinal = static_cast<std::size_t>(next);
            entry.item.line = next + 1;
            entry.file = "generate";
            chunk.entries.push_back(entry);
            ++chunk.lines;
        }
        return !chunk.entries.empty();
    }
};

class Run {
public:
    Run(const Options& options, std::FILE* out, std::FILE* err)
        : options_(options), output_(fileno(out)), err_(err), show_progress_(progress_wanted(out, err, options.quiet)) {
        // The output works on the bare descriptor, so text still in stdio's buffer has to leave
        // first or it could land after the records.
        std::fflush(out);
    }

    int go() {
        const SignalsStop signals(stop_);
        const std::uint64_t seed = run_seed(options_, err_);
        job_ = make_job(options_, seed);
        job_->watch(stop_);
        std::unique_ptr<InputFiles> files;
        Counter counter{options_.puzzles};
        long total = options_.puzzles;
        if (options_.command != Command::generate) {
            const Reading reading{options_.input_format, options_.command == Command::convert};
            files = std::make_unique<InputFiles>(options_.files, stop_.wake(), reading);
            // Counting is worth its time only for a progress line that is shown; 0 tells Progress
            // that the total is unknown.
            total = show_progress_ ? files->count_lines() : 0;
        }
        progress_ = std::make_unique<Progress>(err_, show_progress_, total, files ? "lines" : "puzzles");
        const std::size_t most = job_->chunk_size();
        PoolWork work;
        // Captures locals of go by reference, so the work must not outlive this call.
        work.read = [&](Chunk& chunk) {
            if (stop_.stopped()) return false;
            return files ? files->fill(chunk, most) : counter.fill(chunk, most);
        };
        work.work = [this](Worker& worker, Chunk& chunk) {
            const std::vector<Entry>& entries = chunk.entries;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                // The reader wrote the entries on another core: asking for
                // the next one while this one is worked on hides the wait
                // for its lines, which was most of a quick job's time
                // outside the job.
                if (i + 1 < entries.size()) prefetch(entries[i + 1]);
                run_entry(*job_, worker, entries[i], options_.format, chunk);
            }
        };
        work.write = [this](Chunk& chunk) { return write(chunk); };
        work.fewer_threads = [this](unsigned started, const std::string& reason) {
            tell_fewer_threads(err_, *progress_, started, options_.threads, reason);
        };
        // A ReadError from here on has to pass through `ended`, which clears the progress line
        // before the message. Earlier ones, from opening or counting the files, leave go for
        // `run`, before there is a progress line.
        try {
            const std::string header = header_row(options_.format, job_->columns());
            // The header takes the records' path as one record; if that write fails, the pool
            // never starts and the stop reason is found below.
            if (write_records(header, {header.size()})) run_pool(options_.threads, work);
        } catch (const ReadError& error) {
            return ended(cannot_run, error.what());
        }
        if (stop_.reason() == StopReason::failed_write)
            return ended(cannot_run, "the output could not be written: " + output_.failure());
        // A stop outranks bad lines: a run stopped early reports the stop even if it met some.
        if (stop_.stopped()) return ended(status_of(stop_.reason()), "");
        return ended(any_bad_ ? bad_lines : all_good, "");
    }

private:
    bool write(const Chunk& chunk) {
        // A chunk that arrives after the stop is dropped whole, messages included, so progress and
        // `any_bad_` cover only chunks written.
        if (stop_.stopped()) return false;
        write_messages(chunk, *progress_, err_);
        if (!write_records(chunk.output, chunk.output_ends)) return false;
        any_bad_ = any_bad_ || chunk.bad;
        progress_->advance(chunk.lines);
        return true;
    }

    bool write_records(const std::string& records, const std::vector<std::size_t>& ends) {
        if (output_.write(records, ends)) return true;
        stop_.stop(StopReason::failed_write);
        return false;
    }

    int ended(int status, const std::string& message) {
        progress_->finish();
        if (options_.summary && job_) write_summary();
        tell(err_, message);
        return status;
    }

    // Each line a message of its own, the time first.
    void write_summary() {
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started_;
        char time[64];
        std::snprintf(time, sizeof time, "ratings in %.2f s", took.count());
        tell(err_, time);
        const std::string lines = job_->summary();
        for (std::size_t start = 0; start < lines.size();) {
            const std::size_t end = lines.find('\n', start);
            tell(err_, lines.substr(start, end - start));
            start = end + 1;
        }
    }

    const Options& options_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    Output output_;
    std::FILE* err_;
    bool show_progress_;
    // Declared before the job that watches it, and so destroyed after it.
    RunStop stop_;
    std::unique_ptr<Job> job_;
    std::unique_ptr<Progress> progress_;
    bool any_bad_ = false;
};

// The job writes straight into the chunk's output; a job that fails has
// what it wrote taken back.
void append_entry_output(const Job& job, Worker& worker, const Entry& entry, const Format& format, Chunk& chunk) {
    // A problem found by the reader skips the job and joins the job's own failures at the common
    // end below.
    std::string problem = entry.problem;
    // Earlier entries of the chunk already have their records in this output, so a failure cuts
    // back to here and no further.
    const std::size_t start = chunk.output.size();
    if (problem.empty() && !job.columns().uses_candidates) note_unused_candidates(chunk, entry);
    if (problem.empty()) {
        try {
            RecordWriter out(chunk.output, format, job.columns());
            // An exception here costs one entry, not the run.
            job.run(worker, Item(entry.item), out);
        } catch (const RecordRefusal& refusal) {
            // Caught ahead of std::exception, its base, so that the reason is told without
            // "failed: ".
            problem = refusal.what();
        } catch (const std::exception& exception) {
            problem = std::string("failed: ") + exception.what();
        } catch (const ProgramEnd&) {
            problem = "failed: waited for a key";
        } catch (...) {
            problem = "failed: an unknown error";
        }
    }
    if (problem.empty()) return;
    chunk.output.resize(start);
    const LineError error{std::string(entry.file), entry.item.line, problem};
    if (job.columns().error_records) chunk.output += formatted_error(format, job.columns(), error);
    note_bad_line(chunk, error.file, error.line, error.problem);
}

}  // namespace

void run_entry(const Job& job, Worker& worker, const Entry& entry, const Format& format, Chunk& chunk) {
    append_entry_output(job, worker, entry, format, chunk);
    // Pushed even when an entry wrote nothing: records of 20 and 15 bytes around a bad line
    // without a record give 20, 20, 35.
    chunk.output_ends.push_back(chunk.output.size());
}

int run(const Options& options, std::FILE* out, std::FILE* err) {
    try {
        return Run(options, out, err).go();
    } catch (const ReadError& error) {
        tell(err, error.what());
        return cannot_run;
    }
}

}  // namespace kelno::batch
