/*
 * Turns SIGINT and SIGTERM into a stop request for the registered run. The signals are blocked and
 * taken with sigwait on an ordinary thread. That lets on_signal lock a mutex, which a signal
 * handler could not safely do.
 */
#include "batch/stop_signals.h"

#include <pthread.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <thread>

namespace kelno::batch {

namespace {

std::mutex current_mutex;
RunStop* current_run = nullptr;

sigset_t stop_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

// Holding the lock through stop makes SignalsStop's destructor wait, so current_run stays valid.
// SIGINT exits with 130 (128 + 2).
void on_signal(int signal) {
    std::lock_guard lock(current_mutex);
    if (current_run == nullptr || current_run->stopped()) ::_exit(128 + signal);
    current_run->stop(signal == SIGINT ? StopReason::interrupted : StopReason::terminated);
}

}  // namespace

void watch_stop_signals() {
    const sigset_t signals = stop_signals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::thread([signals] {
        for (int signal = 0;;)
            if (sigwait(&signals, &signal) == 0) on_signal(signal);
    }).detach();
}

SignalsStop::SignalsStop(RunStop& stop) {
    std::lock_guard lock(current_mutex);
    current_run = &stop;
}

SignalsStop::~SignalsStop() {
    std::lock_guard lock(current_mutex);
    current_run = nullptr;
}

}  // namespace kelno::batch
