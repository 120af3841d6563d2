// The built kelno-batch as a child process that a test signals at a point
// it has seen come: its standard streams are files or pipes of the test's,
// it may start with signals ignored (as a shell's background job does) or
// on one core, and it never dumps core.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kelno::test {

struct ToolStart {
    explicit ToolStart(std::vector<std::string> words) : arguments(std::move(words)) {}

    std::vector<std::string> arguments;
    std::vector<std::string> environment;  // "NAME=value", beside the test's own
    std::vector<int> ignored_signals;
    std::string input = "/dev/null";       // a file; empty for a pipe the test writes
    std::string output = "tool-out.txt";   // a file; empty for a pipe the test reads
    std::string errors = "tool-err.txt";   // a file; empty for a pipe the test reads
    int core = -1;                         // the one CPU it may run on; -1 for any
};

class ToolProcess {
public:
    explicit ToolProcess(const ToolStart& start);
    // Kills a tool still running, so that a failed test leaves none behind.
    ~ToolProcess();
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    pid_t pid() const { return pid_; }
    // The test's ends of the pipes, -1 where the stream is a file.
    int input() const { return input_; }
    int output() const { return output_; }
    int errors() const { return errors_; }
    void close_input();
    void send(int signal) const;
    // Its status as waitpid gives it; -1 when it was still running after
    // `seconds` (it is killed then), which only a hang takes.
    int wait(int seconds = 60);

private:
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    int errors_ = -1;
};

// Whether `condition` came true within `seconds`, asked every millisecond
// or so: a bound for a broken build, never a measure of time.
bool eventually(const std::function<bool()>& condition, int seconds = 60);

// What the descriptors of process `pid` name, as /proc shows them.
struct OpenFile {
    int descriptor;
    std::string name;
};
std::vector<OpenFile> open_files(pid_t pid);
// The file offset of descriptor `descriptor` of `pid`; -1 when it is gone.
long long file_position(pid_t pid, int descriptor);

}  // namespace kelno::test
