// A very long record: read past without being held, with the window kept
// answering meanwhile, and a close in the middle ends the program as "e".
#include <gtest/gtest.h>

#include <string>

#include "files_test_support.h"

namespace kelno::test {
namespace {

constexpr long long_line = 4L << 20;

// Counts the keep-alives, and closes the window after `close_after` of them.
class WatchedPlatform : public HeadlessPlatform {
public:
    void keep_alive() override {
        ++calls;
        if (close_after > 0 && calls >= close_after) throw ProgramEnd{};
    }
    long calls = 0;
    long close_after = 0;
};

std::string long_puzzle_line(const std::string& puzzle) { return puzzle + std::string(long_line, '0') + "\r\n"; }

// The keep-alive comes at least every 64 KiB, whatever the record.
TEST(LongRecords, KeepTheWindowAnsweringWhileTheyAreRead) {
    Scenario scenario;
    scenario.write_file("long.txt", long_puzzle_line(three_puzzles()[0]));
    WatchedPlatform platform;
    platform.open_input(1, "long.txt");
    EXPECT_EQ(platform.read_record(1), three_puzzles()[0] + "0");
    platform.close_file(1);
    EXPECT_GE(platform.calls, long_line >> 16);
}

// Closed while the file is counted or while the record is read: the run ends
// at once, and "recovery.txt" holds the puzzle from before the load.
TEST(LongRecords, AWindowClosedDuringTheLoadEndsWithThePuzzleBefore) {
    const std::vector<std::string> puzzles = three_puzzles();
    for (long close_after : {10L, (long_line >> 16) + 10}) {
        SCOPED_TRACE(close_after);
        Scenario scenario;
        scenario.write_file("long.txt", long_puzzle_line(puzzles[1]));
        WatchedPlatform platform;
        Workbench bench(platform);
        platform.push_keys("llong\r");
        scenario.set_puzzle(puzzles[0]);
        bench.engine.puzzle = scenario.bench.engine.puzzle;
        platform.close_after = close_after;
        bench.run();
        EXPECT_EQ(platform.calls, close_after);
        EXPECT_EQ(scenario.read_file("recovery.txt"), zeros(puzzles[0]) + "\r\n");
    }
}

TEST(LongRecords, LoadFromTheirFirst81Characters) {
    Scenario scenario;
    const std::string puzzle = three_puzzles()[2];
    scenario.write_file("long.txt", long_puzzle_line(puzzle));
    scenario.keys("long\r");
    scenario.bench.files.load_puzzle_file();
    EXPECT_EQ(scenario.puzzle_text(), zeros(puzzle));
}

}  // namespace
}  // namespace kelno::test
