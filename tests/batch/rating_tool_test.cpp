// The batch rating against the program's own rating screen, and the line
// rules, formats and exit statuses as a user of the tool meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "brute_force.h"
#include "scenario.h"
#include "solver/grid_text.h"
#include "test_data.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

// Every collection of puzzles under tests/data (technique_cases.txt holds
// technique cases with their grid in a later column, not puzzle lines).
const char* const collections[] = {
    "17_clue.txt",           "forum_hardest_1106_rated.txt",  "forum_hardest_1905_11plus.txt",
    "magictour_top1465.txt", "norvig_top95.txt",              "serg_benchmark.txt",
    "sudoku_exchange_by_se.txt", "sudoku_exchange_diabolical.txt", "sudoku_exchange_easy.txt",
    "sudoku_exchange_hard.txt",  "sudoku_exchange_medium.txt",
};

// Each puzzle's rating from the tool is the line the program shows for it;
// `state_column` is followed by the rating and the steps. Of the puzzles
// the program does not solve, those with two solutions or more are
// "multiple", by a brute-force count.
void expect_menu_ratings(const std::vector<std::string>& puzzles, const std::string& csv_output,
                         std::size_t state_column) {
    const std::vector<std::string> rows = lines_of(csv_output);
    ASSERT_EQ(rows.size(), puzzles.size() + 1);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const std::vector<std::string> fields = csv_fields(rows[i + 1]);
        ASSERT_GT(fields.size(), state_column + 2) << rows[i + 1];
        EXPECT_EQ(fields[1], puzzles[i]);
        const std::string& state = fields[state_column];
        if (state == "stuck" || state == "multiple") {
            EXPECT_EQ(state == "multiple", count_solutions(grid_from_text(puzzles[i]), 2) == 2) << puzzles[i];
        }
        EXPECT_EQ(shown_rating(fields[state_column], fields[state_column + 1], fields[state_column + 2]),
                  menu_rating_line(puzzles[i]))
            << puzzles[i];
    }
}

TEST(RatingTool, RatesEverySampledCollectionAsTheProgramShows) {
    Scenario scenario;
    std::vector<std::string> sample;
    std::string input;
    for (const char* file : collections) {
        // The lines as they stand in the file: annotations, dots and all.
        const std::vector<std::string> lines = lines_of(file_text(data_path(file)));
        for (std::size_t i = 0; i < lines.size(); i += lines.size() / 3 + 1) {
            input += lines[i] + "\n";
            std::string cells = lines[i].substr(0, 81);
            for (char& c : cells)
                if (c == '.') c = '0';
            sample.push_back(cells);
        }
    }
    const ToolRun run = run_batch("rate --csv --threads 3", input);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    expect_menu_ratings(sample, run.out, 2);
}

TEST(RatingTool, RatesGeneratedPuzzlesAsTheProgramShows) {
    Scenario scenario;
    for (const char* difficulty : {"easy", "moderate", "hard", "lucky"}) {
        const ToolRun generated = run_batch(std::string("generate --csv --count 2 --seed 5 --difficulty ") + difficulty);
        ASSERT_EQ(generated.status, 0) << generated.err;
        std::vector<std::string> puzzles;
        const std::vector<std::string> rows = lines_of(generated.out);
        for (std::size_t i = 1; i < rows.size(); ++i) puzzles.push_back(csv_fields(rows[i])[1]);
        ASSERT_EQ(puzzles.size(), 2u);
        expect_menu_ratings(puzzles, generated.out, 4);
    }
}

const std::string good = "000000000000000001000002030000003020001040000005000060030000004070080009620007000";
// Three stars, and stuck without X-Wing.
const std::string needs_x_wing = "007000600000403000000010000005831200020705010018000570040307060000000000950060024";

// Every bad line has its message with the line number and an error record
// in its place; the good lines around it are all there.
TEST(RatingTool, ReportsBadLinesAndKeepsTheRest) {
    Scenario scenario;
    const std::string input = "# collection\n" + good + "\n" + good.substr(0, 80) + "\n" + good + "1\n" +
                              good.substr(0, 30) + "z" + good.substr(31) + "\r\n\n" + good + "\t# note\n" +
                              std::string("\x01\x02\xff", 3) + good + "\n" + "12\n" + good;
    const ToolRun run = run_batch("rate --threads 2 -", input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, good + " solved 3\nerror\nerror\nerror\n" + good + " solved 3\nerror\nerror\n" + good +
                           " solved 3\n");
    EXPECT_EQ(run.err,
              "kelno-batch: -:3: only 80 characters, a puzzle has 81\n"
              "kelno-batch: -:4: character 82 is '1', not a blank, a tab or a comma after the 81 of the puzzle\n"
              "kelno-batch: -:5: character 31 is 'z', not a digit or '.'\n"
              "kelno-batch: -:8: character 1 is byte 0x01, not a digit or '.'\n"
              "kelno-batch: -:9: only 2 characters, a puzzle has 81\n");
}

TEST(RatingTool, FilesAreReadInTurnAndNamedInMessages) {
    Scenario scenario;
    write_text("a.txt", good + "\n");
    write_text("b.txt", "");
    write_text("c.txt", "123\n" + good);
    const ToolRun run = run_batch("rate a.txt b.txt c.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, good + " solved 3\nerror\n" + good + " solved 3\n");
    EXPECT_EQ(run.err, "kelno-batch: c.txt:1: only 3 characters, a puzzle has 81\n");
    const ToolRun empty = run_batch("rate b.txt");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out + empty.err, "");
}

// Nothing is written before the arguments and every file have been found good.
TEST(RatingTool, BadArgumentsAndUnreadableFilesEndWithStatusTwo) {
    Scenario scenario;
    write_text("a.txt", good + "\n");
    const char* const bad_runs[] = {
        "rate a.txt missing.txt", "rate .", "rate --threads 0 a.txt", "rate --bogus a.txt", "frobnicate a.txt",
        "", "rate --csv --json a.txt", "generate --difficulty medium", "redundant a.txt",
        "generate --difficulty easy --symmetry 10"};
    for (const char* arguments : bad_runs) {
        const ToolRun run = run_batch(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_NE(run.err, "") << arguments;
        for (const std::string& line : lines_of(run.err)) EXPECT_EQ(line.rfind("kelno-batch: ", 0), 0u) << line;
    }
    EXPECT_NE(run_batch("rate missing.txt").err.find("missing.txt: No such file or directory"), std::string::npos);
    const int full = std::system((std::string("'") + KELNO_BATCH_BINARY + "' rate a.txt > /dev/full 2> err.txt").c_str());
    EXPECT_EQ(WEXITSTATUS(full), 2);
    EXPECT_EQ(file_text("err.txt"), "kelno-batch: the output could not be written: No space left on device\n");
}

TEST(RatingTool, HelpOnEveryCommandAndTheVersion) {
    Scenario scenario;
    for (const char* command : {"rate", "solve", "generate", "create", "variants", "redundant"}) {
        const ToolRun run = run_batch(std::string(command) + " --help");
        EXPECT_EQ(run.status, 0) << command;
        for (const char* option : {"--threads", "--quiet", "--csv", "--json", "--crlf", "--no-header"})
            EXPECT_NE(run.out.find(option), std::string::npos) << command << " " << option;
        EXPECT_EQ(run.err, "") << command;
    }
    const ToolRun version = run_batch("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("kelno-batch ", 0), 0u) << version.out;
}

// The three formats carry the same records, one token per plain value:
// the state, then the stars as a number and the steps where it is solved.
// CSV has a header row, the line first and the error last; it and JSON
// carry the setter's figures after the rating (plain text only with
// --stats): givens, findings per technique and the hardest one, where the
// singles of a solved puzzle fill every cell that is not a given.
TEST(RatingTool, PlainCsvAndJsonSayTheSame) {
    Scenario scenario;
    const std::string singles = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";
    const std::string empty(81, '0');
    const std::string clash = "11" + std::string(79, '0');
    const std::string input = good + "\n" + singles + "\n123\n" + empty + "\n" + clash + "\n";
    EXPECT_EQ(run_batch("rate", input).out, good + " solved 3\n" + singles + " solved 1 7\nerror\n" + empty +
                                                " multiple\n" + clash + " invalid\n");
    const std::string none = "0,0,0,0,0,0,0,0,0,0,0,0,0";
    EXPECT_EQ(run_batch("rate --csv", input).out,
              "line,puzzle,state,rating,steps,givens,naked_singles,hidden_singles,pointing,claiming,naked_pairs,"
              "hidden_pairs,x_wings,naked_triples,hidden_triples,swordfish,naked_quads,hidden_quads,jellyfish,hardest,"
              "needs,error\n1," + good + ",solved,3,,17,28,36,40,34,8,12,6,0,0,0,0,0,0,x_wing,,\n2," + singles +
                  ",solved,1,7,29,17,35,0,0,0,0,0,0,0,0,0,0,0,singles,,\n3,,error,,,,,,,,,,,,,,,,,,,\"only 3 characters, a puzzle has 81\"\n4," +
                  empty + ",multiple,,,0," + none + ",,,\n5," + clash + ",invalid,,,2,0,0,2,0,0,0,0,0,0,0,0,0,0,pointing,,\n");
    const std::string singles_json = "\"givens\":29,\"naked_singles\":17,\"hidden_singles\":35,\"pointing\":0,"
                                     "\"claiming\":0,\"naked_pairs\":0,\"hidden_pairs\":0,\"x_wings\":0,"
                                     "\"naked_triples\":0,\"hidden_triples\":0,\"swordfish\":0,\"naked_quads\":0,"
                                     "\"hidden_quads\":0,\"jellyfish\":0,\"hardest\":\"singles\"}";
    const std::vector<std::string> json = lines_of(run_batch("rate --json", input).out);
    ASSERT_EQ(json.size(), 5u);
    EXPECT_EQ(json[0].rfind("{\"puzzle\":\"" + good + "\",\"state\":\"solved\",\"rating\":3,\"givens\":17,", 0), 0u);
    EXPECT_EQ(json[1], "{\"puzzle\":\"" + singles + "\",\"state\":\"solved\",\"rating\":1,\"steps\":7," + singles_json);
    EXPECT_EQ(json[2], "{\"file\":\"-\",\"line\":3,\"error\":\"only 3 characters, a puzzle has 81\"}");
    EXPECT_EQ(json[3].rfind("{\"puzzle\":\"" + empty + "\",\"state\":\"multiple\",\"givens\":0,", 0), 0u);
    EXPECT_EQ(json[4].rfind("{\"puzzle\":\"" + clash + "\",\"state\":\"invalid\",\"givens\":2,", 0), 0u);
    // With --stats plain text writes the figures too, "-" for an absent
    // rating or steps so that each keeps its place; the techniques needed
    // come last, absent when there are none.
    EXPECT_EQ(run_batch("rate --stats", good + "\n" + singles + "\n" + empty + "\n" + needs_x_wing + "\n").out,
              good + " solved 3 - 17 28 36 40 34 8 12 6 0 0 0 0 0 0 x_wing\n" + singles +
                  " solved 1 7 29 17 35 0 0 0 0 0 0 0 0 0 0 0 singles\n" + empty +
                  " multiple - - 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n" + needs_x_wing +
                  " solved 3 - 27 26 28 28 25 2 4 6 0 0 0 0 0 0 x_wing x\n");
    EXPECT_NE(run_batch("rate --json", needs_x_wing + "\n").out.find(",\"hardest\":\"x_wing\",\"needs\":\"x\"}\n"),
              std::string::npos);
}

// The letters of the legend of the level of `stars`.
std::string level_letters(const std::string& stars) {
    return std::string("bgpwxtrsquv").substr(0, static_cast<std::size_t>(3 * std::stoi(stars) - 4));
}

// A puzzle needs exactly the techniques without which, the others of its
// level on, the explained solve is stuck; a technique it uses may not be
// needed. Checked for every technique of the level, by explain with that
// one switched off, over the first 17-clue puzzles.
TEST(RatingTool, NeedsAreTheTechniquesWithoutWhichTheSolveIsStuck) {
    Scenario scenario;
    std::string input;
    for (const std::string& line : read_puzzles("17_clue.txt", 0, 41)) input += line + "\n";
    const std::vector<std::string> rows = lines_of(run_batch("rate --csv", input).out);
    const std::vector<std::string> header = csv_fields(rows.at(0));
    const auto column = [&header](const char* name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    // The puzzles of each rating above one star, with their needs.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> rated;
    int needing = 0, using_more = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string> fields = csv_fields(rows[i]);
        const std::string& needs = fields.at(column("needs"));
        if (fields.at(column("state")) != "solved" || fields.at(column("rating")) == "1") {
            EXPECT_EQ(needs, "") << rows[i];
            continue;
        }
        rated[fields.at(column("rating"))].emplace_back(fields.at(column("puzzle")), needs);
        needing += needs.empty() ? 0 : 1;
        using_more += fields.at(column("hardest")) == "x_wing" && needs.find('x') == std::string::npos ? 1 : 0;
    }
    for (const auto& [stars, puzzles] : rated) {
        std::string group;
        for (const auto& puzzle : puzzles) group += puzzle.first + "\n";
        const std::string level = level_letters(stars);
        for (const char letter : level) {
            std::string others = level;
            others.erase(others.find(letter), 1);
            const std::vector<std::string> ends = lines_of(run_batch("explain --json --techniques " + others, group).out);
            ASSERT_EQ(ends.size(), puzzles.size());
            for (std::size_t i = 0; i < ends.size(); ++i) {
                const bool stuck = ends[i].find("\"result\":\"stuck\"") != std::string::npos;
                EXPECT_EQ(stuck, puzzles[i].second.find(letter) != std::string::npos)
                    << puzzles[i].first << " without " << letter << ", needs \"" << puzzles[i].second << "\"";
            }
        }
    }
    EXPECT_GT(needing, 100);
    EXPECT_GT(using_more, 10) << "X-Wings used where another technique of the level would do";
}

// Many threads give the very file one thread gives, in input order.
TEST(RatingTool, OutputOrderIsInputOrderWhateverTheThreads) {
    Scenario scenario;
    const std::string file = data_path("sudoku_exchange_hard.txt");
    const ToolRun one = run_batch("rate --threads 1 '" + file + "'");
    const ToolRun eight = run_batch("rate --threads 8 '" + file + "'");
    ASSERT_EQ(one.status, 0);
    EXPECT_EQ(lines_of(one.out).size(), 500u);
    EXPECT_EQ(one.out, eight.out);
}

// The progress line goes to a terminal only, and not with --quiet.
TEST(RatingTool, ProgressLineOnlyOnATerminal) {
    Scenario scenario;
    const std::string file = data_path("sudoku_exchange_easy.txt");
    const std::string tool = std::string("'") + KELNO_BATCH_BINARY + "' rate '" + file + "'";
    write_text("pty.sh", tool + " > out.txt\n");
    ASSERT_EQ(std::system("script -qfec 'sh pty.sh' /dev/null > terminal.txt"), 0);
    const std::string terminal = file_text("terminal.txt");
    EXPECT_NE(terminal.find("/500 lines  "), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("kelno-batch: 500 lines in "), std::string::npos) << terminal;
    EXPECT_EQ(lines_of(file_text("out.txt")).size(), 500u);
    write_text("pty.sh", tool + " --quiet > out.txt\n");
    ASSERT_EQ(std::system("script -qfec 'sh pty.sh' /dev/null > terminal.txt"), 0);
    EXPECT_EQ(file_text("terminal.txt"), "");
    EXPECT_EQ(run_batch("rate '" + file + "'").err, "");
}

// The tool is a line filter: GNU parallel cutting a collection into blocks
// gives the output of one run. In CSV the blocks leave out their header
// rows, and each block counts its lines from 1.
TEST(RatingTool, GnuParallelSpreadsAFileWithTheSameResult) {
    Scenario scenario;
    ASSERT_EQ(std::system("parallel --version > /dev/null 2>&1"), 0) << "GNU parallel (Debian parallel) is missing";
    const std::string file = data_path("magictour_top1465.txt");
    const std::string tool = std::string("'") + KELNO_BATCH_BINARY + "'";
    const std::string command = "parallel --will-cite --pipe --keep-order -N 200 -j 4 " + tool +
                                " rate --threads 1 --quiet < '" + file + "' > parallel.txt";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const ToolRun single = run_batch("rate --quiet '" + file + "'");
    ASSERT_EQ(single.status, 0);
    EXPECT_EQ(lines_of(single.out).size(), 1465u);
    EXPECT_EQ(file_text("parallel.txt"), single.out);

    const std::string csv_command = "parallel --will-cite --pipe --keep-order -N 200 -j 4 " + tool +
                                    " rate --csv --no-header --threads 1 --quiet < '" + file + "' > parallel.csv";
    ASSERT_EQ(std::system(csv_command.c_str()), 0);
    const std::vector<std::string> blocks = lines_of(file_text("parallel.csv"));
    const std::vector<std::string> whole = lines_of(run_batch("rate --csv --quiet '" + file + "'").out);
    ASSERT_EQ(blocks.size() + 1, whole.size());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        std::vector<std::string> block_fields = csv_fields(blocks[i]);
        std::vector<std::string> fields = csv_fields(whole[i + 1]);
        ASSERT_EQ(block_fields.size(), fields.size()) << blocks[i];
        EXPECT_EQ(block_fields[0], std::to_string(i % 200 + 1));
        EXPECT_EQ(fields[0], std::to_string(i + 1));
        block_fields.erase(block_fields.begin());
        fields.erase(fields.begin());
        EXPECT_EQ(block_fields, fields) << i;
    }
}

}  // namespace
}  // namespace kelno::test
