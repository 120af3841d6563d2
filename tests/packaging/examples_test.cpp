// The README and man kelno-batch show what the tool does as it stands:
// each example of a command with its output ("$ command" and the lines
// under it) is run with the built kelno-batch and gives exactly those
// lines. A command shown without output (one that needs other hosts, or
// writes a file) is not run. The README's table of technique letters is
// the program's.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"
#include "legend_rows.h"
#include "scenario.h"

namespace kelno {
namespace {

const std::string readme = std::string(KELNO_SOURCE_DIR) + "/README.md";
const std::string batch_page = std::string(KELNO_PACKAGING_DIR) + "/kelno-batch.1";

struct Example {
    std::string command;
    std::vector<std::string> output;
};

std::size_t indent_of(const std::string& line) { return std::min(line.find_first_not_of(' '), line.size()); }

// A line "$ command" (continued on the next line after a backslash) and
// the lines after it at the same indent, up to the next command or a line
// that is less indented or blank.
std::vector<Example> examples_of(const std::string& text) {
    std::vector<Example> examples;
    std::size_t indent = std::string::npos;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t at = indent_of(line);
        if (line.compare(at, 2, "$ ") == 0) {
            std::string command = line.substr(at + 2);
            for (std::string next; command.ends_with('\\') && std::getline(lines, next);)
                command += "\n" + next;
            examples.push_back({command, {}});
            indent = at;
        } else if (indent != std::string::npos && at == indent && at < line.size()) {
            examples.back().output.push_back(line.substr(indent));
        } else {
            indent = std::string::npos;
        }
    }
    return examples;
}

// A run's time ("ratings in 0.87 s") is the one figure that changes from
// run to run.
std::string without_time(const std::string& line) {
    static const std::regex seconds(R"(\b[0-9]+\.[0-9]+ s$)");
    return std::regex_replace(line, seconds, "T s");
}

std::vector<std::string> lines_without_time(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(without_time(line));
    return lines;
}

// "cat NAME" of a file that no example before it made shows what the
// examples read: the file is written with the lines shown.
void write_shown_file(const Example& example) {
    if (!example.command.starts_with("cat ")) return;
    const std::string name = example.command.substr(4);
    if (std::filesystem::exists(name)) return;
    std::string bytes;
    for (const std::string& line : example.output) bytes += line + "\n";
    test::write_text_file(name, bytes);
}

// Runs the examples in order in a fresh directory, the built kelno-batch
// first on the PATH; returns how many were run.
int expect_outputs_as_shown(const std::vector<Example>& examples, const std::string& where) {
    test::Scenario scenario;
    const std::string path = "PATH=" + test::quoted(std::filesystem::path(KELNO_BATCH_BINARY).parent_path().string()) +
                             ":\"$PATH\"; export PATH; ";
    int run_count = 0;
    for (const Example& example : examples) {
        if (example.output.empty()) continue;
        write_shown_file(example);
        const test::CommandRun run = test::run_command(path + "{ " + example.command + "\n} 2>&1");
        std::vector<std::string> shown;
        for (const std::string& line : example.output) shown.push_back(without_time(line));
        EXPECT_EQ(lines_without_time(run.out), shown) << where << ": $ " << example.command;
        ++run_count;
    }
    return run_count;
}

TEST(Examples, EveryReadmeExampleIsTheOutputOfItsCommand) {
    EXPECT_GE(expect_outputs_as_shown(examples_of(test::whole_file(readme)), "README.md"), 10);
}

TEST(Examples, EveryManPageExampleIsTheOutputOfItsCommand) {
    test::Scenario scenario;
    const std::string text =
        test::run_command("groff -man -Tascii -rLL=2000n -P-cbou " + test::quoted(batch_page)).out;
    const std::size_t start = text.find("\nEXAMPLES\n");
    ASSERT_NE(start, std::string::npos);
    const std::size_t end = text.find("\nSEE ALSO\n", start);
    EXPECT_GE(expect_outputs_as_shown(examples_of(text.substr(start, end - start)), "kelno-batch.1"), 5);
}

TEST(Examples, ReadmeHasTheTechniqueTable) {
    EXPECT_EQ(test::missing_legend_rows(test::whole_file(readme)), std::vector<std::string>{});
}

}  // namespace
}  // namespace kelno
