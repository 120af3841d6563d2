// kelno-batch explain as a user meets it: the text of a puzzle's solve,
// its JSON, and a bad line among puzzles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scenario.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

const std::string singles_puzzle = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";

TEST(ExplainTool, PlainTextPassByPass) {
    Scenario scenario;
    const ToolRun run = run_batch("explain --threads 2", singles_puzzle + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[0], "puzzle " + singles_puzzle);
    EXPECT_EQ(lines[1], "rating solved 1 7");
    EXPECT_EQ(lines[2], "techniques singles");
    EXPECT_EQ(lines[3], "pass 1");
    EXPECT_EQ(lines[4], "Hidden Single in column 4: r5c4=9");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "placed 81"), 2);  // the 7th pass and the last, which finds nothing
    EXPECT_EQ(lines[lines.size() - 2], "solved");
    EXPECT_EQ(lines.back(), "");
}

TEST(ExplainTool, JsonOneObjectAPuzzleAndErrorsInPlace) {
    Scenario scenario;
    const std::string stuck = "000000000000000000000000000000000000000000000000000000000000000000000000000000001";
    const ToolRun run = run_batch("explain --json", singles_puzzle + "\n123\n" + stuck + "\n");
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("{\"puzzle\":\"" + singles_puzzle + "\",\"state\":\"solved\",\"rating\":1,\"steps\":7,\"techniques\":[],\"passes\":[{\"findings\":[{\"technique\":\"Hidden Single\",\"units\":[\"c4\"],\"digits\":[9],\"cells\":[\"r5c4\"],\"placements\":[\"r5c4=9\"],\"eliminations\":[]}", 0), 0u)
        << lines[0];
    EXPECT_NE(lines[0].find("\"result\":\"solved\"}"), std::string::npos);
    EXPECT_EQ(lines[1], "{\"file\":\"-\",\"line\":2,\"error\":\"only 3 characters, a puzzle has 81\"}");
    EXPECT_NE(lines[2].find("\"state\":\"stuck\",\"techniques\":[\"b\",\"g\",\"p\",\"w\",\"x\",\"t\",\"r\",\"s\",\"q\",\"u\",\"v\"]"), std::string::npos) << lines[2];
    EXPECT_NE(lines[2].find("\"result\":\"stuck\",\"reached\":\"" + stuck + "\""), std::string::npos) << lines[2];
}

// The plain text of two puzzles with CR LF line ends is the text with LF
// ends, every line ended alike; CSV has a row for each of those lines, with
// its input line, the text quoted where it holds a comma, and no error.
TEST(ExplainTool, CrlfAndCsvCarryEveryLineOfTheText) {
    Scenario scenario;
    const std::string pair_puzzle = "009610720001050004000000010000400109000185000507002000080000000700090200045027300";
    const std::string input = singles_puzzle + "\n" + pair_puzzle + "\n";
    const ToolRun lf = run_batch("explain", input);
    const ToolRun crlf = run_batch("explain --crlf", input);
    const ToolRun csv = run_batch("explain --csv --no-header", input);
    ASSERT_EQ(lf.status, 0) << lf.err;
    ASSERT_EQ(crlf.status, 0) << crlf.err;
    ASSERT_EQ(csv.status, 0) << csv.err;
    std::string expected;
    for (const char c : lf.out) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(crlf.out, expected);
    const std::vector<std::string> lines = lines_of(lf.out);
    const std::vector<std::string> rows = lines_of(csv.out);
    ASSERT_EQ(rows.size(), lines.size());
    const std::size_t second = static_cast<std::size_t>(std::find(lines.begin(), lines.end(), "puzzle " + pair_puzzle) - lines.begin());
    ASSERT_LT(second, lines.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& text = lines[i];
        const std::string value = text.find(',') == std::string::npos ? text : "\"" + text + "\"";
        EXPECT_EQ(rows[i], std::string(i < second ? "1," : "2,") + value + ",") << i;
    }
}

// Only the techniques named are on, whatever the rating's level; a letter
// that names none is a bad argument.
TEST(ExplainTool, TechniquesByTheirLetters) {
    Scenario scenario;
    const std::string four_stars = "080010000005000030000000400000605070890000200000300000200000109006700000000400000";
    const ToolRun run = run_batch("explain --techniques xb", four_stars + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[1], "rating solved 4");
    EXPECT_EQ(lines[2], "techniques bx");
    bool pointing = false;
    for (std::size_t i = 3; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        pointing = pointing || line.starts_with("Locked Candidates (Pointing)");
        const bool allowed = line.starts_with("pass ") || line.starts_with("placed ") || line.find("Single") != std::string::npos ||
                             line.starts_with("Locked Candidates (Pointing)") || line.starts_with("X-Wing") ||
                             line.starts_with("stuck ") || line == "solved" || line.empty();
        EXPECT_TRUE(allowed) << line;
    }
    EXPECT_TRUE(pointing);
    const ToolRun bad = run_batch("explain --techniques bz", four_stars + "\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("\"z\" is no technique letter"), std::string::npos) << bad.err;
}

// Whatever the techniques, the text ends with the pass that fills the grid.
TEST(ExplainTool, ChosenTechniquesEndWithThePassThatFillsTheGrid) {
    Scenario scenario;
    const std::string two_passes = "634289000875316294291754638349165872587942006162837549758423961906578423423691000";
    for (const char* letters : {"b", "g", "bg", "pwx", "bgpwxtrsquv"}) {
        const ToolRun run = run_batch(std::string("explain --techniques ") + letters, two_passes + "\n");
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = lines_of(run.out);
        ASSERT_GT(lines.size(), 3u);
        EXPECT_EQ(lines[1], "rating solved 1 2") << letters;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "pass 2"), 1) << letters;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "pass 3"), 0) << letters;
        EXPECT_EQ(lines[lines.size() - 3], "placed 81") << letters;
        EXPECT_EQ(lines[lines.size() - 2], "solved") << letters;
    }
}

}  // namespace
}  // namespace kelno::test
