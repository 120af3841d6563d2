/*
 * Starts the tool with fork and execve, then lets a test signal it, wait for it and look at its
 * descriptors through /proc. The constructor builds the argument and environment arrays and opens
 * the three streams before forking; the child puts them in place and executes, while the parent
 * keeps its pipe ends. From then on pid_ tells whether there is still a child to reap: wait clears
 * it on success, and the destructor kills and reaps what is left.
 */
#include "tool_process.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

extern char** environ;

namespace kelno::test {

namespace {

// Everything the child needs, made before the fork: after it, in a
// process with threads, only calls that are safe in a signal handler.
struct ChildPlan {
    std::vector<std::string> words;
    std::vector<char*> argv;
    std::vector<std::string> variables;
    std::vector<char*> envp;
    int streams[3] = {-1, -1, -1};  // the child's 0, 1, 2
};

int open_stream(const std::string& name, bool reading) {
    return reading ? ::open(name.c_str(), O_RDONLY | O_CLOEXEC)
                   : ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// A file of the test's, or a pipe whose other end the test keeps.
int child_stream(const std::string& file, bool reading, int& test_end) {
    if (!file.empty()) return open_stream(file, reading);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return -1;
    // A pipe is read from ends[0] and written to ends[1], so for the child's input the test keeps
    // ends[1]. With a file, test_end stays as it was, -1.
    test_end = reading ? ends[1] : ends[0];
    return reading ? ends[0] : ends[1];
}

[[noreturn]] void become_tool(const ChildPlan& plan, const ToolStart& start) {
    // dup2 leaves close-on-exec off on the copy, so 0, 1 and 2 outlive execve while the
    // descriptors they came from close there.
    for (int stream = 0; stream < 3; ++stream)
        if (::dup2(plan.streams[stream], stream) < 0) ::_exit(126);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    // An ignored signal stays ignored across execve, as does the signal mask, which is why the
    // mask is emptied below.
    for (const int signal : start.ignored_signals) ::sigaction(signal, &ignore, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    const rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    if (start.core >= 0) {
        cpu_set_t cores;
        CPU_ZERO(&cores);
        CPU_SET(start.core, &cores);
        if (::sched_setaffinity(0, sizeof cores, &cores) != 0) ::_exit(126);
    }
    ::execve(plan.argv[0], plan.argv.data(), plan.envp.data());
    ::_exit(127);
}

}  // namespace

ToolProcess::ToolProcess(const ToolStart& start) {
    ChildPlan plan;
    plan.words.push_back(KELNO_BATCH_BINARY);
    plan.words.insert(plan.words.end(), start.arguments.begin(), start.arguments.end());
    // Pointers are taken once the vector is complete, since growing it could move the strings and
    // leave them dangling.
    for (std::string& word : plan.words) plan.argv.push_back(word.data());
    plan.argv.push_back(nullptr);
    for (char** variable = environ; *variable != nullptr; ++variable) plan.variables.emplace_back(*variable);
    plan.variables.insert(plan.variables.end(), start.environment.begin(), start.environment.end());
    for (std::string& variable : plan.variables) plan.envp.push_back(variable.data());
    plan.envp.push_back(nullptr);
    plan.streams[0] = child_stream(start.input, true, input_);
    plan.streams[1] = child_stream(start.output, false, output_);
    plan.streams[2] = child_stream(start.errors, false, errors_);
    pid_ = ::fork();
    if (pid_ == 0) become_tool(plan, start);
    // If the parent held on to the child's write end of a pipe, reading the other end would not
    // reach end of file after the tool exits.
    for (const int stream : plan.streams)
        if (stream >= 0) ::close(stream);
}

ToolProcess::~ToolProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    for (const int end : {input_, output_, errors_})
        if (end >= 0) ::close(end);
}

void ToolProcess::close_input() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
}

void ToolProcess::send(int signal) const { ::kill(pid_, signal); }

int ToolProcess::wait(int seconds) {
    int status = -1;
    const bool ended = eventually([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, seconds);
    if (!ended) return -1;
    // Once reaped, the number may pass to another process, so the destructor must not signal it.
    // After a timeout pid_ is kept, and the destructor does the killing.
    pid_ = -1;
    return status;
}

bool eventually(const std::function<bool()>& condition, int seconds) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // The condition is asked before the clock is checked, so it gets at least one try even with 0
    // seconds.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > give_up) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<OpenFile> open_files(pid_t pid) {
    std::vector<OpenFile> files;
    std::error_code error;
    const std::filesystem::path folder = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = std::filesystem::read_symlink(entry.path(), error).string();
        // A descriptor closed between the listing and the reading of its link is skipped; a
        // process that is gone gives an empty list.
        if (!error) files.push_back({std::stoi(entry.path().filename().string()), name});
    }
    return files;
}

long long file_position(pid_t pid, int descriptor) {
    std::ifstream info("/proc/" + std::to_string(pid) + "/fdinfo/" + std::to_string(descriptor));
    std::string field;
    long long position = -1;
    while (info >> field)
        if (field == "pos:" && info >> position) break;
    return position;
}

}  // namespace kelno::test
