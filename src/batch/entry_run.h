// One entry of a chunk through its job: the job's records, or the record of
// a bad line in their place.
#pragma once

#include <vector>

#include "batch/chunk.h"
#include "batch/job.h"
#include "batch/record.h"

namespace kelno::batch {

// Appends the entry's output to the chunk: its records, or the error record
// of a line that is not a puzzle, noted with the chunk's messages. A job
// that fails on a puzzle (it never should) is reported the same way, so that
// the run still ends with every other result: whatever the job throws (see
// Job::run) ends in the record and never leaves this function. `records` is
// room for the job's records, kept from entry to entry.
void run_entry(const Job& job, Workbench& bench, const Entry& entry, Format format, Chunk& chunk,
               std::vector<Record>& records);

}  // namespace kelno::batch
