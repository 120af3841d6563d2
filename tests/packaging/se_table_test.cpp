// The README and man kelno-batch tabulate the SE scale's techniques as the
// ladder rates them: every technique with its difficulty, and no other row;
// and in a table of their own the techniques beyond the scale.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "command_run.h"
#include "ladder/techniques.h"

namespace kelno {
namespace {

using Row = std::pair<std::string, std::string>;

std::set<Row> ladder_rows(bool beyond_se) {
    std::set<Row> rows;
    for (std::size_t i = 0; i < ladder::technique_table.size(); ++i) {
        if (ladder::beyond_se(static_cast<ladder::Technique>(i)) != beyond_se) continue;
        const ladder::TechniqueInfo& t = ladder::technique_table[i];
        rows.insert({std::string(t.name), std::to_string(t.difficulty / 10) + "." + std::to_string(t.difficulty % 10)});
    }
    return rows;
}

// The rows of the table that `heading` starts, each `pattern` giving the
// name and the difficulty, up to the first line that is no row.
std::set<Row> table_rows(const std::string& text, const std::string& heading, const std::regex& pattern) {
    std::set<Row> rows;
    std::size_t at = text.find(heading);
    if (at == std::string::npos) return rows;
    at += heading.size() + 1;
    for (std::smatch match;;) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        if (!std::regex_match(line, match, pattern)) return rows;
        rows.insert({match[1], match[2]});
        at = end + 1;
    }
}

TEST(SeScaleTables, ReadmeAndManPageHaveEveryTechniqueWithItsDifficulty) {
    const std::string readme = test::whole_file(std::string(KELNO_SOURCE_DIR) + "/README.md");
    const std::regex markdown_row(R"(\| (.+) \| ([0-9]+\.[0-9]) \|)");
    EXPECT_EQ(table_rows(readme, "| technique | difficulty |\n|---|---|", markdown_row), ladder_rows(false));
    EXPECT_EQ(table_rows(readme, "| beyond the scale | difficulty |\n|---|---|", markdown_row), ladder_rows(true));
    const std::string page = test::whole_file(std::string(KELNO_PACKAGING_DIR) + "/kelno-batch.1");
    const std::regex page_row(R"((.+?) +([0-9]+\.[0-9]))");
    EXPECT_EQ(table_rows(page, "technique                     difficulty", page_row), ladder_rows(false));
    EXPECT_EQ(table_rows(page, "beyond the scale              difficulty", page_row), ladder_rows(true));
}

}  // namespace
}  // namespace kelno
