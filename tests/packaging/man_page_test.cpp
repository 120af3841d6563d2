// The manual pages render without a warning and describe every subcommand
// and option that the programs' own help lists, so that an option added to
// a program without its page fails here.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"
#include "legend_rows.h"
#include "scenario.h"

namespace kelno {
namespace {

using test::quoted;
using test::run_command;

const std::string kelno_page = std::string(KELNO_PACKAGING_DIR) + "/kelno.6";
const std::string batch_page = std::string(KELNO_PACKAGING_DIR) + "/kelno-batch.1";

// The page as plain text on lines long enough that nothing is hyphenated.
std::string rendered(const std::string& page) {
    return run_command("groff -man -Tascii -rLL=2000n -P-cbou " + quoted(page)).out;
}

// The entries of a section of CLI11's help ("Subcommands:", "Options:"):
// the first word of each entry, its names split at the commas.
std::vector<std::string> help_entries(const std::string& help, const std::string& section) {
    std::vector<std::string> entries;
    std::istringstream lines(help);
    bool inside = false;
    for (std::string line; std::getline(lines, line);) {
        if (line == section) {
            inside = true;
        } else if (!line.empty() && line[0] != ' ') {
            inside = false;
        } else if (inside && line.size() > 2 && line.compare(0, 2, "  ") == 0 && line[2] != ' ') {
            std::istringstream names(line.substr(2, line.find(' ', 2) - 2));
            for (std::string name; std::getline(names, name, ',');) entries.push_back(name);
        }
    }
    return entries;
}

// Whether `text` has `option` as a word of its own: "--count" is not found
// in "--counts", nor "-h" in "--help".
bool names_option(const std::string& text, const std::string& option) {
    const auto part_of_name = [](char c) { return c == '-' || std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = text.find(option); at != std::string::npos; at = text.find(option, at + 1)) {
        const std::size_t end = at + option.size();
        if ((at == 0 || !part_of_name(text[at - 1])) && (end == text.size() || !part_of_name(text[end]))) return true;
    }
    return false;
}

// The lines of a section of the rendered page, from its heading to the next.
std::string section(const std::string& text, const std::string& heading) {
    const std::size_t start = text.find("\n" + heading + "\n");
    if (start == std::string::npos) return "";
    std::size_t end = start + heading.size() + 2;
    while (end < text.size() && (text[end] == ' ' || text[end] == '\n')) end = text.find('\n', end) + 1;
    return text.substr(start + 1, end - start - 1);
}

// The entries of a rendered list whose tags are one key each: the key and
// the text beside it, which the page's long lines hold on one line.
std::map<std::string, std::string> key_entries(const std::string& text) {
    std::map<std::string, std::string> entries;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tag = line.find_first_not_of(' ');
        if (tag == std::string::npos || line.size() < tag + 3 || line[tag + 1] != ' ') continue;
        const std::size_t body = line.find_first_not_of(' ', tag + 1);
        if (body != std::string::npos) entries[line.substr(tag, 1)] = line.substr(body);
    }
    return entries;
}

// The texts in double quotes.
std::vector<std::string> quotations(const std::string& text) {
    std::vector<std::string> quoted;
    for (std::size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
        const std::size_t close = text.find('"', open + 1);
        if (close == std::string::npos) break;
        quoted.push_back(text.substr(open + 1, close - open - 1));
        open = close;
    }
    return quoted;
}

// Every text the program shows is a literal of its sources.
std::string program_sources() {
    std::string sources;
    for (const auto& file : std::filesystem::recursive_directory_iterator(std::string(KELNO_SOURCE_DIR) + "/src"))
        if (file.is_regular_file()) sources += test::whole_file(file.path().string());
    return sources;
}

// The menu's lines as the program draws them, by their keys.
std::map<std::string, std::string> menu_lines() {
    test::Scenario scenario;
    scenario.bench.start_up();
    scenario.bench.draw_menu();
    const std::string start = "press '";
    std::map<std::string, std::string> lines;
    for (int row = 1; row <= 25; ++row) {
        std::string line = scenario.row(row);
        line.erase(0, line.find_first_not_of(' '));
        line.erase(line.find_last_not_of(' ') + 1);
        if (line.starts_with(start) && line.size() > start.size()) lines[line.substr(start.size(), 1)] = line;
    }
    return lines;
}

TEST(ManPages, RenderWithoutWarnings) {
    test::Scenario scenario;
    for (const std::string& page : {kelno_page, batch_page}) {
        const test::CommandRun groff = run_command("groff -ww -z -man " + quoted(page));
        EXPECT_EQ(groff.status, 0) << page;
        EXPECT_EQ(groff.err, "") << page;
        const test::CommandRun man = run_command("LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l " + quoted(page));
        EXPECT_EQ(man.status, 0) << page;
        EXPECT_EQ(man.err, "") << page;
        EXPECT_GT(man.out.size(), 2000u) << page;
    }
}

TEST(ManPages, KelnoBatchPageHasEverySubcommandAndOption) {
    test::Scenario scenario;
    const std::string source = test::whole_file(batch_page);
    const std::string text = rendered(batch_page);
    const std::string tool = quoted(KELNO_BATCH_BINARY);
    const std::string help = run_command(tool + " --help").out;
    const std::vector<std::string> subcommands = help_entries(help, "Subcommands:");
    ASSERT_GE(subcommands.size(), 6u) << help;
    std::set<std::string> options;
    for (const std::string& option : help_entries(help, "Options:")) options.insert(option);
    for (const std::string& subcommand : subcommands) {
        EXPECT_NE(source.find("\n.SS " + subcommand + "\n"), std::string::npos)
            << "no section for the subcommand " << subcommand;
        for (const std::string& option : help_entries(run_command(tool + " " + subcommand + " --help").out, "Options:"))
            options.insert(option);
    }
    ASSERT_GE(options.size(), 10u);
    for (const std::string& option : options) EXPECT_TRUE(names_option(text, option)) << option << " is not in the page";
}

TEST(ManPages, KelnoPageHasEveryOptionAndVariable) {
    test::Scenario scenario;
    const std::string text = rendered(kelno_page);
    const std::string help = run_command(quoted(KELNO_BINARY) + " --help").out;
    // The words of the help that are options or variables, without the
    // brackets and bars of the usage line or a variable's value.
    std::set<std::string> names;
    std::istringstream words(help);
    for (std::string word; words >> word;) {
        word = word.substr(0, word.find_first_of("]="));
        word.erase(0, word.find_first_not_of("[|"));
        if (word.starts_with('-') || word.starts_with("KELNO_")) names.insert(word);
    }
    ASSERT_GE(names.size(), 5u) << help;
    for (const std::string& option : names) EXPECT_TRUE(names_option(text, option)) << option << " is not in the page";
    EXPECT_NE(text.find("recovery.txt"), std::string::npos);
}

// Key by key, the page says what the menu offers: each menu key has its
// entry, which starts with the menu's own line for it.
TEST(ManPages, KelnoPageGivesEveryMenuKeyWithItsMenuLine) {
    const std::map<std::string, std::string> menu = menu_lines();
    ASSERT_EQ(menu.size(), 11u);
    test::Scenario scenario;
    const std::map<std::string, std::string> entries = key_entries(section(rendered(kelno_page), "KEYS"));
    for (const auto& [key, line] : menu) {
        const auto entry = entries.find(key);
        ASSERT_NE(entry, entries.end()) << "no entry for the menu key " << key;
        EXPECT_TRUE(entry->second.starts_with("\"" + line + "\"")) << key << ": " << entry->second;
    }
}

// What the page quotes of the screens, the program shows: a text of more
// than one word in double quotes is one of its own.
TEST(ManPages, KelnoPageQuotesTheProgramsOwnTexts) {
    test::Scenario scenario;
    const std::string text = rendered(kelno_page);
    const std::string sources = program_sources();
    int checked = 0;
    for (const char* heading : {"KEYS", "LEGEND", "SYMMETRIES"}) {
        const std::string part = section(text, heading);
        ASSERT_FALSE(part.empty()) << "no section " << heading;
        for (const std::string& quoted : quotations(part)) {
            if (quoted.find(' ') == std::string::npos) continue;
            ++checked;
            EXPECT_NE(sources.find(quoted), std::string::npos) << heading << ": \"" << quoted << "\" is no text of the program";
        }
    }
    EXPECT_GE(checked, 30);
}

// Both pages tabulate the technique letters: every row of the program's
// technique table, letter, technique and stars.
TEST(ManPages, BothPagesHaveTheTechniqueTable) {
    test::Scenario scenario;
    for (const std::string& page : {kelno_page, batch_page})
        EXPECT_EQ(test::missing_legend_rows(rendered(page)), std::vector<std::string>{}) << page;
}

}  // namespace
}  // namespace kelno
