/*
 * Checks how raw bytes become lines and how each line is taken as a puzzle, skipped or turned down
 * with a message. Both steps run together in read_all, which puts the bytes in a temporary file
 * and passes each line LineReader finds there to read_puzzle_line. The PuzzleLine tests look at
 * one line at a time through read_one; the LineReader tests give read_all several lines, where
 * line ends and lengths matter. Grids are compared as text with 0 for an empty cell, so one
 * constant serves as the expected grid for every way of writing it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "batch/line_reader.h"
#include "batch/puzzle_line.h"
#include "solver/grid_text.h"

namespace kelno::batch {
namespace {

const std::string puzzle = "000000000000000001000002030000003020001040000005000060030000004070080009620007000";

std::string with_empty(std::string text, char empty) {
    for (char& c : text)
        if (c == '0') c = empty;
    return text;
}

std::string with_dots(const std::string& text) { return with_empty(text, '.'); }

// What became of one line; grid stays empty unless kind is puzzle, and problem holds the message
// the tests compare for a bad line.
struct Read {
    LineKind kind;
    std::string problem;
    std::string grid;
};

std::vector<Read> read_all(const std::string& bytes) {
    std::FILE* stream = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    // The reader works on the descriptor, not on the stream, so the bytes must leave the stream's
    // buffer and the file offset must go back to 0 before it starts.
    std::fflush(stream);
    std::rewind(stream);
    LineReader reader(fileno(stream), "input.txt");
    std::vector<Read> lines;
    LineText text;
    while (reader.next(text)) {
        GridText puzzle{};
        std::string problem;
        const LineKind kind = read_puzzle_line(text, puzzle, problem);
        // Only an accepted line is turned into a grid; for the others the zero-filled buffer need
        // not hold a puzzle.
        const std::string grid = kind == LineKind::puzzle ? grid_to_text(grid_from_text(text_view(puzzle))) : "";
        // The text a puzzle is read as is the one its grid has.
        if (kind == LineKind::puzzle) {
            EXPECT_EQ(text_view(puzzle), grid);
        }
        lines.push_back({kind, problem, grid});
    }
    std::fclose(stream);
    return lines;
}

Read read_one(const std::string& line) {
    const std::vector<Read> lines = read_all(line + "\n");
    EXPECT_EQ(lines.size(), 1u) << line;
    // The expectation above doesn't stop the function, and front() on an empty vector is
    // undefined, hence the fallback.
    return lines.empty() ? Read{} : lines.front();
}

// Blanks before the puzzle and a comma after it are how people and CSV
// files write puzzles, and the program's loader takes them too.
TEST(PuzzleLine, AcceptsThePuzzleAloneOrFollowedByABlankATabOrAComma) {
    const std::string cases[] = {
        puzzle, with_dots(puzzle), puzzle + " 3.2", puzzle + "\tHardestSudokusThread-00001;tarx0134\ttarek\t9553", puzzle + " ",
        puzzle + "\t", puzzle + ",", puzzle + "," + puzzle, "  " + puzzle, "\t " + puzzle + "\tnote",
        with_empty(puzzle, '*'), with_empty(puzzle, '_'), with_empty(puzzle, '-'), with_empty(puzzle, 'x') + " 1.2"};
    for (const std::string& line : cases) {
        const Read read = read_one(line);
        EXPECT_EQ(read.kind, LineKind::puzzle) << line << " " << read.problem;
        EXPECT_EQ(read.grid, puzzle) << line;
    }
}

TEST(PuzzleLine, SkipsBlankAndCommentLines) {
    // The empty string still reaches the reader as a line, because read_one adds the line feed. A
    // # in front wins even over a complete puzzle.
    for (const std::string& line : std::vector<std::string>{"", " ", "\t \t", "#", "# a comment", "#" + puzzle})
        EXPECT_EQ(read_one(line).kind, LineKind::skipped) << "[" << line << "]";
}

// Positions count from 1 and include leading blanks, but the length of a short puzzle doesn't:
// three blanks, 81 cells and a 5 give character 85, while two blanks and 79 cells give "only 79".
// A wrong character is named before a wrong length, as with 20 cells followed by 0xff. An x passes
// as the empty cell when used throughout, but mixed with a - it is turned down, and the first of
// the two marks is named.
TEST(PuzzleLine, NamesWhatIsWrongWithABadLine) {
    const struct {
        std::string line;
        std::string problem;
    } cases[] = {
        {puzzle.substr(0, 80), "only 80 characters, a puzzle has 81"},
        {"12345", "only 5 characters, a puzzle has 81"},
        {puzzle + "5", "character 82 is '5', not a blank, a tab or a comma after the 81 of the puzzle"},
        {puzzle + ";", "character 82 is ';', not a blank, a tab or a comma after the 81 of the puzzle"},
        {"   " + puzzle + "5", "character 85 is '5', not a blank, a tab or a comma after the 81 of the puzzle"},
        {"  " + puzzle.substr(0, 79), "only 79 characters, a puzzle has 81"},
        {"  y" + puzzle, "character 3 is 'y', not a digit or '.'"},
        {"y" + puzzle.substr(1), "character 1 is 'y', not a digit or '.'"},
        {"x-" + with_empty(puzzle, 'x').substr(2), "character 1 is 'x', not a digit or '.'"},
        {puzzle.substr(0, 40) + "a" + puzzle.substr(41), "character 41 is 'a', not a digit or '.'"},
        {puzzle.substr(0, 10) + " " + puzzle.substr(11), "character 11 is byte 0x20, not a digit or '.'"},
        {std::string(1, '\0') + puzzle.substr(1), "character 1 is byte 0x00, not a digit or '.'"},
        {puzzle.substr(0, 20) + "\xff\xfe", "character 21 is byte 0xff, not a digit or '.'"},
    };
    for (const auto& c : cases) {
        const Read read = read_one(c.line);
        EXPECT_EQ(read.kind, LineKind::bad) << c.line;
        EXPECT_EQ(read.problem, c.problem) << c.line;
    }
}

TEST(LineReader, EndsLinesAtLineFeedsWithOrWithoutCarriageReturns) {
    const std::vector<Read> lines =
        read_all(puzzle + "\r\n\r\n# note\r\n" + with_dots(puzzle) + "\n" + puzzle.substr(1) + "\r\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].grid, puzzle);
    EXPECT_EQ(lines[1].kind, LineKind::skipped);
    EXPECT_EQ(lines[2].kind, LineKind::skipped);
    EXPECT_EQ(lines[3].grid, puzzle);
    // The carriage return is not part of the text: counted in, it would make 81 characters of
    // these 80.
    EXPECT_EQ(lines[4].problem, "only 80 characters, a puzzle has 81");
    // A carriage return as the last byte ends the second line and starts no third one.
    const std::vector<Read> last_without_end = read_all(puzzle + "\n" + puzzle + "\r");
    ASSERT_EQ(last_without_end.size(), 2u);
    EXPECT_EQ(last_without_end[1].grid, puzzle);
    EXPECT_TRUE(read_all("").empty());
}

// Lines ended by carriage returns alone, as old Macintosh files and the
// program's loader have them, are lines too; a carriage return and a line
// feed are one line end, also where a block of the reader ends between them.
TEST(LineReader, ACarriageReturnAloneEndsALine) {
    // The second puzzle ends at the first of the two carriage returns; the other one, with its
    // line feed, ends an empty line, which makes four lines.
    const std::vector<Read> lines = read_all(puzzle + "\r" + puzzle + "\r\r\n" + puzzle + "\r");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].grid, puzzle);
    EXPECT_EQ(lines[1].grid, puzzle);
    EXPECT_EQ(lines[2].kind, LineKind::skipped);
    EXPECT_EQ(lines[3].grid, puzzle);
    // 81 cells, a blank and 65453 letters make 65535 bytes, so the carriage return is byte 65536
    // and the line feed is the first one after 1 << 16. Taken as two line ends, they would give a
    // third line.
    const std::string filling = puzzle + " " + std::string((1 << 16) - 83, 'y');
    const std::vector<Read> split = read_all(filling + "\r\n" + puzzle + "\n");
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0].grid, puzzle);
    EXPECT_EQ(split[1].grid, puzzle);
}

// Lines much longer than the reader's block keep only their start, and the
// lines after them are found where they are.
TEST(LineReader, HugeLinesCostNoMoreThanTheirStart) {
    const std::string huge = puzzle + " " + std::string(300000, 'x');
    const std::string bad = std::string(200000, '1');
    const std::vector<Read> lines = read_all(huge + "\n" + bad + "\r\n" + puzzle + "\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].grid, puzzle);
    // Naming character 82 needs at least that much of the line kept, however much of the rest is
    // dropped.
    EXPECT_EQ(lines[1].problem, "character 82 is '1', not a blank, a tab or a comma after the 81 of the puzzle");
    EXPECT_EQ(lines[2].grid, puzzle);
}

}  // namespace
}  // namespace kelno::batch
