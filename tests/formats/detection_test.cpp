// Each written form read from a text, found with no hint, and every way a
// text can fail to be one, with the line its message names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/text_records.h"
#include "formats/writers.h"

namespace kelno::formats {
namespace {

// Row by row, "0" for an empty cell. No digit repeats within a row and no row has more than three
// givens, so crossing a row's givens off the nine digits leaves at least six. The candidate
// helpers below need both: an empty cell left with one candidate would read back as a given.
const std::string puzzle = "400000805030000000000700000020000060000080400000010000000603070500200000104000000";

// Swaps only the "0"s, so the givens and the length of 81 stay as they are and the same cells are
// expected whatever the mark.
std::string with_empty(char empty) {
    std::string text = puzzle;
    for (char& c : text)
        if (c == '0') c = empty;
    return text;
}

// The puzzle as 9 rows, each row's text made by `row` from its 9 cells.
template <typename Row>
std::string rows_of(Row row, const std::string& between_bands = "", const std::string& end = "\n") {
    std::string text;
    for (std::size_t y = 0; y < 9; ++y) {
        // Written as it stands before the fourth and seventh rows, so a separator must bring its
        // own line end; `end` goes after the nine rows alone.
        if (y == 3 || y == 6) text += between_bands;
        // Row makers are handed "." for an empty cell, never "0"; candidate_row relies on that to
        // tell givens from empty cells.
        text += row(with_empty('.').substr(9 * y, 9)) + end;
    }
    return text;
}

std::string plain_row(const std::string& cells) { return cells; }
std::string barred_row(const std::string& cells) {
    return cells.substr(0, 3) + "|" + cells.substr(3, 3) + "|" + cells.substr(6, 3);
}
std::string spaced_row(const std::string& cells) {
    std::string row;
    // The first row becomes "4 . . | . . . | 8 . 5": a bar replaces the blank before the fourth
    // and seventh cells.
    for (std::size_t x = 0; x < 9; ++x) row += std::string(x == 0 ? "" : x % 3 == 0 ? " | " : " ") + cells[x];
    return row;
}

// A candidate grid of the puzzle: each given alone, every empty cell all
// nine digits but the given's digits of its row.
std::string candidate_row(const std::string& cells, bool bars) {
    // For the first row, with 4, 8 and 5 given, this ends as "123679". A digit given twice in a
    // row would make the second find fail and erase throw.
    std::string all = "123456789";
    for (const char c : cells)
        if (c != '.') all.erase(all.find(c), 1);
    std::string row;
    for (std::size_t x = 0; x < 9; ++x) {
        if (x > 0) row += bars && x % 3 == 0 ? " | " : "  ";
        row += cells[x] == '.' ? all : std::string(1, cells[x]);
    }
    return bars ? "| " + row + " |" : row;
}

// The same candidates as candidate_row writes, as masks in which bit d stands for digit d. Only
// the row is looked at, not the column or box, so these are more candidates than the puzzle's
// rules would leave.
CandidateMasks candidates_by_rows() {
    CandidateMasks masks{};
    for (std::size_t y = 0; y < 9; ++y) {
        // Bits 1 to 9 set. With 4, 8 and 5 given in the first row, 0x3fe loses 0x10, 0x100 and
        // 0x20 and becomes 0x2ce, the digits 1, 2, 3, 6, 7 and 9.
        std::uint16_t left = 0x3fe;
        // A pass of its own before any mask is stored, because a given further right also limits
        // the empty cells to its left.
        for (std::size_t x = 0; x < 9; ++x)
            if (puzzle[9 * y + x] != '0') left &= static_cast<std::uint16_t>(~(1u << (puzzle[9 * y + x] - '0')));
        for (std::size_t x = 0; x < 9; ++x) {
            const char c = puzzle[9 * y + x];
            masks[9 * y + x] = c == '0' ? left : static_cast<std::uint16_t>(1u << (c - '0'));
        }
    }
    return masks;
}

struct Found {
    long line;
    std::string what;  // the kind's name and the cells, or the problem
};

// Folds each outcome into a line and one string, so that puzzles and refusals can be listed
// together in the order read. With no `forced` kind the reader has to find the kind itself.
std::vector<Found> found_in(const std::string& text, std::optional<Kind> forced = std::nullopt) {
    std::vector<Found> found;
    for (const Outcome& outcome : read_records(text, forced)) {
        const Record& record = outcome.record;
        // An empty problem marks a record that was read; only then are its kind and cells used.
        found.push_back({outcome.line, outcome.problem.empty()
                                           ? std::string(kind_name(record.kind)) + " " + line_text(record.cells)
                                           : outcome.problem});
    }
    return found;
}

void expect_found(const std::string& text, const std::vector<Found>& expected, std::optional<Kind> forced = {}) {
    const std::vector<Found> found = found_in(text, forced);
    // A failed ASSERT leaves this helper only, so the indexing below never runs past the shorter
    // list, while the calling test goes on to its next case.
    ASSERT_EQ(found.size(), expected.size()) << text;
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].line, expected[i].line) << text;
        EXPECT_EQ(found[i].what, expected[i].what) << text;
    }
}

// These expected texts are built from `puzzle` at start-up and must stay below it. Their cells use
// "0" for empty however the text wrote it.
const std::string as_line = "line " + puzzle;
const std::string as_grid = "grid " + puzzle;
const std::string as_pm = "pm " + puzzle;
const std::string as_pm729 = "pm729 " + puzzle;
const std::string as_csv = "csv " + puzzle;

// The line expected is that of a record's first row, not of a border or comment above it. In the
// case of three grids, two comment lines put the first at 3; its nine rows and a blank line put
// the second at 13; that one's eleven lines and a comment put the third at 25.
TEST(Detection, FindsEachKindWithNoHint) {
    const std::string box = "---+---+---\n";
    const std::string drawn = "+-------+-------+-------+\n";
    const std::string pm_box = "------------------------+-------------------------+------------------------\n";
    const struct {
        std::string text;
        std::vector<Found> expected;
    } cases[] = {
        {puzzle + "\n", {{1, as_line}}},
        {with_empty('.') + "\n", {{1, as_line}}},
        {with_empty('*') + "\n" + with_empty('_') + "\n" + with_empty('-') + "\n" + with_empty('x') + "\n",
         {{1, as_line}, {2, as_line}, {3, as_line}, {4, as_line}}},
        {"  " + with_empty('.') + "\t3.2 rated\n", {{1, as_line}}},
        {candidate_string(candidates_by_rows()) + "\n", {{1, as_pm729}}},
        {candidate_string(candidates_by_rows()) + " note\n", {{1, as_pm729}}},
        {rows_of(plain_row), {{1, as_grid}}},
        {rows_of(barred_row, box), {{1, as_grid}}},
        {drawn + rows_of([](const std::string& r) { return "| " + spaced_row(r) + " |"; }, drawn) + drawn,
         {{2, as_grid}}},
        {rows_of(spaced_row, "------+-------+------\n"), {{1, as_grid}}},
        {rows_of(spaced_row, "- - - + - - - + - - -\n"), {{1, as_grid}}},
        {"#Aauthor\n#Dsome words\n" + rows_of(plain_row) + "\n" + rows_of(barred_row, box) + "# next\n" +
             rows_of(plain_row),
         {{3, as_grid}, {13, as_grid}, {25, as_grid}}},
        {rows_of(plain_row) + puzzle + "\n", {{1, as_grid}, {10, as_line}}},
        {rows_of([](const std::string& r) { return candidate_row(r, true); }, pm_box), {{1, as_pm}}},
        {rows_of([](const std::string& r) { return candidate_row(r, false); }), {{1, as_pm}}},
        {"quizzes,solutions\n" + puzzle + "," + std::string(81, '1') + "\n", {{2, as_csv}}},
        {"id,puzzle,solution\n7," + with_empty('.') + ",x\n8,\"" + puzzle + "\",y\n", {{2, as_csv}, {3, as_csv}}},
        {"Puzzle;Rating\n" + puzzle + ";2.5\n", {{2, as_csv}}},
        {"puzzle\n" + puzzle + "\n", {{2, as_csv}}},
        {"\xEF\xBB\xBF" + puzzle + "\n", {{1, as_line}}},
        {"\xEF\xBB\xBFquizzes,solutions\n" + puzzle + ",1\n", {{2, as_csv}}},
        {puzzle + "\r" + puzzle + "\r\n" + puzzle + "\n" + puzzle, {{1, as_line}, {2, as_line}, {3, as_line}, {4, as_line}}},
        {rows_of(barred_row, "---+---+---\r\n", "\r\n"), {{1, as_grid}}},
        {rows_of(plain_row, "", "\r"), {{1, as_grid}}},
        {"\n\n# only comments\n\t\n", {}},
    };
    for (const auto& c : cases) expect_found(c.text, c.expected);
}

// Where a row's cells are all single digits, the row is one of both kinds;
// a grid is a candidate grid as soon as one cell has several candidates.
TEST(Detection, AGridOfSingleDigitsIsAGridAndOneCellOfSeveralMakesItACandidateGrid) {
    const std::string solution = "123456789456789123789123456234567891567891234891234567345678912678912345912345678";
    std::string spaced;
    for (std::size_t y = 0; y < 9; ++y) spaced += spaced_row(solution.substr(9 * y, 9)) + "\n";
    expect_found(spaced, {{1, "grid " + solution}});
    std::string opened = spaced;
    // The first cell now has candidates 1 and 3, so it is expected as empty, "0", while the other
    // 80 single digits still count as givens.
    opened.replace(0, 1, "13");
    expect_found(opened, {{1, "pm 0" + solution.substr(1)}});
    // The untouched text again: forcing the kind settles what its single digits leave open.
    expect_found(spaced, {{1, "pm " + solution}}, Kind::pm);
}

TEST(Detection, RefusesWhatIsNoneOfThemNamingTheLine) {
    const std::string six_rows = rows_of(plain_row).substr(0, 60);
    // Several cases put a good puzzle after the bad text, to show that a refusal does not stop the
    // reading. In the mixed grid, 80 characters are eight plain rows, and the ninth has a cell
    // "23", which only a candidate grid can hold.
    const struct {
        std::string text;
        std::vector<Found> expected;
    } cases[] = {
        {"hello\n", {{1, "character 1 is 'h', not a digit or '.'"}}},
        // A line of words is no header: only a row that names columns is.
        {"hello world\n" + puzzle + "\n", {{1, "character 1 is 'h', not a digit or '.'"}, {2, as_line}}},
        {puzzle + "\nquizzes,solutions\n", {{1, as_line}, {2, "character 1 is 'q', not a digit or '.'"}}},
        {puzzle.substr(0, 80) + "\n", {{1, "only 80 characters, a puzzle has 81"}}},
        // One way of writing an empty cell a line, besides "0" and ".".
        {"x-" + with_empty('x').substr(2) + "\n", {{1, "character 1 is 'x', not a digit or '.'"}}},
        {"4." + with_empty('*').substr(2) + "\n", {{1, as_line}}},
        {puzzle + "5\n", {{1, "character 82 is '5', not a blank, a tab or a comma after the 81 of the puzzle"}}},
        {std::string(200, '1') + "\n",
         {{1, "character 82 is '1', not a blank, a tab or a comma after the 81 of the puzzle"}}},
        {six_rows + "\n" + puzzle + "\n", {{1, "a grid of 6 rows, cut short at line 7; a grid has 9"}, {8, as_line}}},
        {six_rows + "words\n", {{1, "a grid of 6 rows, cut short at line 7; a grid has 9"},
                                {7, "character 1 is 'w', not a digit or '.'"}}},
        {"---+---+---\n" + six_rows, {{2, "a grid of 6 rows, cut short by the end of the file; a grid has 9"}}},
        {rows_of(plain_row).substr(0, 80) + "1 23 4 5 6 7 8 9 1\n",
         {{1, "a grid whose rows are partly a 9-line grid's and partly a candidate grid's"}}},
        {"id,puzzle\n1," + puzzle.substr(1) + "\n2\n",
         {{2, "column 2 (\"puzzle\"): only 80 characters, a puzzle has 81"}, {3, "no column 2 (\"puzzle\"), the puzzle's"}}},
        {"a,b\n1,2\n", {{2, "no column holds a puzzle"}}},
        {"........." + candidate_string(candidates_by_rows()).substr(9) + "\n", {{1, "cell 1 has no candidate"}}},
        {candidate_string(candidates_by_rows()) + "1\n",
         {{1, "character 730 is '1', not a blank, a tab or a comma after the 729 of the candidates"}}},
    };
    for (const auto& c : cases) expect_found(c.text, c.expected);
}

TEST(Detection, AForcedKindTakesThatKindOnly) {
    const std::string grid = rows_of(plain_row);
    expect_found(grid, {{1, as_grid}}, Kind::grid);
    // The first ten characters are one row and its line feed, which as a line is 72 characters
    // short.
    expect_found(grid.substr(0, 10), {{1, "only 9 characters, a puzzle has 81"}}, Kind::line);
    expect_found(puzzle + "\n", {{1, "not a row of a 9-line grid"}}, Kind::grid);
    expect_found(grid, {{1, "a 9-line grid, not a candidate grid"}}, Kind::pm);
    expect_found(puzzle + "\n", {{1, "character 1 is '4', where a candidate string has '1', '.' or '0' (place 1 of cell 1)"}},
                 Kind::pm729);
    expect_found("name\n" + puzzle + "\n", {{2, as_csv}}, Kind::csv);
    // The refused first row does not use up the header's place for good: the puzzle below it is
    // still read as a CSV row.
    expect_found("1,2\n" + puzzle + "\n", {{1, "not a header row naming the columns"}, {2, as_csv}}, Kind::csv);
    // With no hint this same text is a header and a CSV row, as tested above; forced to lines, the
    // header becomes a bad line of its own.
    expect_found("puzzle\n" + puzzle + "\n", {{1, "character 1 is 'p', not a digit or '.'"}, {2, as_line}}, Kind::line);
}

}  // namespace
}  // namespace kelno::formats
