#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenario.h"

namespace kelno {
namespace {

const std::string some_puzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

class ErrorHandler : public testing::Test {
protected:
    void SetUp() override { scenario.set_puzzle(some_puzzle); }

    bool reported(const std::string& part) const {
        for (const std::string& report : scenario.platform.reports)
            if (report.find(part) != std::string::npos) return true;
        return false;
    }

    test::Scenario scenario;
    Workbench& bench = scenario.bench;
};

TEST_F(ErrorHandler, AMissingFileIsNamedAndOnlyEEndsThenRecoveryIsWritten) {
    bench.files.state.puzzle_file_name = "nofile.txt";
    bench.key_waits.shown_puzzle = bench.engine.puzzle;
    scenario.keys("xE\x1b" "e#");
    bench.error_handler(PlatformError(error_code::file_not_found, "nofile.txt"));
    EXPECT_EQ(scenario.row(1).substr(0, 38), "I can't find a file called nofile.txt ");
    EXPECT_EQ(scenario.row(2).substr(0, 15), "press e to end ");
    EXPECT_EQ(scenario.platform.beeps, 1);
    ASSERT_TRUE(scenario.platform.keys_left());
    EXPECT_EQ(scenario.platform.poll_key(), "#");
    bench.end_program();
    EXPECT_EQ(scenario.read_file("recovery.txt"), some_puzzle + "\r\n");
}

TEST_F(ErrorHandler, InputEndingAtTheMissingFileMessageStillAllowsTheNormalEnd) {
    bench.key_waits.shown_puzzle = bench.engine.puzzle;
    bench.error_handler(PlatformError(error_code::file_not_found, "gone.txt"));
    bench.end_program();
    EXPECT_EQ(scenario.read_file("recovery.txt"), some_puzzle + "\r\n");
}

// Any other run-time error ends the program at once, but only through the
// normal end, with the puzzle as the user last saw it.
TEST_F(ErrorHandler, OtherErrorsRestoreTheShownPuzzleAndAreReported) {
    bench.key_waits.shown_puzzle = bench.engine.puzzle;
    bench.engine.puzzle[4][4] = 7;
    scenario.keys("#");
    bench.error_handler(PlatformError(error_code::disk_full, "disk full"));
    EXPECT_EQ(scenario.puzzle_text(), some_puzzle);
    EXPECT_TRUE(reported("61"));
    EXPECT_TRUE(scenario.platform.keys_left()) << "no key may be waited for";
    bench.end_program();
    EXPECT_EQ(scenario.read_file("recovery.txt"), some_puzzle + "\r\n");
}

// "e" with a "recovery.txt" that cannot be written shows why and brings the
// menu back, where the puzzle can still be saved under another name; should
// the run then end on its own, the puzzle goes to standard error.
TEST_F(ErrorHandler, ARecoveryFileThatCannotBeWrittenBringsTheMenuBack) {
    std::filesystem::create_directory(scenario.dir / "recovery.txt");
    scenario.keys("e\x1b" "fmine\r" "e");
    bench.run();
    EXPECT_EQ(scenario.read_file("mine.txt"), some_puzzle + "\r\n");
    EXPECT_EQ(scenario.row(1), "I can't write a file called recovery.txt");
    EXPECT_TRUE(reported("recovery.txt"));
    EXPECT_TRUE(reported(some_puzzle));
}

// A window closed, or a run-time error raised, while a search has a clue
// taken out: the puzzle written is the one on the screen before the search.
class FailsDuringSearch : public HeadlessPlatform {
public:
    explicit FailsDuringSearch(bool closes) : closes(closes) {}
    void keep_alive() override {
        if (++calls != 3) return;
        if (closes) throw ProgramEnd{};
        throw PlatformError(6, "overflow");
    }
    bool closes;
    int calls = 0;
};

TEST_F(ErrorHandler, AFailureDuringASearchWritesThePuzzleLastShown) {
    for (bool closes : {true, false}) {
        FailsDuringSearch platform(closes);
        Workbench failing(platform);
        failing.engine.puzzle = bench.engine.puzzle;
        platform.push_keys("x0");
        failing.run();
        ASSERT_EQ(platform.calls, 3) << "the search did not reach its third solve";
        EXPECT_EQ(scenario.read_file("recovery.txt"), some_puzzle + "\r\n") << closes;
        EXPECT_EQ(platform.reports.size(), closes ? 0u : 1u);
        std::filesystem::remove(scenario.dir / "recovery.txt");
    }
}

}  // namespace
}  // namespace kelno
