// The file named on the command line: loaded as "l" loads a file before the
// menu first shows, from any folder, and the loader's own screens when it
// is missing or not a puzzle file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files_test_support.h"

namespace kelno::test {
namespace {

const std::string menu_title = "KELNO SUDOKU";
const std::string name_question = "enter filename (max 8 characters):";

class StartFile : public ::testing::Test {
protected:
    StartFile() { std::filesystem::create_directory(scenario.dir / "elsewhere"); }

    // A file in a folder beside the current one, by its whole path.
    std::string file_elsewhere(const std::string& name, const std::string& bytes) const {
        scenario.write_file("elsewhere/" + name, bytes);
        return (scenario.dir / "elsewhere" / name).string();
    }

    // The program's run on the keys, with `path` on its command line; the
    // end of the keys closes it, as a closed window does.
    void run(const std::string& path, std::string_view keys) {
        scenario.bench.files.state.start_file = path;
        scenario.keys(keys);
        scenario.bench.run();
    }

    std::string row(int r) const { return trimmed(scenario.row(r)); }
    std::string recovered() const { return scenario.read_file("recovery.txt"); }

    const std::vector<std::string> puzzles = three_puzzles();
    Scenario scenario;
};

TEST_F(StartFile, AFileOfOnePuzzleLoadsBeforeTheMenu) {
    run(file_elsewhere("one.txt", crlf_lines({puzzles[1]})), "");
    EXPECT_EQ(row(1), std::string(13, ' ') + menu_title);
    EXPECT_EQ(recovered(), zeros(puzzles[1]) + "\r\n");
}

// The name is taken as it is: nothing is added to a name without ".txt".
TEST_F(StartFile, ALineFeedCollectionAsksForItsNumberFirst) {
    std::filesystem::copy_file(data_path("norvig_top95.txt"), scenario.dir / "elsewhere" / "top95");
    const std::string path = (scenario.dir / "elsewhere" / "top95").string();
    run(path, "");
    EXPECT_EQ(row(1), "this file contains 95 puzzles");
    EXPECT_EQ(row(2), "enter puzzle number ( 1 - 95 )");

    Scenario again;
    again.bench.files.state.start_file = path;
    again.keys("95\r");
    again.bench.run();
    EXPECT_EQ(trimmed(again.row(1)), std::string(13, ' ') + menu_title);
    EXPECT_EQ(again.read_file("recovery.txt"), zeros(read_puzzles("norvig_top95.txt")[94]) + "\r\n");
}

// The file is offered again at "l", by the path it was named with; the
// names typed at the question still reach the current folder only.
TEST_F(StartFile, IsOfferedAgainAtLButTypedNamesStayInTheFolder) {
    const std::string path = file_elsewhere("three.txt", crlf_lines(puzzles));
    run(path, "2\rl3\r");
    EXPECT_EQ(scenario.bench.files.state.puzzle_file_name, path);
    EXPECT_EQ(recovered(), zeros(puzzles[2]) + "\r\n");

    Scenario typed;
    typed.write_file("one.txt", crlf_lines({puzzles[0]}));
    std::filesystem::create_directory(typed.dir / "sub");
    typed.write_file("sub/p.txt", crlf_lines({puzzles[1]}));
    typed.bench.files.state.start_file = (typed.dir / "one.txt").string();
    typed.keys("lsub/p\r");
    typed.bench.run();
    EXPECT_EQ(trimmed(typed.row(1)), "I can't find a file called sub/p.txt");
    EXPECT_EQ(typed.read_file("recovery.txt"), zeros(puzzles[0]) + "\r\n");
}

// The failure screen's message, however many rows a long path takes, up to
// the line of its first key.
std::string failure_message(const Scenario& run) {
    std::string message;
    for (int r = 1; r <= 25 && trimmed(run.row(r)) != "press 'l' to load another file"; ++r)
        message += trimmed(run.row(r));
    return message;
}

struct FailureCase {
    const char* what;
    const char* keys;
    const char* last_row_1;
};

// A missing or unreadable file, or one not in the right format: the
// loader's screen, then Escape gives the menu, "l" the file-name question
// and "e" the end, with the puzzle as it was.
TEST_F(StartFile, AFailedLoadShowsTheLoadersScreenThenItsKeysAct) {
    const FailureCase cases[] = {
        {"escape", "\x1b", "             KELNO SUDOKU"},
        {"l", "l", "enter filename (max 8 characters):"},
        {"e", "e", ""},
    };
    const std::string bad = file_elsewhere("bad.txt", "12345\r\n");
    const std::string missing = (scenario.dir / "elsewhere" / "missing.txt").string();
    const std::string folder = (scenario.dir / "elsewhere").string();
    const struct {
        std::string path;
        std::string message;
    } files[] = {
        {missing, "I can't find a file called " + missing},
        {folder, "I can't find a file called " + folder},
        {bad, "this file is not the right format"},
    };
    for (const auto& file : files) {
        for (const FailureCase& c : cases) {
            SCOPED_TRACE(file.path + ", then " + c.what);
            Scenario run;
            run.set_puzzle(puzzles[0]);
            run.bench.files.state.start_file = file.path;
            run.bench.run();
            EXPECT_EQ(failure_message(run), file.message);

            Scenario then;
            then.set_puzzle(puzzles[0]);
            then.bench.files.state.start_file = file.path;
            then.keys(c.keys);
            then.bench.run();
            if (std::string(c.what) != "e") {
                EXPECT_EQ(trimmed(then.row(1)), c.last_row_1);
            }
            EXPECT_FALSE(then.platform.keys_left());
            EXPECT_EQ(then.read_file("recovery.txt"), zeros(puzzles[0]) + "\r\n");
        }
    }
}

TEST_F(StartFile, NoneGivenStartsAtTheMenu) {
    scenario.write_file("one.txt", crlf_lines({puzzles[1]}));
    run("", "");
    EXPECT_EQ(row(1), std::string(13, ' ') + menu_title);
    EXPECT_EQ(recovered(), std::string(81, '0') + "\r\n");
}

}  // namespace
}  // namespace kelno::test
