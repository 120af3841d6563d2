#include "batch/stop_signals.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

namespace kelno::batch {

namespace {

std::mutex current_mutex;
RunStop* current_run = nullptr;

// Read by a signal handler: a name in place and a lock-free flag, nothing
// that allocates.
char file_to_remove[PATH_MAX];
std::atomic<bool> removing{false};

// The signals that end a program writing a file, as GNU sort has them.
constexpr int ending_signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM};

bool ignored(int signal) {
    struct sigaction now {};
    return ::sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

// unlink is safe in a signal handler.
void remove_the_file() {
    if (removing.load()) ::unlink(file_to_remove);
}

// SIGPIPE goes to the thread whose write found the pipe closed, so no other
// thread can wait for it: a handler takes it, and once the file is gone the
// signal, sent again, ends the program as it would have.
extern "C" void on_broken_pipe(int signal) {
    remove_the_file();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

[[noreturn]] void end_by(int signal) {
    remove_the_file();
    ::signal(signal, SIG_DFL);
    sigset_t just;
    sigemptyset(&just);
    sigaddset(&just, signal);
    pthread_sigmask(SIG_UNBLOCK, &just, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

void on_signal(int signal) {
    if (signal != SIGINT && signal != SIGTERM) end_by(signal);
    std::lock_guard lock(current_mutex);
    if (current_run == nullptr || current_run->stopped()) {
        remove_the_file();
        ::_exit(128 + signal);
    }
    current_run->stop(signal == SIGINT ? StopReason::interrupted : StopReason::terminated);
}

void catch_broken_pipe() {
    struct sigaction action {};
    action.sa_handler = on_broken_pipe;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace

void watch_stop_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : ending_signals) {
        if (ignored(signal)) continue;
        if (signal == SIGPIPE)
            catch_broken_pipe();
        else
            sigaddset(&signals, signal);
    }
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

void remove_on_signal(const std::string& name) {
    if (name.size() >= sizeof file_to_remove) return;
    std::memcpy(file_to_remove, name.c_str(), name.size() + 1);
    removing.store(true);
}

void forget_file_to_remove() { removing.store(false); }

}  // namespace kelno::batch
