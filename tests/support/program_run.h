// The built program run headless in a child process, in the current
// directory, under the limits of a fault test.
#pragma once

#include <optional>
#include <string>

#include <sys/resource.h>

namespace kelno::test {

struct RunLimits {
    std::optional<rlim_t> file_size;  // bytes a file may grow to
    bool as_nobody = false;           // drop root to the user "nobody"
    bool screen_unread = false;       // nobody reads the screen-text pipe
    int timeout_seconds = 60;
};

struct ProgramRun {
    bool timed_out = false;
    int status = 0;           // as waitpid gives it
    long max_rss_kib = 0;     // the child's peak resident memory
    std::string screen;       // the final text screen, 25 rows
    std::string errors;       // standard error
    // The status it exited with; -1 when it hung or a signal ended it.
    int exit_status() const;
};

// Keys are fed to standard input one byte each; the screen text comes back
// through a pipe, which no file-size limit touches. SIGXFSZ and SIGPIPE are
// reset to their defaults first, so the program must ignore them itself.
ProgramRun run_program(const std::string& keys, const RunLimits& limits = {});

// Whether the user "nobody" exists and may run the built program (its
// build may lie in a folder closed to other users).
bool nobody_can_run_program();

}  // namespace kelno::test
