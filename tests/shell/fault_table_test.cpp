// The built program at the limits of its machine: file-size limits, a huge
// line, a read-only folder, failed new files, names that are no regular
// file, and names that would make hidden files. Each case runs the program
// headless in a scratch directory under the limit that shows the fault.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "program_run.h"
#include "scenario.h"

namespace kelno::test {
namespace {

const std::string some_puzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const std::string other_puzzle =
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000";
constexpr long huge_line_bytes = 256L << 20;

std::set<std::string> names_in(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

bool shows(const ProgramRun& run, const std::string& text) { return run.screen.find(text) != std::string::npos; }

struct FaultCase {
    const char* name;
    // Fills the scratch directory; returns a reason to skip, or "".
    std::function<std::string(Scenario&, RunLimits&)> prepare;
    std::string keys;
    RunLimits limits;
    std::set<std::string> files_after;
    std::function<void(Scenario&, const ProgramRun&)> check;
    // 1 where "recovery.txt" could not be written, an end that failed.
    int status = 0;
};

std::string with_one(Scenario& scenario, RunLimits&) {
    scenario.write_file("one.txt", some_puzzle + "\r\n");
    return "";
}

void recovery_holds_the_puzzle(Scenario& scenario, const ProgramRun&) {
    EXPECT_EQ(scenario.read_file("recovery.txt"), some_puzzle + "\r\n");
}

// Nothing could be written, so the puzzle is on standard error.
void puzzle_on_standard_error(const ProgramRun& run) {
    EXPECT_NE(run.errors.find("the puzzle was " + some_puzzle), std::string::npos) << run.errors;
}

// A folder without write permission holding a writable "recovery.txt" of an
// earlier run. Root writes into any folder, so as root the program runs as
// "nobody".
std::string read_only_folder(Scenario& scenario, RunLimits& limits) {
    if (::geteuid() == 0) {
        if (!nobody_can_run_program())
            return "root ignores folder permissions, and no user nobody can run the program from its build";
        limits.as_nobody = true;
    }
    with_one(scenario, limits);
    scenario.write_file("recovery.txt", other_puzzle + "\r\n");
    ::chmod((scenario.dir / "one.txt").c_str(), 0644);
    ::chmod((scenario.dir / "recovery.txt").c_str(), 0666);
    ::chmod(scenario.dir.c_str(), 0555);
    return "";
}

std::string huge_line(Scenario& scenario, RunLimits&) {
    // A sparse file: the puzzle, then zero bytes up to the size, all one record.
    scenario.write_file("huge.txt", some_puzzle);
    std::filesystem::resize_file(scenario.dir / "huge.txt", huge_line_bytes);
    return "";
}

std::string with_fifo(const char* name, Scenario& scenario, RunLimits& limits) {
    with_one(scenario, limits);
    if (::mkfifo((scenario.dir / name).c_str(), 0666) != 0) return "no fifo can be made here";
    limits.timeout_seconds = 20;
    return "";
}

const FaultCase fault_cases[] = {
    {"SaveBeyondTheFileSizeLimitIsCutBack",
     [](Scenario& scenario, RunLimits& limits) {
         scenario.write_file("big.txt", std::string(1998, 'x') + "\r\n");
         return with_one(scenario, limits);
     },
     "lone\rfbig\r", {.file_size = 2048}, {"big.txt", "one.txt", "recovery.txt"},
     [](Scenario& scenario, const ProgramRun& run) {
         EXPECT_EQ(scenario.read_file("big.txt"), std::string(1998, 'x') + "\r\n");
         EXPECT_TRUE(shows(run, "I can't write a file called big.txt")) << run.screen;
         recovery_holds_the_puzzle(scenario, run);
     }},
    {"EndUnderAZeroFileSizeLimitLeavesNoTemporaryFile", with_one, "lone\re", {.file_size = 0}, {"one.txt"},
     [](Scenario&, const ProgramRun& run) {
         EXPECT_TRUE(shows(run, "I can't write a file called recovery.txt")) << run.screen;
         puzzle_on_standard_error(run);
     },
     1},
    {"FailedSavesToNewNamesLeaveNoFile", with_one, "lone\rfnew\r\x1bpnew\r", {.file_size = 0}, {"one.txt"},
     [](Scenario&, const ProgramRun& run) {
         EXPECT_TRUE(shows(run, "I can't write a file called new.rtf")) << run.screen;
         puzzle_on_standard_error(run);
     },
     1},
    {"ReadOnlyFolderGetsRecoveryWrittenInPlace", read_only_folder, "lone\re", {}, {"one.txt", "recovery.txt"},
     [](Scenario& scenario, const ProgramRun& run) {
         recovery_holds_the_puzzle(scenario, run);
         EXPECT_EQ(run.errors.find("recovery.txt"), std::string::npos) << run.errors;
     }},
    {"FifoIsRefusedAsAMissingFile",
     [](Scenario& scenario, RunLimits& limits) { return with_fifo("fifo.txt", scenario, limits); }, "lfifo\re",
     {}, {"fifo.txt", "one.txt", "recovery.txt"},
     [](Scenario& scenario, const ProgramRun& run) {
         EXPECT_TRUE(shows(run, "I can't find a file called fifo.txt")) << run.screen;
         EXPECT_EQ(scenario.read_file("recovery.txt"), std::string(81, '0') + "\r\n");
     }},
    {"SaveToAFifoFailsAtOnce",
     [](Scenario& scenario, RunLimits& limits) { return with_fifo("out.txt", scenario, limits); }, "lone\rfout\r",
     {}, {"one.txt", "out.txt", "recovery.txt"},
     [](Scenario& scenario, const ProgramRun& run) {
         EXPECT_TRUE(shows(run, "I can't write a file called out.txt")) << run.screen;
         recovery_holds_the_puzzle(scenario, run);
     }},
    {"HugeOneLineFileLoadsInFlatMemory", huge_line, "lhuge\r", {}, {"huge.txt", "recovery.txt"},
     [](Scenario& scenario, const ProgramRun& run) {
         recovery_holds_the_puzzle(scenario, run);
         EXPECT_LT(run.max_rss_kib, huge_line_bytes / 2 / 1024) << "the line was held in memory";
     }},
    // A write into a pipe nobody reads fails instead of ending the program.
    {"ScreenTextIntoAPipeNobodyReads",
     [](Scenario& scenario, RunLimits& limits) {
         limits.screen_unread = true;
         return with_one(scenario, limits);
     },
     "lone\r", {}, {"one.txt", "recovery.txt"},
     [](Scenario& scenario, const ProgramRun& run) {
         recovery_holds_the_puzzle(scenario, run);
         EXPECT_NE(run.errors.find("cannot write /dev/stdout"), std::string::npos) << run.errors;
     }},
    {"EmptyAndDotNamesAreAskedAgain", with_one, "lone\rf\r.\r..\rok\r", {}, {"ok.txt", "one.txt", "recovery.txt"},
     [](Scenario& scenario, const ProgramRun&) {
         EXPECT_EQ(scenario.read_file("ok.txt"), some_puzzle + "\r\n");
     }},
};

void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.name; }

class Faults : public testing::TestWithParam<FaultCase> {};

// Whatever the fault, the program ends by itself, with status 0, or 1 when
// even "recovery.txt" could not be written; no temporary file or stray new
// file is left beside the expected ones.
TEST_P(Faults, NothingIsLost) {
    const FaultCase& fault = GetParam();
    Scenario scenario;
    RunLimits limits = fault.limits;
    const std::string skip = fault.prepare(scenario, limits);
    if (!skip.empty()) GTEST_SKIP() << skip;
    const ProgramRun run = run_program(fault.keys, limits);
    ::chmod(scenario.dir.c_str(), 0755);
    ASSERT_NE(run.exit_status(), -1) << (run.timed_out ? "hung" : "status " + std::to_string(run.status)) << "\n"
                                     << run.errors;
    EXPECT_EQ(run.exit_status(), fault.status) << run.errors;
    EXPECT_EQ(names_in(scenario.dir), fault.files_after);
    fault.check(scenario, run);
}

INSTANTIATE_TEST_SUITE_P(AtTheLimits, Faults, testing::ValuesIn(fault_cases),
                         [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelno::test
