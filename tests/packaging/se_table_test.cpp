// The README and man kelno-batch tabulate the SE scale's techniques as the
// ladder rates them: every technique with its difficulty, and no other row;
// and in a table of their own the techniques beyond the scale. The README's
// table and the page's list give the names that --needs takes with --se.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "batch/se_scale.h"
#include "command_run.h"
#include "ladder/techniques.h"

namespace kelno {
namespace {

// A technique's name, its difficulty and, for the scale's own, the name
// --needs takes.
using Row = std::vector<std::string>;

std::set<Row> ladder_rows(bool beyond_se, bool with_needs_name = false) {
    std::set<Row> rows;
    for (std::size_t i = 0; i < ladder::technique_table.size(); ++i) {
        const auto technique = static_cast<ladder::Technique>(i);
        if (ladder::beyond_se(technique) != beyond_se) continue;
        const ladder::TechniqueInfo& t = ladder::technique_table[i];
        Row row{std::string(t.name), std::to_string(t.difficulty / 10) + "." + std::to_string(t.difficulty % 10)};
        if (with_needs_name) row.push_back(batch::technique_key(technique));
        rows.insert(row);
    }
    return rows;
}

// The rows of the table that `heading` starts, each `pattern` giving its
// columns, up to the first line that is no row.
std::set<Row> table_rows(const std::string& text, const std::string& heading, const std::regex& pattern) {
    std::set<Row> rows;
    std::size_t at = text.find(heading);
    if (at == std::string::npos) return rows;
    at += heading.size() + 1;
    for (std::smatch match;;) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        if (!std::regex_match(line, match, pattern)) return rows;
        rows.insert(Row(match.begin() + 1, match.end()));
        at = end + 1;
    }
}

TEST(SeScaleTables, ReadmeAndManPageHaveEveryTechniqueWithItsDifficulty) {
    const std::string readme = test::whole_file(std::string(KELNO_SOURCE_DIR) + "/README.md");
    const std::regex markdown_row(R"(\| (.+) \| ([0-9]+\.[0-9]) \|)");
    const std::regex needs_row(R"(\| (.+) \| ([0-9]+\.[0-9]) \| `([a-z0-9_]+)` \|)");
    EXPECT_EQ(table_rows(readme, "| technique | difficulty | `--needs` name |\n|---|---|---|", needs_row),
              ladder_rows(false, true));
    EXPECT_EQ(table_rows(readme, "| beyond the scale | difficulty |\n|---|---|", markdown_row), ladder_rows(true));
    const std::string page = test::whole_file(std::string(KELNO_PACKAGING_DIR) + "/kelno-batch.1");
    const std::regex page_row(R"((.+?) +([0-9]+\.[0-9]))");
    EXPECT_EQ(table_rows(page, "technique                     difficulty", page_row), ladder_rows(false));
    EXPECT_EQ(table_rows(page, "beyond the scale              difficulty", page_row), ladder_rows(true));
}

// The page lists the names --needs takes with --se, every one and no
// other, comma-separated over the lines of its block.
TEST(SeScaleTables, ManPageListsEveryNameThatNeedsTakes) {
    const std::string page = test::whole_file(std::string(KELNO_PACKAGING_DIR) + "/kelno-batch.1");
    const std::size_t intro = page.find("for both hidden singles):");
    ASSERT_NE(intro, std::string::npos);
    const std::size_t start = page.find(".EX\n", intro) + 4;
    const std::string block = page.substr(start, page.find(".EE", start) - start);
    std::set<std::string> listed;
    const std::regex name(R"([a-z0-9_]+)");
    for (auto it = std::sregex_iterator(block.begin(), block.end(), name); it != std::sregex_iterator(); ++it)
        listed.insert(it->str());
    std::set<std::string> expected;
    for (const Row& row : ladder_rows(false, true)) expected.insert(row[2]);
    EXPECT_EQ(listed, expected);
}

}  // namespace
}  // namespace kelno
