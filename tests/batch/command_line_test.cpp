// The command line as a user meets it: messages that name the tool, numbers
// taken as written, and help that names what the numbers mean.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "legend_rows.h"
#include "platform/platform_error.h"
#include "scenario.h"
#include "screens/symmetry_screen.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

// Every message of a bad run names the tool, the first says what is wrong
// and the last where the help is; nothing is written.
void expect_refused(const std::string& arguments, const std::string& message, const std::string& help) {
    const ToolRun run = run_batch(arguments);
    // Status 2 marks a command line that was refused outright; the convert tests expect 1 when the
    // arguments were good but a record in the file was not.
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    // The whole text is compared, so an extra or missing line fails too. For "rate --threads 0"
    // the first line ends in "from 1 to 1024" and the second in see "kelno-batch rate --help",
    // both with the tool's name in front.
    EXPECT_EQ(run.err, "kelno-batch: " + message + "\nkelno-batch: see \"" + help + "\"\n") << arguments;
}

TEST(CommandLine, EveryBadArgumentIsNamedWithTheToolAndTheHelpToRead) {
    Scenario scenario;
    const struct {
        const char* arguments;
        // Held without the tool's name, which expect_refused puts in front.
        const char* message;
        // The tool's own help as long as no subcommand has been recognised, as for "frobnicate" or
        // a leading "--bogus"; after that, the help of the subcommand, as for "rate --bogus".
        const char* help;
    } cases[] = {
        {"frobnicate a.txt", "unknown subcommand \"frobnicate\"", "kelno-batch --help"},
        {"", "a subcommand is required: rate, solve, generate, create, explain, hint, variants, redundant, book or convert", "kelno-batch --help"},
        {"--bogus", "unknown option \"--bogus\"", "kelno-batch --help"},
        {"rate --bogus", "the following argument was not expected: --bogus", "kelno-batch rate --help"},
        {"rate --csv --json", "--csv excludes --json", "kelno-batch rate --help"},
        {"rate --threads 0", "--threads: \"0\" is not a whole number from 1 to 1024", "kelno-batch rate --help"},
        {"generate", "--difficulty is required unless --stars or --se is given", "kelno-batch generate --help"},
        {"generate --difficulty medium", "--difficulty: \"medium\" is not easy, moderate, hard or lucky",
         "kelno-batch generate --help"},
        {"generate --difficulty 1", "--difficulty: \"1\" is not easy, moderate, hard or lucky",
         "kelno-batch generate --help"},
        {"generate --difficulty easy --symmetry 10", "--symmetry: \"10\" is not a whole number from 0 to 9",
         "kelno-batch generate --help"},
        {"generate --difficulty easy --count 0x10", "--count: \"0x10\" is not a whole number from 1 to 1099511627776",
         "kelno-batch generate --help"},
        {"create --restarts -1", "--restarts: \"-1\" is not a whole number from 0 to 1048576",
         "kelno-batch create --help"},
        {"redundant", "--symmetry is required", "kelno-batch redundant --help"},
        {"convert --to csv", "--to: \"csv\" is not line, grid, pm or pm729", "kelno-batch convert --help"},
        {"rate --input-format sdk", "--input-format: \"sdk\" is not line, grid, pm, pm729 or csv",
         "kelno-batch rate --help"},
        {"solve --count --format grid", "--count excludes --format", "kelno-batch solve --help"},
        {"convert --csv", "the following argument was not expected: --csv", "kelno-batch convert --help"},
    };
    for (const auto& c : cases) expect_refused(c.arguments, c.message, c.help);
}

// A seed is taken as written or refused: never wrapped, clamped or read in
// another base.
TEST(CommandLine, SeedsOutsideZeroTo2To64AreRefused) {
    Scenario scenario;
    // Each row would pass under a laxer reading: -1 wraps to 18446744073709551615 in 64 unsigned
    // bits, 18446744073709551616 is one past the largest seed, 1.5 could be cut to 1 and 0x10 read
    // as 16.
    const struct {
        // The two columns differ only for the empty seed: unquoted it would vanish from the
        // command line, so it is typed as '' and the shell hands over an empty argument.
        const char* typed;  // as the shell gets it
        const char* seen;   // as the tool gets it
    } seeds[] = {{"-1", "-1"},   {"18446744073709551616", "18446744073709551616"}, {"abc", "abc"}, {"''", ""},
                 {"1.5", "1.5"}, {"+3", "+3"},   {"0x10", "0x10"}, {"99999999999999999999999", "99999999999999999999999"}};
    for (const auto& seed : seeds) {
        const std::string refusal =
            std::string("--seed: \"") + seed.seen + "\" is not a whole number from 0 to 18446744073709551615";
        // The difficulty is given because generate without one is refused for that instead, and
        // the message about the seed would not be the one seen.
        expect_refused(std::string("generate --difficulty easy --seed ") + seed.typed, refusal,
                       "kelno-batch generate --help");
        expect_refused(std::string("create --seed ") + seed.typed, refusal, "kelno-batch create --help");
    }
    const std::string generate = "generate --difficulty easy --count 2 --seed ";
    const ToolRun largest = run_batch(generate + "18446744073709551615");
    // The neighbour of the largest seed shows that no digit is lost: held as a double, both
    // numbers would round to 2 to the 64 and the two runs would give the same puzzles.
    const ToolRun next = run_batch(generate + "18446744073709551614");
    EXPECT_EQ(largest.status, 0) << largest.err;
    EXPECT_EQ(next.status, 0) << next.err;
    // One line a puzzle and no header line, so the line count is the count asked for.
    EXPECT_EQ(lines_of(largest.out).size(), 2u);
    EXPECT_NE(largest.out, next.out);
    // Zero is the lower end of the range and a seed like the others, not a sign that none was
    // given.
    EXPECT_EQ(run_batch(generate + "0").status, 0);
    // Read as octal, 010 would be 8. The comparison relies on equal seeds giving equal output.
    EXPECT_EQ(run_batch(generate + "010").out, run_batch(generate + "10").out) << "decimal, not octal";
    // The count follows the same rule as the seed: ten lines, where octal would give eight.
    EXPECT_EQ(lines_of(run_batch("generate --difficulty easy --seed 1 --count 010").out).size(), 10u);
}

// The symmetry menu's lines as the program shows them.
std::vector<std::string> symmetry_menu_lines() {
    Scenario menu;
    // The answer is queued before the menu is called, so that the menu finds its key waiting.
    menu.keys("0");
    choose_symmetry(menu.bench.console, true);
    std::vector<std::string> lines;
    // Ten rows, one for each value from 0 to 9 that --symmetry takes. If the menu moves on the
    // screen, these bounds must move with it.
    for (int row = 4; row <= 13; ++row) {
        std::string line = menu.row(row);
        // Cuts the blanks that pad the row. On a row of blanks only, the search gives npos, which
        // wraps to 0 when 1 is added, and the line becomes empty.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
    }
    return lines;
}

TEST(CommandLine, HelpNamesTheDifficultiesAndTheSymmetriesAsTheMenusDo) {
    Scenario scenario;
    const std::vector<std::string> menu = symmetry_menu_lines();
    // Makes sure the rows were read from the right place before the help is held against them.
    ASSERT_EQ(menu.front(), "0 for no symmetry");
    for (const char* command : {"generate", "redundant"}) {
        const ToolRun help = run_batch(std::string(command) + " --help");
        ASSERT_EQ(help.status, 0) << command;
        std::vector<std::string> trimmed;
        for (std::string line : lines_of(help.out)) {
            // The help may indent as it likes; only the text has to agree. A blank line gives npos
            // here and is erased whole, which is harmless.
            line.erase(0, line.find_first_not_of(' '));
            trimmed.push_back(line);
        }
        // A menu line must be a whole line of the help, not just a part of one, so reworded or
        // extended text fails.
        for (const std::string& line : menu)
            EXPECT_NE(std::find(trimmed.begin(), trimmed.end(), line), trimmed.end()) << command << ": " << line;
        EXPECT_EQ(help.out.find("->"), std::string::npos) << help.out;
    }
    const std::string generate = run_batch("generate --help").out;
    // Asked of generate alone, since redundant has no --difficulty.
    EXPECT_NE(generate.find("--difficulty easy|moderate|hard|lucky"), std::string::npos) << generate;
}

// The letters that --needs and --techniques take are explained where they
// are taken: the help of each subcommand with such an option has the
// technique table's every row, letter, technique and stars.
TEST(CommandLine, HelpTabulatesTheTechniqueLettersWhereTheyAreTaken) {
    Scenario scenario;
    const std::vector<std::string> subcommands{"rate", "solve", "generate", "create", "explain", "variants", "redundant", "book"};
    int taking = 0;
    for (const std::string& subcommand : subcommands) {
        const std::string help = run_batch(subcommand + " --help").out;
        const std::vector<std::string> missing = missing_legend_rows(help);
        // The placeholder in the help decides whether a subcommand takes letters, not a list kept
        // here. It may stand alone or be the first of several alternatives, hence the two
        // searches.
        if (help.find(" LETTERS ") == std::string::npos && help.find(" LETTERS|") == std::string::npos) {
            // With every row missing, the number missing equals the size of the technique table; a
            // single row present makes it smaller and fails.
            EXPECT_EQ(missing.size(), techniques.size()) << subcommand << " has a table of letters it does not take";
            continue;
        }
        ++taking;
        EXPECT_EQ(missing, std::vector<std::string>{}) << subcommand;
    }
    // If the placeholder and the tables both disappeared from the help, each subcommand would pass
    // through the branch above; this lower bound catches that.
    EXPECT_GE(taking, 2);
}

// The options a help text lists, as their lines start: "-o,--output FILE"
// gives -o and --output.
std::set<std::string> listed_options(const std::string& help) {
    std::set<std::string> options;
    for (std::string line : lines_of(help)) {
        line.erase(0, line.find_first_not_of(' '));
        // Any line that starts with a dash counts as an option, so a description wrapped onto a
        // line starting with one would be listed too.
        if (!line.starts_with('-')) continue;
        const std::string names = line.substr(0, line.find(' '));
        // For "-o,--output", 11 characters long, the comma at 2 gives "-o" and start 3; no further
        // comma is found, so min turns npos into 11, "--output" is added, and start 12 ends the
        // loop.
        for (std::size_t start = 0; start <= names.size();) {
            const std::size_t end = std::min(names.find(',', start), names.size());
            options.insert(names.substr(start, end - start));
            start = end + 1;
        }
    }
    return options;
}

// The tool builds only the options of the subcommand it is given: each
// subcommand's help has all of its own and none of another's, and the
// tool's help names every subcommand.
TEST(CommandLine, EachSubcommandsHelpListsExactlyItsOwnOptions) {
    Scenario scenario;
    // Shared by the subcommands built through the two helpers below. An option added here is
    // expected in the help of each of them.
    const std::set<std::string> common{"-h", "--help", "--threads", "--quiet", "--csv", "--json", "--crlf", "--no-header"};
    const auto with = [&common](std::initializer_list<const char*> own) {
        std::set<std::string> options = common;
        options.insert(own.begin(), own.end());
        return options;
    };
    // Every subcommand that reads puzzles can be told their kind.
    const auto reading = [&with](std::initializer_list<const char*> own) {
        std::set<std::string> options = with(own);
        options.insert("--input-format");
        return options;
    };
    const struct {
        const char* subcommand;
        // The full set, shared options included, because it is compared for equality.
        std::set<std::string> options;
    } cases[] = {
        {"rate", reading({"--stats", "--summary", "--scale", "--no-uniqueness"})},
        {"solve", reading({"--count", "--format"})},
        {"generate", with({"--difficulty", "--symmetry", "--count", "--seed", "--stars", "--needs", "--se"})},
        {"create", reading({"--restarts", "--seed", "--stars", "--needs", "--se"})},
        {"explain", reading({"--techniques", "--ladder", "--no-uniqueness"})},
        {"hint", reading({"--level", "--no-uniqueness"})},
        {"variants", reading({})},
        {"redundant", reading({"--symmetry"})},
        {"book", {"-h", "--help", "-o", "--output", "--per-page", "--paper", "--title", "--solutions", "--rating",
                  "--threads", "--quiet", "--input-format"}},
        {"convert", {"-h", "--help", "--to", "--crlf", "--threads", "--quiet", "--input-format"}},
    };
    const ToolRun tool_help = run_batch("--help");
    ASSERT_EQ(tool_help.status, 0);
    EXPECT_EQ(listed_options(tool_help.out), (std::set<std::string>{"-h", "--help", "--version"}));
    for (const auto& c : cases) {
        // The line break and two blanks before the name, and the blank after it, pin it to the
        // start of an entry; a mention within a sentence or a longer name would not match.
        EXPECT_NE(tool_help.out.find("\n  " + std::string(c.subcommand) + " "), std::string::npos) << c.subcommand;
        const ToolRun help = run_batch(std::string(c.subcommand) + " --help");
        ASSERT_EQ(help.status, 0) << c.subcommand;
        // Equality works both ways: an option missing from the help fails, and so does a new one
        // not yet entered in the table.
        EXPECT_EQ(listed_options(help.out), c.options) << c.subcommand;
    }
}

}  // namespace
}  // namespace kelno::test
