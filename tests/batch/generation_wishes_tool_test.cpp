// generate and create --stars and --needs: puzzles drawn as a plain
// generate draws them, or searched for a pattern as a plain create does,
// until one has the stars and needs the techniques asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scenario.h"
#include "test_data.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

// A puzzle's first draw is the plain generate's own: where that one has
// the stars, the wish keeps it, attempts and all.
TEST(GenerationWishes, TheFirstDrawIsThePlainGenerates) {
    Scenario scenario;
    const std::vector<std::string> plain = lines_of(run_batch("generate --difficulty hard --count 6 --seed 11").out);
    const std::vector<std::string> three = lines_of(run_batch("generate --stars 3 --count 6 --seed 11 --threads 3").out);
    ASSERT_EQ(plain.size(), 6u);
    ASSERT_EQ(three.size(), 6u);
    int same = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const std::vector<std::string> drawn = fields_of(plain[i]), kept = fields_of(three[i]);
        ASSERT_GE(kept.size(), 5u);
        EXPECT_EQ(kept[4], "3") << three[i];
        if (drawn[4] == "3") {
            EXPECT_EQ(three[i], plain[i]);
            ++same;
        } else {
            EXPECT_GT(std::stol(kept[1]), std::stol(drawn[1])) << "attempts count every draw";
        }
    }
    EXPECT_GT(same, 0);
}

// The letters of the legend at `stars`, the techniques of its level.
std::string level_letters(int stars) {
    const std::string all = "bgpwxtrsquv";
    return all.substr(0, stars <= 1 ? 0 : 3 * stars - 4);
}

// A puzzle needs a technique when the explained solve at its level with
// that one switched off, all the others on, is stuck; with all of them on
// it is solved.
void expect_needs(const std::string& puzzle, int stars, const std::string& needs) {
    const std::string level = level_letters(stars);
    EXPECT_NE(run_batch("explain --json", puzzle + "\n").out.find("\"result\":\"solved\""), std::string::npos);
    for (const char letter : needs) {
        std::string others = level;
        others.erase(others.find(letter), 1);
        const ToolRun without = run_batch("explain --json --techniques " + others, puzzle + "\n");
        EXPECT_NE(without.out.find("\"result\":\"stuck\""), std::string::npos)
            << puzzle << " solves without " << letter;
    }
}

TEST(GenerationWishes, StarsAndNeedsAreKeptWhateverTheThreads) {
    Scenario scenario;
    const struct {
        int stars;
        const char* needs;
    } wishes[] = {{3, "x"}, {3, "px"}, {4, "t"}, {2, "bg"}};
    for (const auto& w : wishes) {
        const std::string generate =
            "generate --stars " + std::to_string(w.stars) + " --needs " + w.needs + " --count 4 --seed 7";
        const ToolRun one = run_batch(generate + " --threads 1");
        ASSERT_EQ(one.status, 0) << one.err;
        EXPECT_EQ(run_batch(generate + " --threads 3").out, one.out);
        const std::vector<std::string> lines = lines_of(one.out);
        ASSERT_EQ(lines.size(), 4u);
        for (const std::string& line : lines) {
            const std::vector<std::string> fields = fields_of(line);
            ASSERT_GE(fields.size(), 5u);
            EXPECT_EQ(fields[4], std::to_string(w.stars));
            expect_needs(fields[0], w.stars, w.needs);
        }
    }
}

// create searches each pattern again until a puzzle has the wish, as often
// as the restarts allow: every puzzle kept has the pattern's cells, the
// stars and the techniques asked for; where the plain create's first
// search fits, the wish keeps that puzzle.
TEST(GenerationWishes, CreateSearchesAgainUntilThePuzzleFits) {
    Scenario scenario;
    std::string patterns;
    for (const std::string& line : read_puzzles("sudoku_exchange_diabolical.txt", 8, 40)) patterns += line + "\n";
    const std::vector<std::string> plain = lines_of(run_batch("create --seed 3 --restarts 0", patterns).out);
    const struct {
        int stars;
        const char* needs;
    } wishes[] = {{3, ""}, {2, "b"}, {3, "w"}};
    for (const auto& w : wishes) {
        std::string create = "create --seed 3 --stars " + std::to_string(w.stars);
        if (*w.needs != '\0') create += std::string(" --needs ") + w.needs;
        const ToolRun run = run_batch(create + " --threads 1", patterns);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run_batch(create + " --threads 3", patterns).out, run.out);
        const std::vector<std::string> lines = lines_of(run.out);
        ASSERT_EQ(lines.size(), plain.size());
        int found = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::vector<std::string> fields = fields_of(lines[i]);
            if (fields.at(1) == "not_found") continue;
            ++found;
            ASSERT_GE(fields.size(), 3u);
            EXPECT_EQ(fields[2], std::to_string(w.stars)) << lines[i];
            for (std::size_t c = 0; c < 81; ++c) EXPECT_EQ(fields[0][c] != '0', patterns[82 * i + c] != '0');
            expect_needs(fields[0], w.stars, w.needs);
            const std::vector<std::string> first = fields_of(plain[i]);
            if (*w.needs == '\0' && first.size() > 2 && first[2] == fields[2]) {
                EXPECT_EQ(lines[i], plain[i]);
            }
        }
        EXPECT_GT(found, 4) << create;
    }
}

TEST(GenerationWishes, WishesThatCannotBeMetAreBadArguments) {
    Scenario scenario;
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"generate --count 1", "--difficulty is required unless --stars or --se is given"},
        {"generate --stars 2 --needs bx", "--needs \"x\" is beyond 2 stars"},
        {"generate --stars 6", "--stars"},
        {"generate --stars 3 --needs k", "\"k\" is no technique letter"},
        {"create --stars 3 --needs t", "--needs \"t\" is beyond 3 stars"},
        {"create --stars 0", "--stars"},
        {"generate --stars 1 --needs b", "--needs \"b\" is beyond 1 star"},
    };
    for (const auto& c : cases) {
        const ToolRun run = run_batch(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace kelno::test
