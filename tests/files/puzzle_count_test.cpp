// The count of a file's puzzles without a platform, as the page shows it,
// is the loader's count, whatever the file's rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/puzzle_count.h"
#include "files_test_support.h"

namespace kelno::test {
namespace {

struct CountCase {
    const char* what;
    std::string bytes;
    long count;
};

std::string lf_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The loader's count of the file: after its number question, or 1 when it
// loads at once.
long loader_count(const std::string& bytes) {
    Scenario scenario;
    scenario.write_file("counted.txt", bytes);
    scenario.keys("counted\r");
    try {
        scenario.bench.files.load_puzzle_file();
    } catch (const ProgramEnd&) {
        // The number question waits for a key that never comes.
    }
    return scenario.bench.files.state.puzzle_count;
}

TEST(PuzzleCount, IsTheLoadersCount) {
    const std::vector<std::string> puzzles = three_puzzles();
    std::string many;
    for (int record = 0; record < 30005; ++record) many += puzzles[0] + "\n";
    const CountCase cases[] = {
        {"CR LF lines", crlf_lines(puzzles), 3},
        {"a trailing empty line", crlf_lines({puzzles[0], puzzles[1], ""}), 3},
        {"commas in CR LF lines", puzzles[0] + "," + puzzles[1] + "\r\n", 2},
        {"LF puzzle lines with further columns", lf_lines({puzzles[0] + ",1", puzzles[1] + "\t2", puzzles[2]}), 3},
        {"LF lines, one of them short", lf_lines({puzzles[0], "short", puzzles[2]}), 1},
        {"an empty file", "", 1},
        {"more than the most counted", many, most_puzzles},
    };
    for (const CountCase& c : cases) {
        Scenario scenario;
        scenario.write_file("counted.txt", c.bytes);
        EXPECT_EQ(puzzle_count_of("counted.txt"), c.count) << c.what;
        EXPECT_EQ(loader_count(c.bytes), c.count) << c.what;
    }
}

TEST(PuzzleCount, OfTheShippedCollection) {
    Scenario scenario;
    std::filesystem::copy_file(data_path("norvig_top95.txt"), scenario.dir / "top95.txt");
    EXPECT_EQ(puzzle_count_of("top95.txt"), 95);
}

TEST(PuzzleCount, NoneForWhatIsNoRegularFile) {
    Scenario scenario;
    std::filesystem::create_directory(scenario.dir / "folder.txt");
    EXPECT_EQ(puzzle_count_of("missing.txt"), std::nullopt);
    EXPECT_EQ(puzzle_count_of("folder.txt"), std::nullopt);
}

}  // namespace
}  // namespace kelno::test
