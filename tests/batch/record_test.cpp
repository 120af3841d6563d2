#include <gtest/gtest.h>

#include "batch/record.h"

namespace kelno::batch {
namespace {

const Columns rated{{"puzzle", ColumnKind::text}, {"rating", ColumnKind::number}, {"steps", ColumnKind::number}};
const Columns listed{{"line", ColumnKind::number}, {"puzzle", ColumnKind::text}, {"redundant", ColumnKind::list}};

TEST(Record, EachFormatWritesTheSameRecords) {
    const Record one_star{{"123", "1", "7"}};
    const Record not_solved{{"456", "not solved", ""}};
    const Record cells{{"12", "789", "r1c1 r9c9"}};
    const Record no_cells{{"13", "789", ""}};
    const struct {
        Format format;
        const Columns& columns;
        const Record& record;
        const char* text;
    } cases[] = {
        {Format::plain, rated, one_star, "123 1 7\n"},
        {Format::plain, rated, not_solved, "456 not solved\n"},
        {Format::plain, listed, cells, "12 789 r1c1 r9c9\n"},
        {Format::plain, listed, no_cells, "13 789\n"},
        {Format::csv, rated, one_star, "123,1,7\n"},
        {Format::csv, rated, not_solved, "456,not solved,\n"},
        {Format::csv, listed, cells, "12,789,r1c1 r9c9\n"},
        {Format::json, rated, one_star, "{\"puzzle\":\"123\",\"rating\":1,\"steps\":7}\n"},
        {Format::json, rated, not_solved, "{\"puzzle\":\"456\",\"rating\":\"not solved\"}\n"},
        {Format::json, listed, cells, "{\"line\":12,\"puzzle\":\"789\",\"redundant\":[\"r1c1\",\"r9c9\"]}\n"},
        {Format::json, listed, no_cells, "{\"line\":13,\"puzzle\":\"789\"}\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatted(c.format, c.columns, c.record), c.text);
}

TEST(Record, OnlyCsvHasAHeaderRow) {
    EXPECT_EQ(header_row(Format::csv, rated), "puzzle,rating,steps\n");
    EXPECT_EQ(header_row(Format::plain, rated), "");
    EXPECT_EQ(header_row(Format::json, rated), "");
}

// The error record keeps the columns of the others; JSON tells the problem,
// its file name and text escaped.
TEST(Record, ABadLineGetsAnErrorRecordInItsPlace) {
    const LineError error{"my \"file\".txt", 4, "character 1 is byte 0x00, not a digit or '.'"};
    EXPECT_EQ(formatted_error(Format::plain, rated, error), "error\n");
    EXPECT_EQ(formatted_error(Format::csv, rated, error), "error,,\n");
    EXPECT_EQ(formatted_error(Format::plain, listed, error), "4 error\n");
    EXPECT_EQ(formatted_error(Format::csv, listed, error), "4,error,\n");
    EXPECT_EQ(formatted_error(Format::json, rated, error),
              "{\"file\":\"my \\\"file\\\".txt\",\"line\":4,\"error\":\"character 1 is byte 0x00, not a digit or '.'\"}\n");
    const LineError control{"a\tb\\c", 1, "x"};
    EXPECT_EQ(formatted_error(Format::json, rated, control), "{\"file\":\"a\\u0009b\\\\c\",\"line\":1,\"error\":\"x\"}\n");
}

}  // namespace
}  // namespace kelno::batch
