// kelno-batch's worker threads: as many as the cores it may run on unless
// told, and fewer, or a clear refusal, when the system will not start them
// all.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

#include "scenario.h"
#include "test_data.h"
#include "tool_process.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

const std::string puzzle = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";

std::string sample_file() {
    std::string text;
    for (const std::string& line : read_puzzles("sudoku_exchange_easy.txt", 200)) text += line + "\n";
    write_text("sample.txt", text);
    return "sample.txt";
}

int shell_status(const std::string& script) {
    write_text("script.sh", script + "\n");
    const int status = std::system("sh script.sh");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each thread's stack takes the stack limit's room (4 GiB here) of an
// address space of 6 GiB (only the tool's own thread for signals fits) or
// 10 GiB (that and one worker). The sanitizers' shadow memory needs far
// more room than either.
std::string limited(int gibibytes, const std::string& command) {
    return "ulimit -s 4194304; ulimit -v " + std::to_string(gibibytes * 1048576) + "; '" + KELNO_BATCH_BINARY + "' " +
           command + " > out.txt 2> err.txt";
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#else
constexpr bool sanitized = false;
#endif

TEST(ThreadsTool, GoesOnWithTheThreadsThatCouldStart) {
    if (sanitized) GTEST_SKIP() << "the address space limit leaves the sanitizers no room";
    Scenario scenario;
    const std::string sample = sample_file();
    const ToolRun whole = run_batch("rate --threads 3 " + sample);
    ASSERT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(shell_status(limited(10, "rate --threads 100 " + sample)), 0) << file_text("err.txt");
    EXPECT_EQ(file_text("out.txt"), whole.out);
    const std::regex notice("kelno-batch: ([0-9]+) of 100 worker threads could start \\(.+\\), so the run goes on with \\1\n");
    EXPECT_TRUE(std::regex_match(file_text("err.txt"), notice)) << file_text("err.txt");
    EXPECT_EQ(shell_status(limited(10, "book --threads 100 -o book.pdf " + sample)), 0) << file_text("err.txt");
    EXPECT_TRUE(std::regex_match(file_text("err.txt"), notice)) << file_text("err.txt");
    EXPECT_TRUE(std::filesystem::exists("book.pdf"));
}

TEST(ThreadsTool, NoWorkerThreadAtAllIsAFailureToRun) {
    if (sanitized) GTEST_SKIP() << "the address space limit leaves the sanitizers no room";
    Scenario scenario;
    const std::string sample = sample_file();
    for (const std::string& command : {"rate --threads 4 " + sample, "rate " + sample, "book -o book.pdf " + sample}) {
        EXPECT_EQ(shell_status(limited(6, command)), 2) << command;
        EXPECT_EQ(file_text("out.txt"), "") << command;
        EXPECT_EQ(file_text("err.txt"), "kelno-batch: no worker thread could be started: Resource temporarily unavailable\n")
            << command;
        EXPECT_FALSE(std::filesystem::exists("book.pdf")) << command;
    }
}

// The threads of a run answering from a pipe, once it has answered.
long threads_of_a_run(const std::vector<std::string>& arguments, int core) {
    ToolStart start(arguments);
    start.input = "";
    start.output = "";
    start.core = core;
    ToolProcess tool(start);
    const std::string line = puzzle + "\n";
    if (::write(tool.input(), line.data(), line.size()) != static_cast<ssize_t>(line.size())) return -1;
    char answer[256];
    if (::read(tool.output(), answer, sizeof answer) <= 0) return -1;
    const auto tasks = std::filesystem::directory_iterator("/proc/" + std::to_string(tool.pid()) + "/task");
    return std::distance(std::filesystem::begin(tasks), std::filesystem::end(tasks));
}

// Pinned to one core, as taskset does, the tool starts one worker, as
// many as --threads 1 gives, however many cores the machine has.
TEST(ThreadsTool, TheDefaultIsTheCoresItMayRunOn) {
    Scenario scenario;
    cpu_set_t cores;
    ASSERT_EQ(::sched_getaffinity(0, sizeof cores, &cores), 0);
    int first = 0;
    while (!CPU_ISSET(first, &cores)) ++first;
    const long one = threads_of_a_run({"rate", "--threads", "1"}, first);
    EXPECT_GT(one, 1);
    EXPECT_EQ(threads_of_a_run({"rate"}, first), one);
}

}  // namespace
}  // namespace kelno::test
