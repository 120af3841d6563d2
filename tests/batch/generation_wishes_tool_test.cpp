// generate --stars and --needs: puzzles drawn as a plain generate draws
// them until one has the stars and uses the techniques asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

// A puzzle's first draw is the plain generate's own: where that one has
// the stars, the wish keeps it, attempts and all.
TEST(GenerationWishes, TheFirstDrawIsThePlainGenerates) {
    Scenario scenario;
    // Both runs share the seed and the count, so line i of one can be held against line i of the
    // other, although the second uses three threads.
    const std::vector<std::string> plain = lines_of(run_batch("generate --difficulty hard --count 6 --seed 11").out);
    const std::vector<std::string> three = lines_of(run_batch("generate --stars 3 --count 6 --seed 11 --threads 3").out);
    ASSERT_EQ(plain.size(), 6u);
    ASSERT_EQ(three.size(), 6u);
    // Counts the first draws that already had three stars. The check after the loop needs at least
    // one, or the equality branch could go unused and the test would still pass.
    int same = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const std::vector<std::string> drawn = fields_of(plain[i]), kept = fields_of(three[i]);
        ASSERT_GE(kept.size(), 4u);
        EXPECT_EQ(kept[3], "3") << three[i];
        if (drawn[3] == "3") {
            EXPECT_EQ(three[i], plain[i]);
            ++same;
        } else {
            // A refused first draw stays in the count in field 1, so the kept puzzle must show a
            // strictly larger number.
            EXPECT_GT(std::stol(kept[1]), std::stol(drawn[1])) << "attempts count every draw";
        }
    }
    EXPECT_GT(same, 0);
}

TEST(GenerationWishes, StarsAndNeedsAreKeptWhateverTheThreads) {
    Scenario scenario;
    const ToolRun one = run_batch("generate --stars 4 --needs st --count 3 --seed 7 --threads 1");
    const ToolRun many = run_batch("generate --stars 4 --needs st --count 3 --seed 7 --threads 3");
    ASSERT_EQ(one.status, 0) << one.err;
    EXPECT_EQ(one.out, many.out);
    for (const std::string& line : lines_of(one.out)) {
        const std::vector<std::string> fields = fields_of(line);
        ASSERT_GE(fields.size(), 4u);
        EXPECT_EQ(fields[3], "4");
        const ToolRun explained = run_batch("explain", fields[0] + "\n");
        // The line feed before and the blank after tie the name to the start of a line of the
        // explanation. Both techniques must be there, not just one.
        EXPECT_NE(explained.out.find("\nSwordfish "), std::string::npos) << fields[0];
        EXPECT_NE(explained.out.find("\nNaked Triple "), std::string::npos) << fields[0];
    }
}

TEST(GenerationWishes, WishesThatCannotBeMetAreBadArguments) {
    Scenario scenario;
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"generate --count 1", "--difficulty is required unless --stars is given"},
        {"generate --stars 2 --needs bx", "--needs \"x\" is beyond 2 stars"},
        {"generate --stars 6", "--stars"},
        {"generate --stars 3 --needs k", "\"k\" is no technique letter"},
    };
    // Messages are matched as a part of the error text: for six stars just the option's name is
    // looked for, while for "bx" the complaint is about x alone, b being within two stars.
    for (const auto& c : cases) {
        const ToolRun run = run_batch(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace kelno::test
