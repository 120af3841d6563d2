// The columns of every subcommand in the three formats, CSV's error rows,
// CR LF line ends and the header row, as a reader of the tool's output
// meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform_error.h"
#include "scenario.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

// Each subcommand's CSV header; `outcome` is the column that says "error"
// for a bad line; a `numbered` one writes the line in plain text and JSON
// too.
struct Subcommand {
    std::string arguments;
    std::vector<std::string> header;
    std::string outcome;
    bool numbered = false;
    // What plain text needs to write every column CSV has ("--stats" for
    // rate, whose plain text then writes an absent value that has present
    // ones after it as "-").
    std::string plain_options = "";
};

const std::vector<Subcommand> subcommands{
    {"rate",
     {"line", "puzzle", "state", "rating", "steps", "givens", "naked_singles", "hidden_singles", "pointing", "claiming",
      "naked_pairs", "hidden_pairs", "x_wings", "naked_triples", "hidden_triples", "swordfish", "naked_quads",
      "hidden_quads", "jellyfish", "hardest", "needs", "error"},
     "state",
     false,
     " --stats"},
    {"solve", {"line", "puzzle", "reached", "state", "error"}, "state"},
    {"solve --count", {"line", "puzzle", "solutions", "solution", "error"}, "solutions"},
    {"generate --difficulty lucky --count 3 --seed 8",
     {"line", "puzzle", "attempts", "symmetry", "state", "rating", "steps", "error"},
     "state"},
    {"create --seed 2 --restarts 1", {"line", "puzzle", "state", "rating", "steps", "error"}, "state"},
    {"variants", {"line", "puzzle", "variants", "error"}, "puzzle", true},
    {"redundant --symmetry 1", {"line", "puzzle", "redundant", "error"}, "puzzle", true},
};

// What JSON must make of each column.
enum class JsonKind { number, string, array };

JsonKind json_kind(const std::string& column) {
    static const std::vector<std::string> numbers{
        "line",        "attempts",     "symmetry",    "rating",        "steps",          "givens",  "naked_singles",
        "hidden_singles", "pointing",  "claiming",    "naked_pairs",   "hidden_pairs",   "x_wings",
        "naked_triples",  "hidden_triples", "swordfish", "naked_quads", "hidden_quads",  "jellyfish"};
    if (std::find(numbers.begin(), numbers.end(), column) != numbers.end()) return JsonKind::number;
    return column == "redundant" || column == "variants" ? JsonKind::array : JsonKind::string;
}

const std::string three_stars = "000000000000000001000002030000003020001040000005000060030000004070080009620007000";
const std::string one_star = "002009000015008760040000051620407000000010000000206074170000090098500610000700800";
const std::string empty_grid(81, '0');
const std::string clash = "11" + std::string(79, '0');
const std::string too_few_clues = std::string(16, '1') + std::string(65, '0');

// Solved, stuck and invalid puzzles, one, several and no solutions, patterns
// found and missed, and bad lines whose reasons hold a comma or a quote.
const std::string sample = "# a sample\n" + three_stars + "\n" + one_star + " with a note\n123\n" + empty_grid + "\n" +
                           clash + "\n" + too_few_clues + "\n" + three_stars + "\"\n";

// A JSON object of the tool: its fields in order, arrays as their strings
// separated by blanks. Empty for anything else.
struct JsonField {
    std::string name;
    JsonKind kind;
    std::string value;
};

std::optional<std::string> json_string_at(const std::string& text, std::size_t& at) {
    if (at >= text.size() || text[at] != '"') return std::nullopt;
    std::string value;
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\' && ++at < text.size()) {
            if (text[at] == 'u') {
                value += static_cast<char>(std::stoi(text.substr(at + 1, 4), nullptr, 16));
                at += 4;
                continue;
            }
        }
        value += text[at];
    }
    if (at >= text.size()) return std::nullopt;
    ++at;
    return value;
}

std::optional<JsonField> json_value_at(const std::string& text, std::size_t& at, std::string name) {
    if (at < text.size() && text[at] == '[') {
        std::string items;
        for (++at; at < text.size() && text[at] != ']';) {
            const std::optional<std::string> item = json_string_at(text, at);
            if (!item) return std::nullopt;
            items += (items.empty() ? "" : " ") + *item;
            if (at < text.size() && text[at] == ',') ++at;
        }
        if (at >= text.size()) return std::nullopt;
        ++at;
        return JsonField{std::move(name), JsonKind::array, items};
    }
    if (at < text.size() && text[at] == '"') {
        const std::optional<std::string> value = json_string_at(text, at);
        if (!value) return std::nullopt;
        return JsonField{std::move(name), JsonKind::string, *value};
    }
    const std::size_t end = text.find_first_not_of("0123456789", at);
    if (end == at || end == std::string::npos) return std::nullopt;
    JsonField field{std::move(name), JsonKind::number, text.substr(at, end - at)};
    at = end;
    return field;
}

std::vector<JsonField> json_fields(const std::string& line) {
    std::vector<JsonField> fields;
    std::size_t at = 1;
    if (line.empty() || line.front() != '{' || line.back() != '}') return {};
    while (at + 1 < line.size()) {
        const std::optional<std::string> name = json_string_at(line, at);
        if (!name || at >= line.size() || line[at++] != ':') return {};
        std::optional<JsonField> field = json_value_at(line, at, *name);
        if (!field) return {};
        fields.push_back(std::move(*field));
        if (line[at] == ',') ++at;
    }
    return fields;
}

std::size_t column_of(const Subcommand& command, const std::string& name) {
    return static_cast<std::size_t>(std::find(command.header.begin(), command.header.end(), name) -
                                    command.header.begin());
}

// A CSV row as plain text says it: the present values, the line only for a
// numbered subcommand, never the error; with its plain options a "-" for an
// absent value that present ones follow (not on an error row, which is
// "error" alone).
std::size_t column_of(const Subcommand& command, const std::string& name);
std::string plain_of(const Subcommand& command, const std::vector<std::string>& fields) {
    std::string line = command.numbered ? fields[0] : "";
    const bool error = fields[column_of(command, command.outcome)] == "error";
    std::size_t last = 0;
    for (std::size_t i = 1; i + 1 < fields.size(); ++i)
        if (!fields[i].empty()) last = i;
    for (std::size_t i = 1; i + 1 < fields.size(); ++i) {
        const bool hold_place = !command.plain_options.empty() && !error && i < last;
        if (fields[i].empty() && !hold_place) continue;
        line += (line.empty() ? "" : " ") + (fields[i].empty() ? std::string("-") : fields[i]);
    }
    return line;
}

// A value that is present stands after no absent one, and it is one token
// unless it is a list.
void expect_plain_places(const Subcommand& command, const std::vector<std::string>& fields) {
    bool absent_seen = false;
    for (std::size_t i = 1; i + 1 < fields.size(); ++i) {
        if (fields[i].empty()) {
            absent_seen = command.plain_options.empty();
            continue;
        }
        EXPECT_FALSE(absent_seen) << command.arguments << ": " << command.header[i] << " after an absent value";
        if (json_kind(command.header[i]) != JsonKind::array) {
            EXPECT_EQ(fields[i].find(' '), std::string::npos) << command.arguments << ": " << fields[i];
        }
    }
}

void expect_json_record(const Subcommand& command, const std::vector<std::string>& fields, const std::string& line) {
    const std::vector<JsonField> json = json_fields(line);
    ASSERT_FALSE(json.empty()) << line;
    if (fields[column_of(command, command.outcome)] == "error") {
        ASSERT_EQ(json.size(), 3u) << line;
        EXPECT_EQ(json[0].name + json[1].name + json[2].name, "filelineerror");
        EXPECT_EQ(json[1].kind, JsonKind::number);
        EXPECT_EQ(json[1].value, fields[0]);
        EXPECT_EQ(json[2].value, fields.back());
        return;
    }
    std::vector<JsonField> expected;
    for (std::size_t i = command.numbered ? 0 : 1; i + 1 < fields.size(); ++i) {
        const JsonKind kind = json_kind(command.header[i]);
        if (!fields[i].empty() || kind == JsonKind::array) expected.push_back({command.header[i], kind, fields[i]});
    }
    ASSERT_EQ(json.size(), expected.size()) << line;
    for (std::size_t i = 0; i < json.size(); ++i) {
        EXPECT_EQ(json[i].name, expected[i].name) << line;
        EXPECT_EQ(json[i].kind, expected[i].kind) << command.arguments << " " << json[i].name;
        EXPECT_EQ(json[i].value, expected[i].value) << line;
    }
}

TEST(Formats, EverySubcommandHasTheSameColumnsInEveryFormat) {
    Scenario scenario;
    for (const Subcommand& command : subcommands) {
        SCOPED_TRACE(command.arguments);
        const ToolRun csv = run_batch(command.arguments + " --csv", sample);
        const std::vector<std::string> rows = lines_of(csv.out);
        ASSERT_GT(rows.size(), 2u) << csv.err;
        EXPECT_EQ(csv_fields(rows[0]), command.header);
        const std::vector<std::string> plain = lines_of(run_batch(command.arguments + command.plain_options, sample).out);
        const std::vector<std::string> json = lines_of(run_batch(command.arguments + " --json", sample).out);
        ASSERT_EQ(plain.size(), rows.size() - 1);
        ASSERT_EQ(json.size(), rows.size() - 1);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const std::vector<std::string> fields = csv_fields(rows[i]);
            ASSERT_EQ(fields.size(), command.header.size()) << rows[i];
            EXPECT_FALSE(fields[0].empty()) << rows[i];
            EXPECT_EQ(fields[0].find_first_not_of("0123456789"), std::string::npos) << rows[i];
            const bool error = fields[column_of(command, command.outcome)] == "error";
            EXPECT_EQ(fields.back().empty(), !error) << rows[i];
            EXPECT_EQ(plain[i - 1], plain_of(command, fields));
            if (!error) expect_plain_places(command, fields);
            expect_json_record(command, fields, json[i - 1]);
        }
    }
}

// The state of each kind of puzzle, and the pattern a miss of create shows.
TEST(Formats, StatesAndCountsAreWords) {
    Scenario scenario;
    const std::string input = one_star + "\n" + empty_grid + "\n" + clash + "\n";
    EXPECT_EQ(run_batch("rate", input).out,
              one_star + " solved 1 7\n" + empty_grid + " multiple\n" + clash + " invalid\n");
    EXPECT_EQ(run_batch("solve --count", input).out,
              one_star + " unique 762159438915348762843672951621437589487915326539286174174863295398524617256791843\n" +
                  empty_grid + " multiple\n" + clash + " none\n");
    EXPECT_EQ(run_batch("solve --count --json", clash + "\n").out,
              "{\"puzzle\":\"" + clash + "\",\"solutions\":\"none\"}\n");
    const std::string dotted = too_few_clues.substr(0, 40) + std::string(41, '.');
    EXPECT_EQ(run_batch("create --seed 1 --csv", dotted + "\n").out,
              "line,puzzle,state,rating,steps,error\n1," + too_few_clues + ",not_found,,,\n");
}

// A bad line's row has its line, "error" in the outcome column and its
// reason in the last, quoted where it holds a comma or a quote.
TEST(Formats, CsvErrorRowsKeepTheLineAndTheReasonInEverySubcommand) {
    Scenario scenario;
    const std::string input = three_stars + "\n" + three_stars + "\"\n# note\n12\n";
    const std::string quote_reason = "\"character 82 is '\"\"', not a blank, a tab or a comma after the 81 of the puzzle\"";
    const std::string length_reason = "\"only 2 characters, a puzzle has 81\"";
    for (const Subcommand& command : subcommands) {
        if (command.arguments.starts_with("generate")) continue;
        SCOPED_TRACE(command.arguments);
        const ToolRun run = run_batch(command.arguments + " --csv", input);
        EXPECT_EQ(run.status, 1);
        std::vector<std::string> rows = lines_of(run.out);
        ASSERT_GE(rows.size(), 3u) << run.out;
        // The error rows are the last two, whatever the puzzle's records.
        std::string empty_values;
        for (std::size_t i = 1; i + 1 < command.header.size(); ++i)
            empty_values += i == column_of(command, command.outcome) ? ",error" : ",";
        EXPECT_EQ(rows[rows.size() - 2], "2" + empty_values + "," + quote_reason);
        EXPECT_EQ(rows.back(), "4" + empty_values + "," + length_reason);
        const std::vector<std::string> plain = lines_of(run_batch(command.arguments, input).out);
        ASSERT_GE(plain.size(), 2u);
        EXPECT_EQ(plain.back(), command.numbered ? "4 error" : "error");
    }
}

std::string crlf_of(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

TEST(Formats, CrLfEndsEveryLineOfEverySubcommandAndFormat) {
    Scenario scenario;
    const std::string input = one_star + "\n123\n" + clash + "\n";
    for (const Subcommand& command : subcommands) {
        for (const char* format : {"", " --csv", " --json"}) {
            const std::string arguments = command.arguments + format;
            const ToolRun lf = run_batch(arguments, input);
            const ToolRun crlf = run_batch(arguments + " --crlf", input);
            ASSERT_FALSE(lf.out.empty()) << arguments;
            EXPECT_EQ(lf.out.find('\r'), std::string::npos) << arguments;
            EXPECT_EQ(crlf.out, crlf_of(lf.out)) << arguments;
            EXPECT_EQ(crlf.err, lf.err) << arguments;
        }
    }
}

// The program ends a record at a carriage return, not at a line feed alone:
// with --crlf each generated puzzle is a record of its own that loads.
TEST(Formats, AGeneratedCrLfFileLoadsInTheProgramPuzzleByPuzzle) {
    Scenario scenario;
    const ToolRun run = run_batch("generate --difficulty moderate --count 4 --seed 6 --crlf");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 4u);
    {
        Scenario menu;
        menu.write_file("gen.txt", run.out);
        menu.keys("gen\r");
        EXPECT_THROW(menu.bench.files.load_puzzle_file(), ProgramEnd) << "it asks which puzzle";
        EXPECT_EQ(menu.row(1).substr(0, 28), "this file contains 4 puzzles");
    }
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        Scenario menu;
        menu.write_file("gen.txt", run.out);
        menu.keys("gen\r" + std::to_string(number) + "\r");
        ASSERT_NO_THROW(menu.bench.files.load_puzzle_file()) << number;
        EXPECT_EQ(menu.bench.files.state.format_ok, 1) << number;
        EXPECT_EQ(menu.puzzle_text(), lines[number - 1].substr(0, 81)) << number;
    }
}

// Output cut into blocks must not repeat the header; the other formats
// have none to leave out. An empty input gives the header alone.
TEST(Formats, NoHeaderLeavesOutTheCsvHeaderRowAlone) {
    Scenario scenario;
    const std::string input = one_star + "\n123\n";
    for (const Subcommand& command : subcommands) {
        SCOPED_TRACE(command.arguments);
        const std::string csv = run_batch(command.arguments + " --csv", input).out;
        ASSERT_NE(csv.find('\n'), std::string::npos);
        EXPECT_EQ(run_batch(command.arguments + " --csv --no-header", input).out, csv.substr(csv.find('\n') + 1));
        for (const char* format : {"", " --json"}) {
            EXPECT_EQ(run_batch(command.arguments + format + " --no-header", input).out,
                      run_batch(command.arguments + format, input).out);
        }
    }
    EXPECT_EQ(run_batch("rate --csv").out,
              "line,puzzle,state,rating,steps,givens,naked_singles,hidden_singles,pointing,claiming,naked_pairs,"
              "hidden_pairs,x_wings,naked_triples,hidden_triples,swordfish,naked_quads,hidden_quads,jellyfish,hardest,"
              "needs,error\n");
}

}  // namespace
}  // namespace kelno::test
