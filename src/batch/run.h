// A whole run of the batch tool once its command line is understood.
#pragma once

#include <cstdio>

#include "batch/options.h"

namespace kelno::batch {

// Exit statuses: every line a puzzle; some line not; bad arguments, a file
// that could not be read or the output not written; stopped by SIGINT or
// SIGTERM, as a shell reports a command that the signal ended.
inline constexpr int all_good = 0;
inline constexpr int bad_lines = 1;
inline constexpr int cannot_run = 2;
inline constexpr int interrupted = 130;
inline constexpr int terminated = 143;

// Results go to `out`, messages and the progress line (when `err` is a
// terminal and the run is not quiet) to `err`.
int run(const Options& options, std::FILE* out, std::FILE* err);

}  // namespace kelno::batch
