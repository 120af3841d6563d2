// generate --se and create --se with --needs: the ladder's techniques by
// the names of the hardest column, a puzzle kept only when its SE path
// takes a step of each; the legend's letters stay for the stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "batch/se_scale.h"
#include "ladder/se_path.h"
#include "scenario.h"
#include "test_data.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

// The names of the techniques the puzzle's SE path takes a step of.
std::vector<std::string> path_techniques(const std::string& puzzle) {
    // One name for each step in path order, so a technique used twice appears twice. The grid is
    // dereferenced without a check, so the puzzle must be one that from_puzzle accepts.
    std::vector<std::string> names;
    for (const ladder::Step& step : ladder::rate_se(*ladder::CandidateGrid::from_puzzle(puzzle)).steps)
        names.push_back(batch::technique_key(step.technique));
    return names;
}

bool takes(const std::vector<std::string>& path, const std::string& name) {
    return std::find(path.begin(), path.end(), name) != path.end();
}

// Splits at commas and keeps empty names. When no comma is left, find gives npos and min turns it
// into the list's end, so "x_wing,hidden_pair" gives "x_wing" (0 to 6), then "hidden_pair" (7 to
// 18), and start becomes 19, past the size of 18, which ends the loop. An empty list gives one
// empty name.
std::vector<std::string> names_of(const std::string& list) {
    std::vector<std::string> names;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        names.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return names;
}

// Each puzzle is drawn as the plain --se run draws it, on from its first
// draw until one's path takes every technique named: where the plain
// run's puzzle takes them it is kept, attempts and all, else a later draw
// with more attempts. The ER stays in the band, whatever the threads.
TEST(SeNeeds, GenerateKeepsPuzzlesWhosePathTakesEveryTechniqueNamed) {
    Scenario scene;
    const struct {
        const char* band;
        const char* needs;
    } cases[] = {
        {"7.0-8.5", "nishio_forcing_chain"},
        {"4.0-6.0", "xy_wing"},
        {"3.0-5.0", "x_wing,hidden_pair"},
        {"7.0-8.5", "forcing_chain,hidden_single"},
    };
    for (const auto& c : cases) {
        // Both runs share band, count and seed, since the checks below compare them line by line:
        // puzzle i of one must start from the same draw as puzzle i of the other, even where an
        // earlier puzzle needed extra draws.
        const std::string plain_run = std::string("generate --se ") + c.band + " --count 6 --seed 5";
        const std::string run = plain_run + " --needs " + c.needs;
        const ToolRun kept = run_batch(run + " --threads 3");
        ASSERT_EQ(kept.status, 0) << kept.err;
        // The whole output is compared, so the order of the lines and the attempts must not depend
        // on the thread count either.
        EXPECT_EQ(run_batch(run + " --threads 1").out, kept.out) << run;
        const std::vector<std::string> lines = lines_of(kept.out);
        const std::vector<std::string> plain = lines_of(run_batch(plain_run).out);
        // Fatal checks, because the loop indexes both lists with the same i.
        ASSERT_EQ(lines.size(), 6u) << run;
        ASSERT_EQ(plain.size(), 6u);
        // The low end must be three characters and a dash: "7.0-8.5" is cut into "7.0" and, from
        // position 4, "8.5".
        const double low = std::stod(std::string(c.band).substr(0, 3)), high = std::stod(std::string(c.band).substr(4));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::vector<std::string> fields = fields_of(lines[i]), drawn = fields_of(plain[i]);
            ASSERT_EQ(fields.size(), 8u) << lines[i];
            EXPECT_GE(std::stod(fields[4]), low) << lines[i];
            EXPECT_LE(std::stod(fields[4]), high) << lines[i];
            // The paths are worked out here by the ladder itself from the printed puzzle, so the
            // check does not lean on what the tool says about its own filter.
            const std::vector<std::string> path = path_techniques(fields[0]), drawn_path = path_techniques(drawn[0]);
            // Stays true only if the plain run's puzzle takes every name. For "x_wing,hidden_pair"
            // a path with the x_wing alone makes it false, and a later draw is then expected.
            bool plain_fits = true;
            for (const std::string& name : names_of(c.needs)) {
                EXPECT_TRUE(takes(path, name)) << fields[0] << " takes no " << name;
                plain_fits = plain_fits && takes(drawn_path, name);
            }
            if (plain_fits) {
                EXPECT_EQ(lines[i], plain[i]) << run;
            } else {
                // Strictly more, as the plain run's puzzle was itself drawn and turned down before
                // the one kept here.
                EXPECT_GT(std::stol(fields[1]), std::stol(drawn[1])) << run << ": attempts count every draw";
            }
        }
    }
}

// create --se --needs searches a pattern again until its puzzle's path
// takes the technique; with --stars the puzzle has those stars too.
TEST(SeNeeds, CreateKeepsAPatternsPuzzleWhosePathTakesTheTechnique) {
    Scenario scene;
    std::string patterns;
    // Each pattern takes 82 characters, 81 cells and the newline, which the cell check below
    // counts on: cell 5 of the second pattern is at 82 + 5 = 87.
    for (const std::string& line : read_puzzles("sudoku_exchange_by_se.txt", 3, 9000)) patterns += line + "\n";
    const struct {
        const char* wish;
        const char* name;
        const char* stars;
    } cases[] = {
        {"--se 2.0-4.5 --needs x_wing", "x_wing", nullptr},
        {"--se 2.0-4.5 --needs pointing --stars 3", "pointing", "3"},
    };
    for (const auto& c : cases) {
        const ToolRun run = run_batch(std::string("create --seed 4 ") + c.wish, patterns);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = lines_of(run.out);
        ASSERT_EQ(lines.size(), 3u);
        int found = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::vector<std::string> fields = fields_of(lines[i]);
            // A search may end without a puzzle, and such a line has nothing more to check. The
            // count of found puzzles keeps the test from passing when every line is skipped.
            if (fields.at(1) == "not_found") continue;
            ++found;
            // Only which cells hold a clue is compared, not the digits: the puzzle must be filled
            // exactly where the pattern is, and '0' is an empty cell in both.
            for (std::size_t cell = 0; cell < 81; ++cell)
                EXPECT_EQ(fields[0][cell] != '0', patterns[82 * i + cell] != '0') << lines[i];
            EXPECT_TRUE(takes(path_techniques(fields[0]), c.name)) << lines[i];
            // The ER comes from a separate rate run on the puzzle found, where it is the third
            // field, after the puzzle and its state.
            const std::vector<std::string> rated =
                fields_of(lines_of(run_batch("rate --scale se", fields[0] + "\n").out).at(0));
            EXPECT_GE(std::stod(rated.at(2)), 2.0) << lines[i];
            EXPECT_LE(std::stod(rated.at(2)), 4.5) << lines[i];
            // Null marks a case that asks for no stars, so the field is left unchecked there.
            if (c.stars != nullptr) {
                EXPECT_EQ(fields.at(2), c.stars) << lines[i];
            }
        }
        EXPECT_GT(found, 0) << c.wish;
    }
}

TEST(SeNeeds, RefusesWhatNoPathOfTheBandTakes) {
    Scenario scene;
    // The last cases turn on which option is given. Without --se, a list that names a technique of
    // the scale is told to use --se, while "px_wing" names none and is read as letters, failing at
    // the "_". Names must match in case, and a trailing comma leaves an empty name that is refused
    // like an unknown one.
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"generate --se 7.0-8.5 --needs skyscraper", "--needs \"skyscraper\" is beyond the SE scale"},
        {"generate --se 7.0-8.5 --needs xy_wing,grouped_aic", "--needs \"grouped_aic\" is beyond the SE scale"},
        {"generate --se 5.0-6.0 --needs nishio_forcing_chain",
         "--needs \"nishio_forcing_chain\" rates 7.5 or more, above the band's 6.0"},
        {"generate --se 7.0-8.5 --needs px", "--needs \"px\" is no technique of the SE scale"},
        {"generate --se 7.0-8.5 --needs xy_wing,", "--needs \"\" is no technique of the SE scale"},
        {"generate --se 7.0-8.5 --needs Forcing_Chain", "--needs \"Forcing_Chain\" is no technique of the SE scale"},
        {"create --se 3.0-4.0 --needs x", "--needs \"x\" is no technique of the SE scale"},
        {"create --se 3.0-4.0 --needs jellyfish", "--needs \"jellyfish\" rates 5.2 or more, above the band's 4.0"},
        {"generate --stars 3 --needs xy_wing", "--needs \"xy_wing\" names techniques of the SE scale, which need --se"},
        {"create --stars 3 --needs x_wing", "--needs \"x_wing\" names techniques of the SE scale, which need --se"},
        {"generate --stars 3 --needs px_wing", "--needs: \"_\" is no technique letter"},
        {"generate --se 7.0-8.5 --stars 3 --needs forcing_chain", "it takes no --difficulty or --stars"},
    };
    for (const auto& c : cases) {
        const ToolRun run = run_batch(c.arguments, "");
        // A refusal is status 2 with nothing on standard output. The message is looked for within
        // the error text, so whatever stands around it does not matter.
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    }
}

// The help lists every name that --needs takes with --se.
TEST(SeNeeds, HelpListsTheNames) {
    Scenario scene;
    const std::string help = run_batch("generate --help").out;
    // The spaces around the name make it a whole word of the listing, so a name that is only part
    // of a longer one does not count.
    for (const char* name : {"full_house", "hidden_single", "unique_loop_type_3", "bug_type_4", "forcing_x_chain",
                             "dynamic_forcing_chain_plus_dynamic_forcing_chains"})
        EXPECT_NE(help.find("  " + std::string(name) + " "), std::string::npos) << name;
    // A technique beyond the scale is refused with --se, so the list must not offer it.
    EXPECT_EQ(help.find("  skyscraper "), std::string::npos);
}

}  // namespace
}  // namespace kelno::test
