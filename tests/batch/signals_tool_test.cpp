// kelno-batch and the signals a user or a shell sends it: each test starts
// the tool, waits until it has reached the point the test is about (the
// solution pages of a book, a search that finds nothing, a write that
// waits), sends the signal and checks what the tool leaves: its status, the
// book's temporary file, an earlier book of the same name.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenario.h"
#include "test_data.h"
#include "tool_process.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

const std::string puzzle = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";
constexpr const char* earlier_book = "the earlier book";

std::string puzzle_lines(std::size_t count) {
    const std::vector<std::string> sample = read_puzzles("sudoku_exchange_medium.txt", 300);
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += sample[i % sample.size()] + "\n";
    return text;
}

bool temporary_book_left() {
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.path().filename().string().starts_with(".book.pdf")) return true;
    return false;
}

std::string status_text(int status) {
    if (status == -1) return "still running";
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    return "exit " + std::to_string(WEXITSTATUS(status));
}

std::string exited(int code) { return "exit " + std::to_string(code); }
std::string killed_by(int signal) { return "killed by signal " + std::to_string(signal); }

// The descriptor of `pid` open on a file in `folder`, -1 for none.
int descriptor_in(pid_t pid, const std::string& folder) {
    for (const OpenFile& file : open_files(pid))
        if (file.name.starts_with(folder + "/")) return file.descriptor;
    return -1;
}

long long size_of_descriptor(pid_t pid, int descriptor) {
    struct stat status {};
    const std::string name = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(descriptor);
    return ::stat(name.c_str(), &status) == 0 ? status.st_size : -1;
}

// A line of /proc/PID/status, such as the signals pending for the process.
std::string status_field(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":")) return line.substr(field.size() + 1);
    return "";
}

bool pending(pid_t pid, int signal) {
    const unsigned long long mask = std::stoull(status_field(pid, "ShdPnd"), nullptr, 16);
    return ((mask >> (signal - 1)) & 1u) != 0;
}

// Some thread of the tool sleeps in a write to a full pipe.
bool waits_in_a_pipe_write(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream wchan(task.path() / "wchan");
        std::string where;
        if (wchan >> where && where.find("pipe_write") != std::string::npos) return true;
    }
    return false;
}

// Processor time used, in clock ticks.
long cpu_ticks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long user = 0, system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stol(field);
        if (i == 15) system = std::stol(field);
    }
    return user + system;
}

// The next line from the tool's standard output; empty when none came.
std::string next_line(int from, std::string& pending_text) {
    while (pending_text.find('\n') == std::string::npos) {
        pollfd wait{from, POLLIN, 0};
        if (::poll(&wait, 1, 60000) <= 0) return "";
        char block[4096];
        const ssize_t count = ::read(from, block, sizeof block);
        if (count <= 0) return "";
        pending_text.append(block, static_cast<std::size_t>(count));
    }
    const std::size_t end = pending_text.find('\n');
    const std::string line = pending_text.substr(0, end);
    pending_text.erase(0, end + 1);
    return line;
}

struct StopCase {
    int signal;
    int status;
};
const StopCase stop_cases[] = {{SIGINT, 130}, {SIGTERM, 143}};

// The solutions wait in an unnamed file in TMPDIR; once the puzzle pages
// are done, it is read back from its start for the solution pages. A
// signal then stops the book within a page.
TEST(SignalsTool, ASignalWhileTheSolutionPagesAreDrawnStopsTheBook) {
    constexpr std::size_t puzzles = 12000;
    constexpr long long kept = 162LL * puzzles;  // each puzzle and its solution
    for (const StopCase& c : stop_cases) {
        Scenario scenario;
        std::filesystem::create_directory("tmp");
        const std::string tmp = std::filesystem::absolute("tmp").string();
        write_text("in.txt", puzzle_lines(puzzles));
        write_text("book.pdf", earlier_book);
        ToolStart start({"book", "--solutions", "--threads", "1", "-o", "book.pdf", "in.txt"});
        start.environment = {"TMPDIR=" + tmp};
        ToolProcess tool(start);
        int store = -1;
        ASSERT_TRUE(eventually([&] {
            if (store < 0) store = descriptor_in(tool.pid(), tmp);
            if (store < 0 || size_of_descriptor(tool.pid(), store) != kept) return false;
            const long long position = file_position(tool.pid(), store);
            return position >= 0 && position < kept;
        })) << "no solution pages seen for signal " << c.signal;
        tool.send(c.signal);
        EXPECT_EQ(status_text(tool.wait()), exited(c.status)) << c.signal;
        EXPECT_EQ(file_text("book.pdf"), earlier_book) << c.signal;
        EXPECT_FALSE(temporary_book_left()) << c.signal;
    }
}

// Nobody reads the messages of the bad lines, so the tool stops in a
// write of one, its temporary book made: whatever signal then ends it, the
// temporary file goes, and a second INT or TERM, which cannot wait for the
// write, ends it at once.
TEST(SignalsTool, EveryEndingSignalRemovesTheTemporaryBook) {
    const struct {
        std::vector<int> signals;
        std::string status;
    } cases[] = {
        {{SIGHUP}, killed_by(SIGHUP)},   {{SIGQUIT}, killed_by(SIGQUIT)},  {{SIGPIPE}, killed_by(SIGPIPE)},
        {{SIGINT, SIGINT}, exited(130)}, {{SIGTERM, SIGTERM}, exited(143)},
    };
    for (const auto& c : cases) {
        Scenario scenario;
        std::string lines = puzzle + "\n";
        for (int i = 0; i < 20000; ++i) lines += "123\n";
        write_text("in.txt", lines);
        write_text("book.pdf", earlier_book);
        ToolStart start({"book", "--threads", "1", "-o", "book.pdf", "in.txt"});
        start.errors = "";
        ToolProcess tool(start);
        const std::string what = "signal " + std::to_string(c.signals.front()) + " x" + std::to_string(c.signals.size());
        ASSERT_TRUE(eventually([&] { return waits_in_a_pipe_write(tool.pid()); })) << what;
        ASSERT_TRUE(temporary_book_left()) << what;
        for (const int signal : c.signals) {
            ASSERT_TRUE(eventually([&] { return !pending(tool.pid(), signal); })) << what;
            tool.send(signal);
        }
        EXPECT_EQ(status_text(tool.wait()), c.status) << what;
        EXPECT_EQ(file_text("book.pdf"), earlier_book) << what;
        EXPECT_FALSE(temporary_book_left()) << what;
    }
}

// A shell starts a background job with SIGINT ignored, and trap '' makes a
// script's commands ignore what it names: the tool goes on answering.
TEST(SignalsTool, ASignalIgnoredAtStartUpStaysIgnored) {
    Scenario scenario;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        ToolStart start({"rate", "--threads", "1"});
        start.ignored_signals = {signal};
        start.input = "";
        start.output = "";
        ToolProcess tool(start);
        std::string pending_text;
        const std::string line = puzzle + "\n";
        ASSERT_EQ(::write(tool.input(), line.data(), line.size()), static_cast<ssize_t>(line.size()));
        EXPECT_EQ(next_line(tool.output(), pending_text), puzzle + " solved 1 7") << signal;
        tool.send(signal);
        ASSERT_TRUE(eventually([&] { return !pending(tool.pid(), signal); })) << signal;
        ASSERT_EQ(::write(tool.input(), line.data(), line.size()), static_cast<ssize_t>(line.size()));
        EXPECT_EQ(next_line(tool.output(), pending_text), puzzle + " solved 1 7") << signal;
        tool.close_input();
        EXPECT_EQ(status_text(tool.wait()), exited(0)) << signal;
    }
}

// A pattern whose rows 1 and 2 are its only clues has no puzzle, so create
// searches again and again; generate draws easy puzzles until one rates
// five stars, which none does. Neither ends on its own, and a signal stops
// either within a search.
TEST(SignalsTool, ASignalStopsASearchThatFindsNothing) {
    const std::string hopeless = std::string(18, '1') + std::string(63, '0');
    const struct {
        std::vector<std::string> arguments;
        std::string input;
    } cases[] = {
        {{"create", "--restarts", "1048576", "--threads", "1", "--seed", "1", "in.txt"}, hopeless + "\n"},
        {{"generate", "--difficulty", "easy", "--stars", "5", "--seed", "1"}, ""},
    };
    for (const auto& c : cases) {
        for (const StopCase& s : stop_cases) {
            Scenario scenario;
            write_text("in.txt", c.input);
            ToolProcess tool(ToolStart(c.arguments));
            const std::string what = c.arguments.front() + " " + std::to_string(s.signal);
            // A second of processor time is a search, long past the start-up.
            ASSERT_TRUE(eventually([&] { return cpu_ticks(tool.pid()) >= ::sysconf(_SC_CLK_TCK); })) << what;
            tool.send(s.signal);
            EXPECT_EQ(status_text(tool.wait()), exited(s.status)) << what;
            EXPECT_EQ(file_text("tool-out.txt"), "") << what;
        }
    }
}

}  // namespace
}  // namespace kelno::test
