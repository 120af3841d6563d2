// Saving the puzzle in its three modes, and what a saver shows when the file
// cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files_test_support.h"

namespace kelno::test {
namespace {

class Saving : public ::testing::Test {
protected:
    void save(const std::string& key, std::string_view keys = {}) {
        scenario.bench.engine.key = key;
        scenario.keys(keys);
        scenario.bench.files.save_puzzle();
    }

    const std::vector<std::string> puzzles = three_puzzles();
    Scenario scenario;
};

TEST_F(Saving, SavingTwiceGivesTwoRecordsTheLoaderCounts) {
    scenario.set_puzzle(puzzles[0]);
    save("f", "mine\r");
    scenario.set_puzzle(puzzles[1]);
    save("f", "mine.txt\r");
    EXPECT_EQ(scenario.read_file("mine.txt"), crlf_lines({zeros(puzzles[0]), zeros(puzzles[1])}));
    EXPECT_EQ(scenario.bench.engine.key, "f");
    EXPECT_EQ(scenario.bench.files.state.save_file_name, "mine.txt");

    scenario.keys("mine\r");
    EXPECT_THROW(scenario.bench.files.load_puzzle_file(), ProgramEnd);
    EXPECT_EQ(trimmed(scenario.row(1)), "this file contains 2 puzzles");
}

TEST_F(Saving, TheNameQuestionIsTheLoadersOne) {
    save("f", "abcdefghi\rOK.TXT\r");
    EXPECT_TRUE(scenario.file_exists("OK.TXT.txt"));
    EXPECT_FALSE(scenario.file_exists("abcdefghi.txt"));
    EXPECT_EQ(trimmed(scenario.row(1)), "enter filename (max 8 characters):");
}

// Neither an empty answer nor a dot name makes a hidden file nobody sees.
TEST_F(Saving, EmptyAndDotNamesAreAskedAgain) {
    save("f", "\r.\r..\r.txt\rseen\r");
    EXPECT_EQ(scenario.bench.files.state.save_file_name, "seen.txt");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scenario.dir), {}), 1);
    EXPECT_TRUE(scenario.file_exists("seen.txt"));
}

TEST_F(Saving, AnEmptyGridIs81Zeros) {
    save("f", "empty\r");
    EXPECT_EQ(scenario.read_file("empty.txt"), std::string(81, '0') + "\r\n");
}

TEST_F(Saving, APuzzleLoadedWithDotsIsSavedWithZeros) {
    scenario.write_file("dots.txt", crlf_lines({puzzles[2]}));
    scenario.bench.engine.key = "l";
    scenario.keys("dots\r");
    scenario.bench.files.load_puzzle_file();
    save("f", "copy\r");
    EXPECT_EQ(scenario.read_file("copy.txt"), zeros(puzzles[2]) + "\r\n");
}

// No question in these modes: a question would wait for a key that never
// comes.
TEST_F(Saving, RecoveryIsReplacedWithOneRecord) {
    scenario.write_file("recovery.txt", crlf_lines(puzzles));
    scenario.set_puzzle(puzzles[1]);
    save("e");
    EXPECT_EQ(scenario.read_file("recovery.txt"), zeros(puzzles[1]) + "\r\n");
    EXPECT_EQ(scenario.bench.engine.key, "e");
    EXPECT_EQ(scenario.bench.files.state.save_file_name, "recovery.txt");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scenario.dir), {}), 1);
}

TEST_F(Saving, VariantsAreAppended) {
    for (const std::string& puzzle : puzzles) {
        scenario.set_puzzle(puzzle);
        save("v");
    }
    EXPECT_EQ(scenario.read_file("variants.txt"), crlf_lines({zeros(puzzles[0]), zeros(puzzles[1]), zeros(puzzles[2])}));
    EXPECT_EQ(scenario.bench.engine.key, "v");
}

struct Unwritable {
    const char* what;
    const char* key;   // the saver's mode; "p" is the RTF export
    const char* typed; // the answer to the name question, if one is asked
    const char* name;  // the name on the screen
};

const Unwritable unwritable_cases[] = {
    {"a name with a slash", "f", "sub/x", "sub/x.txt"},
    {"a directory", "f", "folder", "folder.txt"},
    {"a full disk", "f", "full", "full.txt"},
    {"an export with a slash", "p", "sub/x", "sub/x.rtf"},
    {"an export to a directory", "p", "folder", "folder.rtf"},
    {"an export to a full disk", "p", "full", "full.rtf"},
};

class WriteFailures : public ::testing::TestWithParam<Unwritable> {};

// The screen names the file, waits for Escape only, and the saver returns
// with Escape for the menu, the puzzle untouched and no file written.
TEST_P(WriteFailures, AreReportedAndTheMenuComesBack) {
    const Unwritable& c = GetParam();
    const std::vector<std::string> puzzles = three_puzzles();
    Scenario scenario;
    std::filesystem::create_directory(scenario.dir / "sub");
    for (const char* folder : {"folder.txt", "folder.rtf", "recovery.txt", "variants.txt"})
        std::filesystem::create_directory(scenario.dir / folder);
    if (std::filesystem::exists("/dev/full")) {
        std::filesystem::create_symlink("/dev/full", scenario.dir / "full.txt");
        std::filesystem::create_symlink("/dev/full", scenario.dir / "full.rtf");
    } else if (std::string(c.typed) == "full") {
        GTEST_SKIP() << "no full device here";
    }
    scenario.set_puzzle(puzzles[0]);
    scenario.bench.engine.key = c.key;
    scenario.keys(std::string(*c.typed ? std::string(c.typed) + "\r" : "") + "xe\r" + std::string(escape));
    if (std::string(c.key) == "p")
        scenario.bench.files.export_rtf();
    else
        scenario.bench.files.save_puzzle();
    EXPECT_EQ(trimmed(scenario.row(1)), std::string("I can't write a file called ") + c.name) << c.what;
    EXPECT_EQ(trimmed(scenario.row(2)), "press escape to return to the menu");
    EXPECT_FALSE(scenario.platform.keys_left());
    EXPECT_EQ(scenario.bench.engine.key, std::string(escape));
    EXPECT_EQ(scenario.puzzle_text(), zeros(puzzles[0]));
    EXPECT_TRUE(std::filesystem::is_empty(scenario.dir / "sub"));
}

// The end of the program and the variants search put things right before
// anything is shown, so their failures reach them untouched.
TEST(WriteFailures, OfRecoveryAndVariantsGoToTheirCallers) {
    for (const char* key : {"e", "v"}) {
        Scenario scenario;
        std::filesystem::create_directory(scenario.dir / "recovery.txt");
        std::filesystem::create_directory(scenario.dir / "variants.txt");
        const std::string puzzle = zeros(three_puzzles()[1]);
        scenario.set_puzzle(puzzle);
        scenario.bench.engine.key = key;
        EXPECT_THROW(scenario.bench.files.save_puzzle(), PlatformError) << key;
        EXPECT_EQ(scenario.puzzle_text(), puzzle);
        EXPECT_EQ(scenario.bench.engine.key, key);
        EXPECT_EQ(scenario.platform.screen().text_row(1), std::string(40, ' '));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, WriteFailures, ::testing::ValuesIn(unwritable_cases));

}  // namespace
}  // namespace kelno::test
