/*
 * Builds the run's messages and turns a stop reason into an exit status. The note functions only
 * append text to a chunk, so their messages reach the error stream when write_messages puts out
 * the chunk's text in one go; tell and tell_fewer_threads write straight away.
 */
#include "batch/run_report.h"

#include "batch/exit_status.h"
#include "batch/quoted_name.h"

namespace kelno::batch {

void note_bad_line(Chunk& chunk, std::string_view file, long line, const std::string& problem) {
    note_line(chunk, file, line, problem);
    // note_line alone leaves this flag as it was, so a notice on a usable record does not mark the
    // chunk.
    chunk.bad = true;
}

void note_line(Chunk& chunk, std::string_view file, long line, const std::string& notice) {
    chunk.messages += std::string(program_name) + ": " + quoted_name(file) + ":" + std::to_string(line) + ": " + notice + "\n";
}

void note_unused_candidates(Chunk& chunk, const Entry& entry) {
    const formats::Record* record = entry.item.record.get();
    if (record == nullptr || !record->candidates) return;
    note_line(chunk, entry.file, entry.item.line,
              "a candidate grid: its candidates are left out, its givens (the cells of one candidate) are the puzzle");
}

void write_messages(const Chunk& chunk, Progress& progress, std::FILE* err) {
    // Without messages the progress line is left as it is, not cleared.
    if (chunk.messages.empty()) return;
    progress.clear();
    std::fputs(chunk.messages.c_str(), err);
    std::fflush(err);
}

void tell(std::FILE* err, const std::string& message) {
    if (!message.empty()) std::fprintf(err, "%s: %s\n", program_name, message.c_str());
}

void tell_fewer_threads(std::FILE* err, Progress& progress, unsigned started, unsigned asked,
                        const std::string& reason) {
    progress.clear();
    tell(err, std::to_string(started) + " of " + std::to_string(asked) + " worker threads could start (" + reason +
                  "), so the run goes on with " + std::to_string(started));
}

// A failed write shares cannot_run with none, so the result does not tell whether a stop took
// place.
int status_of(StopReason reason) {
    switch (reason) {
    case StopReason::interrupted:
        return interrupted;
    case StopReason::terminated:
        return terminated;
    case StopReason::failed_write:
    case StopReason::none:
        break;
    }
    return cannot_run;
}

}  // namespace kelno::batch
