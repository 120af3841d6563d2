// kelno-batch convert: a file of any of the readable forms to one form,
// one record a puzzle, what is no puzzle told with its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

const std::string first = "400000805030000000000700000020000060000080400000010000000603070500200000104000000";
const std::string second = "520006000000000701300000000000400800600000050000000000041800000000030020008700000";
const std::string third = "600000803040700000000000000000504070300200000106000000020000050000080600000010000";

// The three puzzles, each in another form: a 9-line grid drawn as ".ss"
// files have it, an 81-character line with dots, and a CSV-free line
// with a note after it.
std::string mixed_file() {
    std::string grid;
    for (std::size_t y = 0; y < 9; ++y) {
        if (y == 3 || y == 6) grid += "---+---+---\n";
        std::string row = first.substr(9 * y, 9);
        for (char& c : row) c = c == '0' ? '.' : c;
        grid += row.substr(0, 3) + "|" + row.substr(3, 3) + "|" + row.substr(6, 3) + "\n";
    }
    std::string dotted = second;
    for (char& c : dotted) c = c == '0' ? '.' : c;
    return "# three puzzles\n" + grid + "\n" + dotted + "\n" + third + " rated 9.2\n";
}

TEST(ConvertTool, WritesEveryPuzzleInTheFormAskedFor) {
    Scenario scenario;
    write_text("mixed.txt", mixed_file());
    const ToolRun lines = run_batch("convert mixed.txt");
    EXPECT_EQ(lines.status, 0) << lines.err;
    EXPECT_EQ(lines.err, "");
    EXPECT_EQ(lines.out, first + "\n" + second + "\n" + third + " rated 9.2\n");
    const ToolRun grids = run_batch("convert --to grid mixed.txt");
    const std::vector<std::string> rows = lines_of(grids.out);
    ASSERT_EQ(rows.size(), 36u) << grids.out;
    EXPECT_EQ(rows[0], "4..|...|8.5");
    EXPECT_EQ(rows[3], "---+---+---");
    EXPECT_EQ(rows[11], "");
    EXPECT_EQ(rows[12], "52.|..6|...");
    const ToolRun strings = run_batch("convert --to pm729 mixed.txt");
    const std::vector<std::string> strung = lines_of(strings.out);
    ASSERT_EQ(strung.size(), 3u);
    // r1c1 is the given 4; r1c2 is neither 4, 8 nor 5 (its row), 3 (its
    // box) nor 2 (its column).
    EXPECT_EQ(strung[0].substr(0, 18), "...4.....1....67.9");
}

// Each form read back, with no option, gives the same lines again.
TEST(ConvertTool, EachFormConvertsBackToTheSamePuzzles) {
    Scenario scenario;
    write_text("mixed.txt", mixed_file());
    const std::vector<std::string> puzzles{first, second, third};
    for (const std::string form : {"line", "grid", "pm", "pm729"}) {
        const ToolRun to = run_batch("convert --to " + form + " mixed.txt");
        ASSERT_EQ(to.status, 0) << form << ": " << to.err;
        write_text("converted.txt", to.out);
        const ToolRun back = run_batch("convert --to " + form + " converted.txt");
        EXPECT_EQ(back.out, to.out) << form;
        const std::vector<std::string> lines = lines_of(run_batch("convert converted.txt").out);
        ASSERT_EQ(lines.size(), 3u) << form;
        // The candidate forms' givens are their cells of one candidate.
        if (form == "pm" || form == "pm729") continue;
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(lines[i].substr(0, 81), puzzles[i]) << form;
    }
}

TEST(ConvertTool, CrlfEndsEveryLineWithCarriageReturnAndLineFeed) {
    Scenario scenario;
    write_text("mixed.txt", mixed_file());
    for (const std::string form : {"line", "grid", "pm", "pm729"}) {
        const std::string out = run_batch("convert --crlf --to " + form + " mixed.txt").out;
        std::size_t feeds = 0;
        for (std::size_t at = out.find('\n'); at != std::string::npos; at = out.find('\n', at + 1), ++feeds)
            EXPECT_TRUE(at > 0 && out[at - 1] == '\r') << form << " at " << at;
        EXPECT_GT(feeds, 2u) << form;
    }
}

// What is no puzzle has its message with its file and line, and no record
// in the output, which holds the puzzles only.
TEST(ConvertTool, TellsWhatIsNoPuzzleByItsLine) {
    Scenario scenario;
    write_text("bad.txt", first + "\nnot a puzzle\n4..|...|8.5\n.3.|...|...\n\n" + second + "\n");
    const ToolRun run = run_batch("convert bad.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, first + "\n" + second + "\n");
    EXPECT_EQ(run.err,
              "kelno-batch: bad.txt:2: character 1 is 'n', not a digit or '.'\n"
              "kelno-batch: bad.txt:3: a grid of 2 rows, cut short at line 5; a grid has 9\n");
}

// Givens that leave a cell no candidate can be written as givens only.
TEST(ConvertTool, ABrokenPuzzleHasNoCandidateForm) {
    Scenario scenario;
    const std::string broken = "012345678900000000" + std::string(63, '0');
    write_text("broken.txt", broken + "\n" + first + "\n");
    EXPECT_EQ(run_batch("convert --to grid broken.txt").status, 0);
    for (const std::string form : {"pm", "pm729"}) {
        const ToolRun run = run_batch("convert --to " + form + " broken.txt");
        EXPECT_EQ(run.status, 1) << form;
        EXPECT_EQ(run.err,
                  "kelno-batch: broken.txt:1: r1c1 has no candidate left by the givens, which no candidate form can "
                  "show\n")
            << form;
        EXPECT_EQ(lines_of(run.out).size(), form == "pm" ? 14u : 1u) << form;
    }
}

TEST(ConvertTool, AForcedKindRefusesTheOthers) {
    Scenario scenario;
    write_text("mixed.txt", mixed_file());
    const ToolRun run = run_batch("convert --input-format line mixed.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, second + "\n" + third + " rated 9.2\n");
    EXPECT_EQ(lines_of(run.err).size(), 11u) << run.err;
    EXPECT_EQ(lines_of(run.err)[0], "kelno-batch: mixed.txt:2: character 4 is '|', not a digit or '.'");
    EXPECT_EQ(run_batch("convert --input-format pm mixed.txt").status, 1);
    EXPECT_EQ(run_batch("convert --input-format nine mixed.txt").status, 2);
}

}  // namespace
}  // namespace kelno::test
