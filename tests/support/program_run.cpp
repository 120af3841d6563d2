/*
 * Runs the built program in a forked child whose standard streams are three pipes, and gathers
 * what it prints, how it ended and its peak memory. The parent writes all the keys and closes that
 * pipe, drains the two output pipes until both close or the time is up, and only then reaps the
 * child. Exit statuses 120 to 122 come from the child's own set-up, when a limit, the change of
 * user or the exec failed.
 */
#include "program_run.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelno::test {

namespace {

// Holds bare descriptors and does not close them; parent and child each close their own copies by
// hand.
struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
        read = ends[0];
        write = ends[1];
    }
};

// The order matters: groups and group id go first, because after setuid the process no longer has
// the right to change them.
bool become_nobody() {
    const passwd* nobody = ::getpwnam("nobody");
    return nobody != nullptr && ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
           ::setuid(nobody->pw_uid) == 0;
}

// In the child, after fork: nothing here may return.
[[noreturn]] void exec_program(const Pipe& in, const Pipe& out, const Pipe& err, const RunLimits& limits) {
    ::dup2(in.read, 0);
    ::dup2(out.write, 1);
    ::dup2(err.write, 2);
    // The originals must go once duplicated: a copy of in.write left open in the child would keep
    // its own standard input from ever ending.
    for (int fd : {in.read, in.write, out.read, out.write, err.read, err.write}) ::close(fd);
    // An ignored signal stays ignored across exec, so a test process that ignores these would
    // otherwise hide whether the program does so itself.
    std::signal(SIGXFSZ, SIG_DFL);
    std::signal(SIGPIPE, SIG_DFL);
    ::setenv("KELNO_HEADLESS", "1", 1);
    ::setenv("KELNO_SCREEN_TEXT", "/dev/stdout", 1);
    if (limits.file_size) {
        rlimit limit{*limits.file_size, *limits.file_size};
        // _exit skips the exit handlers and buffered output that the child copied from the test
        // process.
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(120);
    }
    if (limits.as_nobody && !become_nobody()) ::_exit(121);
    ::execl(KELNO_BINARY, KELNO_BINARY, static_cast<char*>(nullptr));
    ::_exit(122);
}

// Reads both pipes until the child closes them or the time is up.
bool collect(int out, int err, ProgramRun& run, int timeout_seconds) {
    // One deadline covers the whole run, however often output arrives; the steady clock keeps
    // changes of the system time out of it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeout_seconds);
    pollfd fds[2] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
    std::string* texts[2] = {&run.screen, &run.errors};
    int open_pipes = 2;
    while (open_pipes > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        if (::poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
        for (int i = 0; i < 2; ++i) {
            // A pipe closed by the child also sets revents, and the read below then returns 0.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(got));
            } else {
                // poll passes over a negative descriptor, so a finished pipe does not wake the
                // loop again.
                fds[i].fd = -1;
                --open_pipes;
            }
        }
    }
    return true;
}

}  // namespace

// timed_out is tested too, because a child may exit normally between the deadline and the kill.
int ProgramRun::exit_status() const { return !timed_out && WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

ProgramRun run_program(const std::string& keys, const RunLimits& limits) {
    Pipe in;
    Pipe out;
    Pipe err;
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("no fork");
    // The child never returns from this call. The parent then closes its copies of the child's
    // ends; with a write end still open here, collect would never see the output end.
    if (child == 0) exec_program(in, out, err, limits);
    ::close(in.read);
    ::close(out.write);
    ::close(err.write);
    if (limits.screen_unread) {
        ::close(out.read);
        // With the pipe's reader gone, the program's writes to the screen text fail. /dev/null
        // ends at once, so collect needs no special case.
        out.read = ::open("/dev/null", O_RDONLY);
    }
    // A few keys fit the pipe at once; the program reads them all at start.
    const ssize_t written = ::write(in.write, keys.data(), keys.size());
    ::close(in.write);
    if (written != static_cast<ssize_t>(keys.size())) throw std::runtime_error("keys not written");
    ProgramRun run;
    run.timed_out = !collect(out.read, err.read, run, limits.timeout_seconds);
    // Killed before the wait below, which would otherwise last as long as a hung child.
    if (run.timed_out) ::kill(child, SIGKILL);
    ::close(out.read);
    ::close(err.read);
    rusage usage{};
    ::wait4(child, &run.status, 0, &usage);
    run.max_rss_kib = usage.ru_maxrss;
    return run;
}

bool nobody_can_run_program() {
    const pid_t child = ::fork();
    if (child < 0) return false;
    // Done in a child because the change of user cannot be undone. access judges by the real user
    // id, which setuid has changed for a root process.
    if (child == 0) ::_exit(become_nobody() && ::access(KELNO_BINARY, X_OK) == 0 ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace kelno::test
