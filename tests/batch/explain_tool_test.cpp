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

}  // namespace
}  // namespace kelno::test
