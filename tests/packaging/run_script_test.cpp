// scripts/run.sh is the README's first step on a fresh machine, and the
// commands after it (kelno-batch, scripts/screenshots.sh) run what it
// built: it builds every program that the package installs.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "command_run.h"

namespace kelno {
namespace {

const std::string source = KELNO_SOURCE_DIR;

// The words of `text` after `start` up to the end of its line, or up to
// `stop` when that comes first.
std::vector<std::string> words_after(const std::string& text, const std::string& start, const std::string& stop) {
    const std::size_t at = text.find(start);
    if (at == std::string::npos) return {};
    const std::size_t from = at + start.size();
    std::string rest = text.substr(from, text.find('\n', from) - from);
    rest = rest.substr(0, rest.find(stop));
    std::istringstream words(rest);
    std::vector<std::string> found;
    for (std::string word; words >> word;) found.push_back(word);
    return found;
}

TEST(RunScript, BuildsEveryInstalledProgram) {
    const std::string cmake = test::whole_file(source + "/CMakeLists.txt");
    const std::vector<std::string> installed = words_after(cmake, "install(TARGETS ", " RUNTIME");
    ASSERT_GE(installed.size(), 2u) << "no install rule of the programs in CMakeLists.txt";
    const std::vector<std::string> built =
        words_after(test::whole_file(source + "/scripts/run.sh"), "ninja -C \"$repo/build\" ", "\n");
    for (const std::string& program : installed)
        EXPECT_NE(std::find(built.begin(), built.end(), program), built.end()) << "run.sh does not build " << program;
}

}  // namespace
}  // namespace kelno
