// The program's command line: --help and --version answer without a
// window, any other argument is refused, and with no display (and no
// headless run) the program says so and ends before anything else.
#include <gtest/gtest.h>

#include <string>

#include "command_run.h"
#include "scenario.h"

namespace kelno {
namespace {

using test::run_command;

// Runs the built program with a display of its own choosing: `environment`
// is put before the command, DISPLAY and WAYLAND_DISPLAY are unset first.
// The timeout only keeps a run that waits for keys from hanging the suite.
test::CommandRun run_kelno(const std::string& environment, const std::string& arguments = "") {
    return run_command("env -u DISPLAY -u WAYLAND_DISPLAY -u KELNO_HEADLESS " + environment + " timeout 10 " +
                       test::quoted(KELNO_BINARY) + " " + arguments);
}

const std::string no_display = "kelno: no display to open a window on; set DISPLAY or use KELNO_HEADLESS=1\n";

TEST(ProgramCommandLine, HelpAndVersionAnswerWithoutADisplay) {
    test::Scenario scenario;
    for (const std::string argument : {"--help", "-h"}) {
        const test::CommandRun help = run_kelno("", argument);
        EXPECT_EQ(help.status, 0) << argument;
        EXPECT_EQ(help.out.rfind("Usage: kelno [--help | --version]\n", 0), 0u) << help.out;
        EXPECT_NE(help.out.find("KELNO_HEADLESS=1"), std::string::npos);
        EXPECT_EQ(help.err, "");
    }
    const test::CommandRun version = run_kelno("", "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("kelno (Kelno Sudoku) ", 0), 0u) << version.out;
    EXPECT_NE(version.out.find("MIT License"), std::string::npos);
    EXPECT_FALSE(scenario.file_exists("recovery.txt"));
}

struct RefusedCase {
    const char* arguments;
    const char* refused;
};

TEST(ProgramCommandLine, OtherArgumentsAreRefused) {
    test::Scenario scenario;
    const RefusedCase cases[] = {
        {"puzzles.txt", "puzzles.txt"},
        {"--verbose", "--verbose"},
        {"--help extra", "extra"},
        {"--version --help", "--help"},
        {"one two", "one"},
    };
    for (const RefusedCase& c : cases) {
        const test::CommandRun run = run_kelno("DISPLAY=:99", c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_EQ(run.err, "kelno: unknown argument \"" + std::string(c.refused) + "\"\nkelno: see \"kelno --help\"\n")
            << c.arguments;
    }
    EXPECT_FALSE(scenario.file_exists("recovery.txt"));
}

// An empty variable names no display, as an unset one.
TEST(ProgramCommandLine, NoDisplayEndsWithStatusOneBeforeAnythingElse) {
    test::Scenario scenario;
    for (const std::string environment : {"", "DISPLAY= WAYLAND_DISPLAY=", "KELNO_HEADLESS=0", "KELNO_HEADLESS="}) {
        const test::CommandRun run = run_kelno(environment);
        EXPECT_EQ(run.status, 1) << environment;
        EXPECT_EQ(run.err, no_display) << environment;
        EXPECT_EQ(run.out, "") << environment;
    }
    EXPECT_FALSE(scenario.file_exists("recovery.txt"));
}

TEST(ProgramCommandLine, HeadlessRunsNeedNoDisplay) {
    test::Scenario scenario;
    const test::CommandRun run = run_command("printf e | env -u DISPLAY -u WAYLAND_DISPLAY KELNO_HEADLESS=1 " +
                                             test::quoted(KELNO_BINARY));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(scenario.read_file("recovery.txt"), std::string(81, '0') + "\r\n");
}

}  // namespace
}  // namespace kelno
