// A whole run of the batch tool once its command line is understood.
#pragma once

#include <cstdio>
#include <vector>

#include "batch/chunk.h"
#include "batch/exit_status.h"
#include "batch/job.h"
#include "batch/options.h"
#include "batch/record.h"

namespace kelno::batch {

// Results go to `out`, messages and the progress line (when `err` is a
// terminal and the run is not quiet) to `err`.
int run(const Options& options, std::FILE* out, std::FILE* err);

// One entry of a chunk through its job, as the run's workers take each:
// appends the entry's output to the chunk: its records, or the error record
// of a line that is not a puzzle, noted with the chunk's messages. A job
// that fails on a puzzle (it never should) is reported the same way, so that
// the run still ends with every other result: whatever the job throws (see
// Job::run) ends in the record and never leaves this function.
void run_entry(const Job& job, Worker& worker, const Entry& entry, const Format& format, Chunk& chunk);

}  // namespace kelno::batch
