// The tool's exit statuses: every line a puzzle; some line not; bad
// arguments, a file that could not be read or the output not written;
// stopped by SIGINT or SIGTERM, as a shell reports a command that the
// signal ended.
#pragma once

namespace kelno::batch {

inline constexpr int all_good = 0;
inline constexpr int bad_lines = 1;
inline constexpr int cannot_run = 2;
inline constexpr int interrupted = 130;
inline constexpr int terminated = 143;

}  // namespace kelno::batch
