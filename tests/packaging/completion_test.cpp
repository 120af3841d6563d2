// The bash completion of kelno-batch, run in bash against the built tool:
// it offers what the tool's help lists at the place of the cursor.
#include <gtest/gtest.h>

#include <string>

#include "command_run.h"
#include "scenario.h"

namespace kelno {
namespace {

// The completions offered for the words typed, the last one the word under
// the cursor, separated by bars; the first word is the built tool.
std::string completions(const std::string& typed) {
    const std::string script = ". " + test::quoted(std::string(KELNO_PACKAGING_DIR) + "/kelno-batch.bash") +
                               "; COMP_WORDS=(" + test::quoted(KELNO_BATCH_BINARY) + " " + typed +
                               "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _kelno_batch; IFS='|'; echo \"${COMPREPLY[*]}\"";
    test::write_text_file("completion.sh", script);
    return test::run_command("bash completion.sh").out;
}

struct CompletionCase {
    const char* typed;
    const char* offered;
};

TEST(Completion, OffersWhatTheHelpLists) {
    test::Scenario scenario;
    scenario.write_file("puzzles.txt", "");
    scenario.write_file("two words.txt", "");
    const CompletionCase cases[] = {
        {"''", "rate|solve|generate|create|explain|hint|variants|redundant|book|convert|-h|--help|--version\n"},
        {"r", "rate|redundant\n"},
        {"--v", "--version\n"},
        {"rate --c", "--csv|--crlf\n"},
        {"solve --c", "--csv|--crlf|--count\n"},
        {"rate --csv --no", "--no-header|--no-uniqueness\n"},
        {"rate --scale ''", "stars|se\n"},
        {"hint --level ''", "1|2|3\n"},
        {"generate --difficulty ''", "easy|moderate|hard|lucky\n"},
        {"generate --difficulty h", "hard\n"},
        {"convert --to ''", "line|grid|pm|pm729\n"},
        {"solve --input-format p", "pm|pm729\n"},
        {"redundant --symmetry ''", "0|1|2|3|4|5|6|7|8|9\n"},
        {"generate --seed ''", "\n"},
        {"rate --threads 2 puz", "puzzles.txt\n"},
        {"create --quiet puz", "puzzles.txt\n"},
        {"variants two", "two words.txt\n"},
    };
    for (const CompletionCase& c : cases) EXPECT_EQ(completions(c.typed), c.offered) << c.typed;
}

}  // namespace
}  // namespace kelno
