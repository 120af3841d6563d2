// What every run of the tool says on standard error, and the status a stop
// ends it with: one message for each line that gives no record, written
// between the redraws of the progress line, and one last message.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "batch/chunk.h"
#include "batch/progress.h"
#include "batch/run_stop.h"

namespace kelno::batch {

inline constexpr const char* program_name = "kelno-batch";

// "kelno-batch: FILE:LINE: problem", kept with the chunk for its writer.
void note_bad_line(Chunk& chunk, std::string_view file, long line, const std::string& problem);
// The same for a record that gives a record all the same, with a notice.
void note_line(Chunk& chunk, std::string_view file, long line, const std::string& notice);
// A candidate grid read by a job that works from the givens alone: the
// puzzle is its givens, and the notice says so.
void note_unused_candidates(Chunk& chunk, const Entry& entry);
// The chunk's messages, the progress line cleared for them.
void write_messages(const Chunk& chunk, Progress& progress, std::FILE* err);
// "kelno-batch: message"; nothing for an empty one.
void tell(std::FILE* err, const std::string& message);
// The notice of a run that goes on with fewer threads than asked for.
void tell_fewer_threads(std::FILE* err, Progress& progress, unsigned started, unsigned asked,
                        const std::string& reason);
// 130 and 143 for the signals, 2 for a failed write.
int status_of(StopReason reason);

}  // namespace kelno::batch
