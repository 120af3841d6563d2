// The program's command line: --help and --version answer without a
// window, a file named alone is loaded before the menu, any other argument
// is refused, and with no display (and no headless run) the program says
// so and ends before anything else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_run.h"
#include "scenario.h"
#include "test_data.h"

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
        EXPECT_EQ(help.out.rfind("Usage: kelno [FILE | --help | --version]\n", 0), 0u) << help.out;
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
        {"-x", "-x"},
        {"--verbose", "--verbose"},
        {"--help extra", "extra"},
        {"--version --help", "--help"},
        {"one two", "two"},
        {"one.txt --help", "--help"},
        {"''", ""},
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

// A file named on the command line, by any path, is loaded as "l" loads
// it before the menu shows: a collection of LF lines asks for the number.
TEST(ProgramCommandLine, AFileNamedAloneIsLoadedFirst) {
    test::Scenario scenario;
    const std::vector<std::string> lines = test::read_puzzles("norvig_top95.txt");
    const std::string collection = test::data_path("norvig_top95.txt");
    const test::CommandRun first = run_command("printf '95\\re' | env KELNO_HEADLESS=1 KELNO_SCREEN_TEXT=menu.txt " +
                                               test::quoted(KELNO_BINARY) + " " + test::quoted(collection));
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");
    std::string last = lines[94];
    for (char& c : last) c = c == '.' ? '0' : c;
    EXPECT_EQ(scenario.read_file("recovery.txt"), last + "\r\n");
    EXPECT_EQ(scenario.read_file("menu.txt").substr(0, 41), std::string(13, ' ') + "KELNO SUDOKU" + std::string(15, ' ') + "\n");

    scenario.write_file("one puzzle", lines[3] + "\n");
    const test::CommandRun second = run_command("printf e | env KELNO_HEADLESS=1 " + test::quoted(KELNO_BINARY) +
                                                " 'one puzzle'");
    EXPECT_EQ(second.status, 0) << second.err;
    std::string fourth = lines[3];
    for (char& c : fourth) c = c == '.' ? '0' : c;
    EXPECT_EQ(scenario.read_file("recovery.txt"), fourth + "\r\n");
}

// The loader's own screen for a file it cannot open, then its keys: Escape
// gives the menu, "e" there ends the run normally.
TEST(ProgramCommandLine, AMissingFileShowsTheLoadersMessageThenTheMenu) {
    test::Scenario scenario;
    const test::CommandRun missing = run_command("printf '' | env KELNO_HEADLESS=1 KELNO_SCREEN_TEXT=screen.txt " +
                                                 test::quoted(KELNO_BINARY) + " nothere.txt");
    EXPECT_EQ(missing.status, 0) << missing.err;
    EXPECT_EQ(scenario.read_file("screen.txt").substr(0, 41), "I can't find a file called nothere.txt  \n");
    const test::CommandRun menu = run_command("printf '\\033' | env KELNO_HEADLESS=1 KELNO_SCREEN_TEXT=screen.txt " +
                                              test::quoted(KELNO_BINARY) + " nothere.txt");
    EXPECT_EQ(menu.status, 0) << menu.err;
    EXPECT_EQ(scenario.read_file("screen.txt").substr(0, 41), std::string(13, ' ') + "KELNO SUDOKU" + std::string(15, ' ') + "\n");
    EXPECT_EQ(scenario.read_file("recovery.txt"), std::string(81, '0') + "\r\n");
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
