// SIGINT and SIGTERM stop the run in progress as a failed write does:
// between two records, so that the output ends on a whole one. A second
// signal, or one that comes when no run is in progress, ends the program at
// once.
#pragma once

#include "batch/run_stop.h"

namespace kelno::batch {

// Once, before any other thread starts: the threads started later inherit
// the blocked signals, and one thread of its own waits for them.
void watch_stop_signals();

// While it lives, the signals stop `stop`'s run.
class SignalsStop {
public:
    explicit SignalsStop(RunStop& stop);
    ~SignalsStop();
    SignalsStop(const SignalsStop&) = delete;
    SignalsStop& operator=(const SignalsStop&) = delete;
};

}  // namespace kelno::batch
