// KELNO_EXACT_SEARCH as a user of the tool meets it: --version names the
// exact search the run uses, and the scalar one, set by the variable, counts
// as the processor's own choice does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "environment_variable.h"
#include "scenario.h"
#include "solver/exact/wide_search.h"
#include "solver/exact/exact_search.h"
#include "test_data.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

std::string named_search(const ToolRun& version) {
    const std::vector<std::string> lines = lines_of(version.out);
    return lines.empty() ? "" : lines.back();
}

TEST(ExactSearchTool, VersionNamesTheSearchTheVariableSets) {
    Scenario scenario;
    const EnvironmentVariable variable(exact_search_variable);
    ASSERT_TRUE(variable.unset());
    const std::string own = exact::wide_search_runs() ? "Exact search: wide (AVX-512)" : "Exact search: scalar";
    EXPECT_EQ(named_search(run_batch("--version")), own);
    ASSERT_TRUE(variable.set("scalar"));
    EXPECT_EQ(named_search(run_batch("--version")), "Exact search: scalar");
    ASSERT_TRUE(variable.set("anything else"));
    EXPECT_EQ(named_search(run_batch("--version")), own);
}

// Each puzzle as it is (unique), with its givens of the first four rows
// taken away (mostly several solutions), and with a given copied beside
// another of its row (none).
std::string counted_input() {
    std::string input;
    for (const std::string& line : read_puzzles("17_clue.txt", 300)) {
        std::string sparse = line.substr(0, 81), clash = sparse;
        for (int i = 0; i < 36; ++i) sparse[i] = '.';
        const std::size_t given = clash.find_first_of("123456789");
        clash[given % 9 == 8 ? given - 1 : given + 1] = clash[given];
        input += line.substr(0, 81) + "\n" + sparse + "\n" + clash + "\n";
    }
    return input;
}

TEST(ExactSearchTool, TheScalarSearchCountsAsTheProcessorsOwn) {
    Scenario scenario;
    const EnvironmentVariable variable(exact_search_variable);
    const std::string input = counted_input();
    ASSERT_TRUE(variable.unset());
    const ToolRun own = run_batch("solve --count --threads 2", input);
    ASSERT_TRUE(variable.set("scalar"));
    const ToolRun scalar = run_batch("solve --count --threads 2", input);
    ASSERT_EQ(own.status, 0) << own.err;
    EXPECT_EQ(scalar.status, 0) << scalar.err;
    EXPECT_EQ(scalar.out, own.out);
    for (const char* state : {" none", " unique ", " multiple"}) {
        EXPECT_NE(own.out.find(state), std::string::npos) << state;
    }
}

}  // namespace
}  // namespace kelno::test
