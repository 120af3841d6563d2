/*
 * Keeps the first stop reason in an atomic and writes a byte to a pipe, so that a wait on its read
 * end wakes up.
 */
#include "batch/run_stop.h"

#include <fcntl.h>
#include <unistd.h>

namespace kelno::batch {

RunStop::RunStop() { (void)!::pipe2(pipe_, O_CLOEXEC); }

RunStop::~RunStop() {
    for (int end : pipe_)
        if (end >= 0) ::close(end);
}

void RunStop::stop(StopReason reason) {
    StopReason none = StopReason::none;
    // Later calls return here, so at most one byte is written.
    if (!reason_.compare_exchange_strong(none, reason)) return;
    const char byte = 1;
    (void)!::write(pipe_[1], &byte, 1);
}

}  // namespace kelno::batch
