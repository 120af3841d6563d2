// A whole run of the batch tool once its command line is understood.
#pragma once

#include <cstdio>

#include "batch/options.h"

namespace kelno::batch {

// Exit statuses: every line a puzzle; some line not; bad arguments, or a
// file that could not be read or the output not written.
inline constexpr int all_good = 0;
inline constexpr int bad_lines = 1;
inline constexpr int cannot_run = 2;

// `terminal` says whether `err` is a terminal, where the progress line goes
// unless the run is quiet.
int run(const Options& options, std::FILE* out, std::FILE* err, bool terminal);

}  // namespace kelno::batch
