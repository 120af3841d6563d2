// SIGINT and SIGTERM stop the run in progress as a failed write does:
// between two records, so that the output ends on a whole one. A second
// signal, or one that comes when no run is in progress, ends the program at
// once; SIGHUP, SIGQUIT and SIGPIPE end it as they always do. Whichever
// ends it, the temporary file named by remove_on_signal goes first. A
// signal that the tool was started with ignored stays ignored, as a
// shell's background job and a script's trap '' expect.
#pragma once

#include <string>

#include "batch/run_stop.h"

namespace kelno::batch {

// Once, before any other thread starts: the threads started later inherit
// the blocked signals, and one thread of its own waits for them. Throws
// std::system_error when that thread cannot start.
void watch_stop_signals();

// While it lives, the signals stop `stop`'s run.
class SignalsStop {
public:
    explicit SignalsStop(RunStop& stop);
    ~SignalsStop();
    SignalsStop(const SignalsStop&) = delete;
    SignalsStop& operator=(const SignalsStop&) = delete;
};

// The one file that a signal ending the program removes, until it is
// forgotten.
void remove_on_signal(const std::string& name);
void forget_file_to_remove();

}  // namespace kelno::batch
