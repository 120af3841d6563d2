#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/record.h"

namespace kelno::batch {
namespace {

// A record's line and its values, column by column.
struct Record {
    long line = 0;
    std::vector<std::string> values;
};

// The record alone through a writer of its own; ends with the format's
// line end.
std::string formatted(const Format& format, const Columns& columns, const Record& record) {
    std::string out;
    RecordWriter writer(out, format, columns);
    writer.begin(record.line);
    for (const std::string& value : record.values) writer.value(value);
    writer.end();
    return out;
}

const Columns rated{.list = {{"puzzle", ColumnKind::text},
                             {"state", ColumnKind::text},
                             {"rating", ColumnKind::number},
                             {"steps", ColumnKind::number}},
                    .outcome = 1};
const Columns listed{.list = {{"puzzle", ColumnKind::text}, {"redundant", ColumnKind::list}}, .numbered = true};

const Format plain{Notation::plain};
const Format csv{Notation::csv};
const Format json{Notation::json};

TEST(Record, EachFormatWritesTheSameRecords) {
    const Record one_star{3, {"123", "solved", "1", "7"}};
    const Record stuck{4, {"456", "stuck", "", ""}};
    const Record cells{12, {"789", "r1c1 r9c9"}};
    const Record no_cells{13, {"789", ""}};
    const struct {
        const Format& format;
        const Columns& columns;
        const Record& record;
        const char* text;
    } cases[] = {
        {plain, rated, one_star, "123 solved 1 7\n"},
        {plain, rated, stuck, "456 stuck\n"},
        {plain, listed, cells, "12 789 r1c1 r9c9\n"},
        {plain, listed, no_cells, "13 789\n"},
        {csv, rated, one_star, "3,123,solved,1,7,\n"},
        {csv, rated, stuck, "4,456,stuck,,,\n"},
        {csv, listed, cells, "12,789,r1c1 r9c9,\n"},
        {csv, listed, no_cells, "13,789,,\n"},
        {json, rated, one_star, "{\"puzzle\":\"123\",\"state\":\"solved\",\"rating\":1,\"steps\":7}\n"},
        {json, rated, stuck, "{\"puzzle\":\"456\",\"state\":\"stuck\"}\n"},
        {json, listed, cells, "{\"line\":12,\"puzzle\":\"789\",\"redundant\":[\"r1c1\",\"r9c9\"]}\n"},
        {json, listed, no_cells, "{\"line\":13,\"puzzle\":\"789\",\"redundant\":[]}\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatted(c.format, c.columns, c.record), c.text);
}

// A chunk's records go one after another into one output through one
// writer: each is written as it would be alone.
TEST(Record, OneWriterWritesEachRecordAsItWouldBeAlone) {
    const struct {
        const Columns& columns;
        Record first;
        Record second;
    } cases[] = {
        {rated, {3, {"123", "solved", "1", "7"}}, {4, {"456", "stuck", "", ""}}},
        {rated, {4, {"", "stuck", "", ""}}, {3, {"123", "solved", "1", "7"}}},
        {listed, {12, {"789", "r1c1 r9c9"}}, {13, {"789", ""}}},
    };
    for (const Format& format : {plain, csv, json}) {
        for (const auto& c : cases) {
            std::string out = "before\n";
            RecordWriter writer(out, format, c.columns);
            for (const Record* record : {&c.first, &c.second}) {
                writer.begin(record->line);
                for (const std::string& value : record->values) writer.value(value);
                writer.end();
            }
            EXPECT_EQ(out, "before\n" + formatted(format, c.columns, c.first) + formatted(format, c.columns, c.second))
                << static_cast<int>(format.notation) << ' ' << c.first.line;
        }
    }
}

// CSV alone has a header row: the line first, the error last.
TEST(Record, OnlyCsvHasAHeaderRowAndItCanBeLeftOut) {
    EXPECT_EQ(header_row(csv, rated), "line,puzzle,state,rating,steps,error\n");
    EXPECT_EQ(header_row(csv, listed), "line,puzzle,redundant,error\n");
    EXPECT_EQ(header_row(Format{Notation::csv, true}, rated), "line,puzzle,state,rating,steps,error\r\n");
    EXPECT_EQ(header_row(Format{Notation::csv, false, false}, rated), "");
    EXPECT_EQ(header_row(plain, rated), "");
    EXPECT_EQ(header_row(json, rated), "");
}

TEST(Record, CrLfEndsEveryLineOfEveryFormat) {
    const Record one_star{3, {"123", "solved", "1", "7"}};
    const LineError error{"a.txt", 2, "why"};
    EXPECT_EQ(formatted(Format{Notation::plain, true}, rated, one_star), "123 solved 1 7\r\n");
    EXPECT_EQ(formatted(Format{Notation::csv, true}, rated, one_star), "3,123,solved,1,7,\r\n");
    EXPECT_EQ(formatted(Format{Notation::json, true}, rated, one_star),
              "{\"puzzle\":\"123\",\"state\":\"solved\",\"rating\":1,\"steps\":7}\r\n");
    EXPECT_EQ(formatted_error(Format{Notation::plain, true}, rated, error), "error\r\n");
    EXPECT_EQ(formatted_error(Format{Notation::csv, true}, rated, error), "2,,error,,,why\r\n");
    EXPECT_EQ(formatted_error(Format{Notation::json, true}, rated, error),
              "{\"file\":\"a.txt\",\"line\":2,\"error\":\"why\"}\r\n");
}

// The error record keeps the columns of the others, with "error" in the
// outcome column; CSV adds the problem, JSON tells it with its file, both
// escaped as their notations need.
TEST(Record, ABadLineGetsAnErrorRecordInItsPlace) {
    const LineError error{"my \"file\".txt", 4, "character 1 is byte 0x00, not a digit or '.'"};
    EXPECT_EQ(formatted_error(plain, rated, error), "error\n");
    EXPECT_EQ(formatted_error(csv, rated, error), "4,,error,,,\"character 1 is byte 0x00, not a digit or '.'\"\n");
    EXPECT_EQ(formatted_error(plain, listed, error), "4 error\n");
    EXPECT_EQ(formatted_error(csv, listed, error), "4,error,,\"character 1 is byte 0x00, not a digit or '.'\"\n");
    EXPECT_EQ(formatted_error(json, rated, error),
              "{\"file\":\"my \\\"file\\\".txt\",\"line\":4,\"error\":\"character 1 is byte 0x00, not a digit or '.'\"}\n");
    const LineError control{"a\tb\\c", 1, "x"};
    EXPECT_EQ(formatted_error(json, rated, control), "{\"file\":\"a\\u0009b\\\\c\",\"line\":1,\"error\":\"x\"}\n");
}

// File names are bytes: what is UTF-8 in them stays as it is, and every
// other byte becomes the character of its value, so the line stays JSON.
TEST(Record, AFileNameThatIsNotUtf8StillGivesValidJson) {
    const struct {
        std::string name;
        std::string written;
    } cases[] = {
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80.txt", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80.txt"},
        {"caf\xe9.txt", "caf\\u00e9.txt"},                        // Latin-1
        {"\xff\xfe", "\\u00ff\\u00fe"},                          // never in UTF-8
        {"\xc0\xaf", "\\u00c0\\u00af"},                          // an overlong "/"
        {"\xed\xa0\x80", "\\u00ed\\u00a0\\u0080"},              // a surrogate
        {"\xf4\x90\x80\x80", "\\u00f4\\u0090\\u0080\\u0080"},  // past U+10FFFF
        {"\xe2\x82", "\\u00e2\\u0082"},                          // cut short at the end
        {"\xe2\x82x", "\\u00e2\\u0082x"},                        // cut short by another character
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatted_error(json, rated, {c.name, 1, "x"}),
                  "{\"file\":\"" + c.written + "\",\"line\":1,\"error\":\"x\"}\n")
            << c.name;
}

// RFC 4180: a value with a comma, a double quote or a line break is quoted,
// its quotes doubled; any other value stands as it is.
TEST(Record, CsvQuotesTheValuesThatNeedIt) {
    const struct {
        const char* problem;
        const char* written;
    } cases[] = {
        {"plain words", "plain words"},
        {"a, b", "\"a, b\""},
        {"character 82 is '\"', not a blank", "\"character 82 is '\"\"', not a blank\""},
        {"\"", "\"\"\"\""},
        {"one\ntwo", "\"one\ntwo\""},
        {"one\rtwo", "\"one\rtwo\""},
        {"it's", "it's"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatted_error(csv, listed, LineError{"f", 7, c.problem}), std::string("7,error,,") + c.written + "\n")
            << c.problem;
    }
    EXPECT_EQ(formatted(csv, listed, Record{1, {"a\"b", "x,y z"}}), "1,\"a\"\"b\",\"x,y z\",\n");
}

}  // namespace
}  // namespace kelno::batch
