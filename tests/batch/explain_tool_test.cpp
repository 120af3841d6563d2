// kelno-batch explain as a user meets it: the text of a puzzle's solve,
// its JSON, and a bad line among puzzles.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "scenario.h"
#include "test_data.h"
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

// Givens that clash are what an invalid puzzle's end names, in the text and
// in JSON, not the first impossibility the solve meets after them.
TEST(ExplainTool, AClashOfGivensIsNamed) {
    Scenario scenario;
    const std::string row_clash = "11" + std::string(79, '0');
    const std::string column_clash = "3" + std::string(8, '0') + "3" + std::string(71, '0');
    const std::vector<std::string> text = lines_of(run_batch("explain", row_clash + "\n").out);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text[1], "rating invalid");
    EXPECT_EQ(text[text.size() - 2], "invalid 1 twice in row 1");
    const std::string json = run_batch("explain --json", column_clash + "\n").out;
    EXPECT_NE(json.find("\"result\":\"invalid\",\"clash\":\"3 twice in column 1\"}"), std::string::npos) << json;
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

// Where a cut may fall in a whole output: at its start, and where each
// puzzle's explanation ends: after its blank line in plain text; in CSV
// after the last row of its line number (and after the header row).
std::vector<std::size_t> explanation_ends(const std::string& out, bool csv) {
    std::vector<std::size_t> ends{0};
    std::string previous_line;
    for (std::size_t at = 0; at < out.size();) {
        const std::size_t end = out.find('\n', at) + 1;
        const std::string row = out.substr(at, end - at);
        if (!csv && (row == "\n" || row == "\r\n")) ends.push_back(end);
        const std::string line = row.substr(0, row.find(','));
        if (csv && at > 0 && line != previous_line) ends.push_back(at);
        previous_line = line;
        at = end;
    }
    if (csv) ends.push_back(out.size());
    return ends;
}

// A full disk or a file-size limit cuts the output back to the end of the
// last whole explanation, never part way into a puzzle's.
TEST(ExplainTool, ALimitCutsTheOutputAtTheEndOfAWholeExplanation) {
    Scenario scenario;
    std::string input;
    for (const std::string& puzzle : read_puzzles("sudoku_exchange_medium.txt", 60)) input += puzzle + "\n";
    write_text("in.txt", input);
    for (const char* format : {"", " --crlf", " --csv"}) {
        const ToolRun whole = run_batch(std::string("explain --threads 2") + format + " in.txt");
        ASSERT_EQ(whole.status, 0) << whole.err;
        const std::vector<std::size_t> ends = explanation_ends(whole.out, std::string(format) == " --csv");
        for (const rlim_t limit : {2500, 6100, 15000}) {
            int status = 0;
            {
                const FileSizeLimit limited(limit);
                status = std::system((std::string("'") + KELNO_BATCH_BINARY + "' explain --threads 2" + format +
                                      " in.txt > out.txt 2> err.txt")
                                         .c_str());
            }
            const std::string what = std::string(format) + " " + std::to_string(limit);
            EXPECT_EQ(WEXITSTATUS(status), 2) << what;
            const std::string cut = file_text("out.txt");
            ASSERT_LT(cut.size(), whole.out.size()) << what;
            EXPECT_EQ(whole.out.substr(0, cut.size()), cut) << what;
            EXPECT_NE(std::find(ends.begin(), ends.end(), cut.size()), ends.end()) << what << ": " << cut.size();
        }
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
