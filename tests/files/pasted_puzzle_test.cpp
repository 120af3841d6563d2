// A puzzle taken from pasted text: the forms read, and the refusal of text
// that holds no puzzle of them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "files/pasted_puzzle.h"

namespace kelno::test {
namespace {

// Feeds pasted texts to puzzle_from_text and compares the result with an expected grid, or with no
// value where the text must be refused. One puzzle, spelled once with dots and once with zeros, is
// the source of the cases; helper functions recast it as grids and as a candidate string. The
// accepted forms must all come back as the zeros spelling.
const std::string dots = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
const std::string zeros = "400000805030000000000700000020000060000080400000010000000603070500200000104000000";

std::string nine_lines(const std::string& line) {
    std::string text;
    for (int row = 0; row < 9; ++row) text += line.substr(9 * static_cast<std::size_t>(row), 9) + "\n";
    return text;
}

std::string boxed(const std::string& line) {
    std::string text;
    for (int row = 0; row < 9; ++row) {
        if (row == 3 || row == 6) text += "------+-------+------\n";
        for (int column = 0; column < 9; ++column) {
            // Each cell is followed by a blank, so the first row becomes "4 . . | . . . | 8 . 5 "
            // with a blank at its end.
            if (column == 3 || column == 6) text += "| ";
            text += line[9 * static_cast<std::size_t>(row) + static_cast<std::size_t>(column)];
            text += ' ';
        }
        text += "\n";
    }
    return text;
}

// Each given its one candidate, each empty cell all nine.
std::string candidate_string(const std::string& line) {
    std::string text;
    // Needs the zeros spelling: "0" becomes "123456789" and "4" becomes "...4.....", 729
    // characters in all, but a "." would match no digit and come out as nine dots.
    for (const char c : line)
        for (char d = '1'; d <= '9'; ++d) text += c == '0' || c == d ? d : '.';
    return text;
}

struct PastedCase {
    const char* what;
    std::string text;
    std::optional<std::string> puzzle;
};

// Replacing character 40 keeps the length at 81, so those cases fail on the character alone; the
// line cut into 9 and 72 still has 81 cells.
const PastedCase pasted_cases[] = {
    {"dots for empty cells", dots, zeros},
    {"zeros for empty cells", zeros, zeros},
    {"blanks and line ends around it", " \t\r\n" + dots + "\r\n\n ", zeros},
    {"a collection's further columns after a tab", dots + "\t2.5\t" + zeros, zeros},
    {"after a blank", dots + " rating 7.1", zeros},
    {"after a comma", dots + ",x", zeros},
    {"empty text", "", std::nullopt},
    {"only blanks", " \r\n\t", std::nullopt},
    {"one cell short", dots.substr(1), std::nullopt},
    {"one digit more", dots + "1", std::nullopt},
    {"a letter among the cells", dots.substr(0, 40) + "k" + dots.substr(41), std::nullopt},
    {"a blank among the cells", dots.substr(0, 40) + " " + dots.substr(41), std::nullopt},
    {"two puzzles on two lines", dots + "\n" + zeros, std::nullopt},
    {"a line cut in two", dots.substr(0, 9) + "\n" + dots.substr(9, 72), std::nullopt},
    {"a grid of nine lines", nine_lines(dots), zeros},
    {"a grid with box lines, as the desktop tools print it", boxed(dots), zeros},
    {"a candidate string: its givens", candidate_string(zeros), zeros},
};

class PastedPuzzle : public ::testing::TestWithParam<PastedCase> {};

TEST_P(PastedPuzzle, IsReadOrRefused) {
    const PastedCase& c = GetParam();
    EXPECT_EQ(puzzle_from_text(c.text), c.puzzle) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Texts, PastedPuzzle, ::testing::ValuesIn(pasted_cases));

}  // namespace
}  // namespace kelno::test
