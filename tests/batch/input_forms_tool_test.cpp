// Every subcommand reads every written form with no option: the same
// puzzle as a line, a grid, a candidate grid, a candidate string and a CSV
// row gives the same record; a candidate grid's candidates are left out
// with a notice; solve writes its reached grid in the form asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

const std::string puzzle = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";

// The puzzle in each form, by kelno-batch convert itself from its line.
std::string in_form(const std::string& form) {
    write_text("line.txt", puzzle + "\n");
    return run_batch("convert --to " + form + " line.txt").out;
}

// What a subcommand writes for a puzzle, its line number aside (variants
// and redundant write it first).
std::string without_line(const std::string& out, bool numbered) {
    return numbered ? out.substr(out.find(' ')) : out;
}

TEST(InputFormsTool, EverySubcommandReadsEachFormAsTheSamePuzzle) {
    Scenario scenario;
    const struct {
        std::string arguments;
        bool numbered;
    } commands[] = {{"rate --stats", false},         {"solve", false},         {"solve --count", false},
                    {"explain", false},              {"variants", true},       {"redundant --symmetry 1", true},
                    {"create --seed 3 --restarts 0", false}};
    // The grid forms hold the givens only; a CSV row and a line with text
    // after it too.
    const std::vector<std::string> inputs{in_form("grid"), "# a comment\n\n" + in_form("grid"),
                                          "\xEF\xBB\xBFpuzzle,rating\r\n" + puzzle + ",3\r\n",
                                          "id,quizzes\n1," + puzzle + "\n", puzzle + "\r"};
    for (const auto& c : commands) {
        const ToolRun expected = run_batch(c.arguments, puzzle + "\n");
        ASSERT_EQ(expected.status, 0) << c.arguments;
        for (const std::string& input : inputs) {
            const ToolRun run = run_batch(c.arguments, input);
            EXPECT_EQ(run.status, 0) << c.arguments << "\n" << input << run.err;
            EXPECT_EQ(without_line(run.out, c.numbered), without_line(expected.out, c.numbered))
                << c.arguments << "\n" << input;
        }
    }
}

// A candidate grid's givens are its cells of one candidate: the puzzle is
// the same when every empty cell has several, and the notice says that the
// candidates are left out where a subcommand cannot start from them.
TEST(InputFormsTool, ACandidateGridIsItsGivensWithANotice) {
    Scenario scenario;
    std::string all_candidates;
    for (const char c : puzzle) all_candidates += c == '0' ? "123456789" : std::string(c - '1', '.') + c + std::string('9' - c, '.');
    write_text("grid.txt", all_candidates + "\n");
    const std::string notice =
        "kelno-batch: grid.txt:1: a candidate grid: its candidates are left out, its givens (the cells of one "
        "candidate) are the puzzle\n";
    for (const std::string command : {"rate", "solve", "variants", "explain"}) {
        const ToolRun run = run_batch(command + " grid.txt");
        const bool from_candidates = command == "solve" || command == "explain";
        EXPECT_EQ(run.status, 0) << command;
        EXPECT_EQ(run.err, from_candidates ? "" : notice) << command;
        EXPECT_EQ(run.out, run_batch(command, puzzle + "\n").out) << command;
    }
    const ToolRun convert = run_batch("convert grid.txt");
    EXPECT_EQ(convert.err, "");
    EXPECT_EQ(convert.out, puzzle + "\n");
}

// A first line that names no columns is no header: it is a bad line, told.
TEST(InputFormsTool, OnlyAHeaderThatNamesColumnsIsSkipped) {
    Scenario scenario;
    const ToolRun words = run_batch("rate", "hello\n" + puzzle + "\n");
    EXPECT_EQ(words.status, 1);
    EXPECT_EQ(words.err, "kelno-batch: -:1: character 1 is 'h', not a digit or '.'\n");
    const ToolRun header = run_batch("rate", "Puzzle;Source\n" + puzzle + ";a book\n");
    EXPECT_EQ(header.status, 0) << header.err;
    EXPECT_EQ(lines_of(header.out).size(), 1u);
}

TEST(InputFormsTool, SolveWritesItsReachedGridInTheFormAskedFor) {
    Scenario scenario;
    const std::string reached = lines_of(run_batch("solve", puzzle + "\n").out)[0].substr(82, 81);
    const ToolRun grid = run_batch("solve --format grid", puzzle + "\n");
    const std::vector<std::string> rows = lines_of(grid.out);
    ASSERT_EQ(rows.size(), 13u) << grid.out;
    EXPECT_EQ(rows[0], "# " + puzzle + " solved");
    EXPECT_EQ(rows[12], "");
    // The output reads again as a file of grids: the reached grids.
    write_text("reached.txt", grid.out);
    EXPECT_EQ(run_batch("convert reached.txt").out, reached + "\n");
    const ToolRun pm729 = run_batch("solve --format pm729", "4" + std::string(80, '.') + "\n");
    const std::vector<std::string> fields = fields_of(pm729.out);
    ASSERT_EQ(fields.size(), 3u) << pm729.out;
    EXPECT_EQ(fields[1].size(), 729u);
    EXPECT_EQ(fields[1].substr(0, 18), "...4.....123.56789");
    EXPECT_EQ(fields[2], "stuck");
    const ToolRun pm = run_batch("solve --format pm --csv", puzzle + "\n");
    EXPECT_NE(pm.out.find(",\"+-"), std::string::npos) << pm.out;
}

}  // namespace
}  // namespace kelno::test
