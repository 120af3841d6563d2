// kelno-batch as a Unix line filter: it loses nothing that it read before
// an error, stops when its output or a signal says so, ends its output on a
// whole record, answers each line as it comes, and reads the inputs of the
// field as they are.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "batch/job.h"
#include "generation/random.h"
#include "platform/headless_platform.h"
#include "scenario.h"
#include "test_data.h"
#include "tool_support.h"

extern char** environ;

namespace kelno::test {
namespace {

const std::string puzzle = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";

std::string tool() { return std::string("'") + KELNO_BATCH_BINARY + "'"; }

int status_of(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A shell script of its own, so that its quotes and $? are its own.
int script_status(const std::string& script) {
    write_text("script.sh", script + "\n");
    return status_of("sh script.sh");
}

// The first `count` lines of a collection, as a file of their own.
std::string collection_sample(std::size_t count) {
    std::string text;
    for (const std::string& line : read_puzzles("sudoku_exchange_easy.txt", count)) text += line + "\n";
    write_text("sample.txt", text);
    return "sample.txt";
}

// Every line of the output is a whole record: it starts with a puzzle (or
// with a line number and one) and the output ends with a line end.
void expect_whole_records(const std::string& output, const std::string& what) {
    ASSERT_FALSE(output.empty()) << what;
    EXPECT_EQ(output.back(), '\n') << what;
    for (const std::string& line : lines_of(output)) {
        const std::size_t cells = line.find_first_of("0123456789") == 0 && line.find(' ') < 8 ? line.find(' ') + 1 : 0;
        ASSERT_GE(line.size(), cells + 81) << what << ": [" << line << "]";
        EXPECT_EQ(line.substr(cells, 81).find_first_not_of("0123456789"), std::string::npos) << what << ": " << line;
    }
}

// The subcommands that read puzzles, with what each needs to run.
const char* const reading_commands[] = {"rate", "solve", "solve --count", "variants", "redundant --symmetry 0"};

TEST(StreamTool, AReadErrorComesAfterEveryRecordReadBeforeIt) {
    Scenario scenario;
    const std::string sample = collection_sample(100);
    for (const char* command : reading_commands) {
        const ToolRun whole = run_batch(std::string(command) + " --threads 1 " + sample);
        ASSERT_EQ(whole.status, 0) << command << whole.err;
        // Standard input is a folder: its read fails after the file is done.
        const std::string failing = tool() + " " + command + " --threads 1 " + sample + " - < / > out.txt 2> err.txt";
        EXPECT_EQ(status_of(failing), 2) << command;
        EXPECT_EQ(file_text("out.txt"), whole.out) << command;
        EXPECT_EQ(file_text("err.txt"), "kelno-batch: -: Is a directory\n") << command;
    }
}

// Before the first puzzle is read, every named file is checked, so a
// missing one still writes nothing at all.
TEST(StreamTool, AMissingFileStopsTheRunBeforeAnyOutput) {
    Scenario scenario;
    const std::string sample = collection_sample(5);
    const ToolRun run = run_batch("rate " + sample + " missing.txt");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "kelno-batch: missing.txt: No such file or directory\n");
}

TEST(StreamTool, FilesBeyondTheOpenFileLimitAreReadInTurn) {
    Scenario scenario;
    std::string names;
    for (int i = 0; i < 300; ++i) {
        const std::string name = "p" + std::to_string(i) + ".txt";
        write_text(name, puzzle + "\n");
        names += " " + name;
    }
    EXPECT_EQ(script_status("ulimit -n 64; " + tool() + " solve --count --threads 4" + names + " > out.txt 2> err.txt"), 0)
        << file_text("err.txt");
    EXPECT_EQ(lines_of(file_text("out.txt")).size(), 300u);
}

// A closed standard input is an input that cannot be read, and a file
// opened later never takes its place; a closed standard output cannot be
// written.
TEST(StreamTool, AClosedStandardStreamIsNeverAFile) {
    Scenario scenario;
    write_text("pb.txt", puzzle + "\n");
    const ToolRun alone = run_batch("solve --count pb.txt");
    ASSERT_EQ(alone.status, 0);
    EXPECT_EQ(status_of(tool() + " solve --count - pb.txt <&- > out.txt 2> err.txt"), 2);
    EXPECT_EQ(file_text("out.txt"), "");
    EXPECT_EQ(file_text("err.txt"), "kelno-batch: -: Bad file descriptor\n");
    EXPECT_EQ(status_of(tool() + " solve --count pb.txt - <&- > out.txt 2> err.txt"), 2);
    EXPECT_EQ(file_text("out.txt"), alone.out);
    EXPECT_EQ(status_of(tool() + " solve --count pb.txt >&- 2> err.txt"), 2);
    EXPECT_EQ(file_text("err.txt"), "kelno-batch: the output could not be written: Bad file descriptor\n");
}

// An endless input or an endless generation ends at the first write that
// fails, with the reason; `timeout` only keeps a broken build from hanging
// the suite.
TEST(StreamTool, AFailedWriteEndsTheRun) {
    Scenario scenario;
    const std::string endless_input = "yes " + puzzle + " | timeout 60 " + tool();
    EXPECT_EQ(status_of(endless_input + " rate > /dev/full 2> err.txt"), 2);
    EXPECT_EQ(file_text("err.txt"), "kelno-batch: the output could not be written: No space left on device\n");
    ASSERT_EQ(script_status("(trap '' PIPE; timeout 60 " + tool() +
                            " generate --difficulty easy --seed 1 --count 1000000000000 2> err.txt; echo $? > status.txt)"
                            " | head -1 > out.txt"),
              0);
    EXPECT_EQ(file_text("status.txt"), "2\n");
    EXPECT_EQ(file_text("err.txt"), "kelno-batch: the output could not be written: Broken pipe\n");
    EXPECT_EQ(lines_of(file_text("out.txt")).size(), 1u);
}

// A file-size limit and the two stop signals all end the output on a whole
// record.
TEST(StreamTool, LimitsAndSignalsEndOnAWholeRecord) {
    Scenario scenario;
    const std::string endless = "yes " + puzzle + " | ";
    for (const char* command : reading_commands) {
        EXPECT_EQ(script_status("ulimit -f 8; " + endless + tool() + " " + command + " > out.txt 2> err.txt"), 2)
            << command;
        EXPECT_EQ(file_text("err.txt"), "kelno-batch: the output could not be written: File too large\n") << command;
        expect_whole_records(file_text("out.txt"), command);
        const struct {
            const char* signal;
            int status;
        } signals[] = {{"INT", 130}, {"TERM", 143}};
        // The signal comes once results are out (the file of the run before
        // is gone first, or the signal could come before the tool is there).
        // A shell starts a command in the background with SIGINT ignored;
        // env gives it back. The file-size limit keeps a tool that went on
        // from filling the disk.
        for (const auto& s : signals) {
            const std::string stopped = "rm -f out.txt; ulimit -f 200000\n" + endless + "env --default-signal=INT " +
                                        tool() + " " + command + " > out.txt & tool=$!\n"
                                        "for wait in $(seq 600); do [ -s out.txt ] && break; sleep 0.05; done\n"
                                        "kill -" + s.signal + " $tool; wait $tool; echo $? > status.txt";
            EXPECT_EQ(script_status(stopped), 0);
            EXPECT_EQ(file_text("status.txt"), std::to_string(s.status) + "\n") << command << " " << s.signal;
            expect_whole_records(file_text("out.txt"), std::string(command) + " " + s.signal);
        }
    }
}

// The tool as a coprocess: a line written to it is answered while its
// input stays open.
class Coprocess {
public:
    explicit Coprocess(const std::vector<std::string>& arguments) {
        int in[2], out[2];
        EXPECT_EQ(::pipe(in), 0);
        EXPECT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        for (int end : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, end);
        std::vector<char*> argv{const_cast<char*>(KELNO_BATCH_BINARY)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, KELNO_BATCH_BINARY, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }
    ~Coprocess() {
        if (to_ >= 0) ::close(to_);
        ::close(from_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }

    void send(const std::string& text) { EXPECT_EQ(::write(to_, text.data(), text.size()), static_cast<ssize_t>(text.size())); }

    // The next line of output, waiting no longer than a broken build needs
    // to show that it waits for more input.
    std::string line() {
        while (pending_.find('\n') == std::string::npos) {
            pollfd wait{from_, POLLIN, 0};
            if (::poll(&wait, 1, 20000) <= 0) return "no answer";
            char block[4096];
            const ssize_t count = ::read(from_, block, sizeof block);
            if (count <= 0) return "end of output";
            pending_.append(block, static_cast<std::size_t>(count));
        }
        const std::size_t end = pending_.find('\n');
        const std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return line;
    }

    int finish() {
        ::close(to_);
        to_ = -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = 0;
    int to_ = -1;
    int from_ = -1;
    std::string pending_;
};

// Each answer is found by how it starts: the puzzle, or its line and then
// the puzzle or one of its variants. A bad line is answered too.
TEST(StreamTool, EachLineIsAnsweredAsItComes) {
    Scenario scenario;
    const std::string other = "020900000048000031000063020009407003003080200400105600030570000250000180000006050";
    const struct {
        std::vector<std::string> arguments;
        std::string first, bad, third;
    } commands[] = {
        {{"rate"}, puzzle, "error", other},
        {{"solve", "--count"}, puzzle, "error", other},
        {{"solve", "--csv", "--no-header"}, "1," + puzzle, "2,,,error,", "3," + other},
        {{"variants"}, "1 ", "2 error", "3 "},
        {{"redundant", "--symmetry", "0"}, "1 " + puzzle, "2 error", "3 " + other},
    };
    for (const auto& c : commands) {
        Coprocess tool(c.arguments);
        tool.send(puzzle + "\n");
        EXPECT_EQ(tool.line().rfind(c.first, 0), 0u) << c.arguments[0];
        tool.send("12\n");
        std::string answer = tool.line();
        while (answer.rfind(c.first, 0) == 0 || answer.rfind(puzzle, 0) == 0) answer = tool.line();
        EXPECT_EQ(answer.rfind(c.bad, 0), 0u) << c.arguments[0] << ": " << answer;
        tool.send(other + "\n");
        EXPECT_EQ(tool.line().rfind(c.third, 0), 0u) << c.arguments[0];
        EXPECT_EQ(tool.finish(), 1) << c.arguments[0];
    }
}

// A grid of several lines is answered at its ninth row, with no need of
// the line after it.
TEST(StreamTool, AGridIsAnsweredAtItsLastRow) {
    Scenario scenario;
    Coprocess tool({"rate"});
    for (std::size_t y = 0; y < 9; ++y) {
        if (y == 3 || y == 6) tool.send("---+---+---\n");
        tool.send(puzzle.substr(9 * y, 3) + "|" + puzzle.substr(9 * y + 3, 3) + "|" + puzzle.substr(9 * y + 6, 3) + "\n");
    }
    EXPECT_EQ(tool.line().rfind(puzzle + " solved", 0), 0u);
    tool.send(puzzle + "\n");
    EXPECT_EQ(tool.line().rfind(puzzle + " solved", 0), 0u);
    EXPECT_EQ(tool.finish(), 0);
}

// From a pipe, the end of the input may come in a read of its own, after
// the rows of a grid that it cuts short: the grid is told all the same.
TEST(StreamTool, AGridCutShortByTheEndOfAPipeIsTold) {
    Scenario scenario;
    write_text("cut.txt", "4..|...|8.5\n.3.|...|...\n");
    EXPECT_EQ(status_of("cat cut.txt | " + tool() + " rate > out.txt 2> err.txt"), 1);
    EXPECT_EQ(file_text("out.txt"), "error\n");
    EXPECT_EQ(file_text("err.txt"), "kelno-batch: -:1: a grid of 2 rows, cut short by the end of the file; a grid has 9\n");
}

// The large public CSV datasets: a header row, then puzzle,solution lines;
// people write blanks before a puzzle. A header row is skipped only as a
// file's first line.
TEST(StreamTool, ReadsCsvDatasetsAndIndentedPuzzles) {
    Scenario scenario;
    const std::string solution = "762159438915348762843672951621437589487915326539286174174863295398524617256791843";
    write_text("dataset.csv", "quizzes,solutions\n" + puzzle + "," + solution + "\n  " + puzzle + "\n\t" + puzzle + ",\n");
    write_text("second.csv", "puzzle,solution\r\n" + puzzle + "," + solution + "\r\nquizzes,solutions\r\n");
    const ToolRun run = run_batch("solve --count dataset.csv second.csv");
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 5u) << run.out;
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(lines[i].substr(0, 82), puzzle + " ") << lines[i];
    EXPECT_EQ(run.err, "kelno-batch: second.csv:3: character 1 is 'q', not a digit or '.'\n");
}

// A file name is whatever bytes the file system took; JSON output is UTF-8
// all the same.
TEST(StreamTool, JsonOutputIsUtf8WhateverTheFileName) {
    Scenario scenario;
    write_text("caf\xe9.txt", "12\n");
    EXPECT_EQ(script_status(tool() + " rate --json caf\xe9.txt > out.json 2> /dev/null; [ $? = 1 ] && "
                            "iconv -f UTF-8 -t UTF-8 out.json > /dev/null"),
              0);
    EXPECT_EQ(file_text("out.json"), "{\"file\":\"caf\\u00e9.txt\",\"line\":1,\"error\":\"only 2 characters, a puzzle has 81\"}\n");
}

// Puzzle i of a run draws from a generator seeded with all 64 bits of the
// mix of (seed, i): these two puzzles of seed 5 once had the same 32-bit
// seed, and so were the same puzzle.
TEST(StreamTool, NoTwoPuzzlesOfARunShareTheirRandomDraws) {
    Random first;
    Random second;
    first.seed_64(batch::item_seed(5, 19827));
    second.seed_64(batch::item_seed(5, 22637));
    std::vector<double> first_draws, second_draws;
    for (int i = 0; i < 8; ++i) {
        first_draws.push_back(first.real());
        second_draws.push_back(second.real());
    }
    EXPECT_NE(first_draws, second_draws);
}

// The progress line: never into the results on the same terminal, no
// escape codes for a dumb terminal, no time left before it means anything,
// and a closing line.
TEST(StreamTool, TheProgressLineKeepsToItsTerminal) {
    Scenario scenario;
    const std::string sample = collection_sample(500);
    const std::string command = tool() + " rate " + sample;
    write_text("pty.sh", command + " > out.txt\n");
    ASSERT_EQ(status_of("TERM=dumb script -qfec 'sh pty.sh' /dev/null > terminal.txt"), 0);
    std::string terminal = file_text("terminal.txt");
    EXPECT_NE(terminal.find("/500 lines"), std::string::npos) << terminal;
    EXPECT_EQ(terminal.find('\033'), std::string::npos) << terminal;
    EXPECT_EQ(terminal.find(" left"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("kelno-batch: 500 lines in "), std::string::npos) << terminal;
    write_text("pty.sh", command + "\n");
    ASSERT_EQ(status_of("TERM=xterm script -qfec 'sh pty.sh' /dev/null > terminal.txt"), 0);
    terminal = file_text("terminal.txt");
    EXPECT_EQ(terminal.find(" lines"), std::string::npos) << terminal;
    EXPECT_EQ(terminal.find('\033'), std::string::npos) << terminal;
    EXPECT_EQ(lines_of(terminal).size(), 500u);
}

}  // namespace
}  // namespace kelno::test
