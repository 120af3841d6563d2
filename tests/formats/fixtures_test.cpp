// One small file of each kind as the common tools write it, worked by hand:
// the puzzle each holds is written out below it cell by cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/text_records.h"
#include "formats/writers.h"

namespace kelno::formats {
namespace {

// A SadMan/SudoCue ".sdk" file: "#" and a letter for each piece of
// information, then the 9 rows with "." for an empty cell.
const std::string sdk_file =
    "#ARuud\r\n#DA random puzzle\r\n#B03-08-2006\r\n#LEasy\r\n"
    "2..1.5..3\r\n.54...71.\r\n.1.2.3.8.\r\n6.28.73.4\r\n.........\r\n1.53.98.6\r\n.2.7.1.6.\r\n.81...24.\r\n7..4.2..1\r\n";
const std::string sdk_puzzle = "200105003054000710010203080602807304000000000105309806020701060081000240700402001";

// Simple Sudoku's ".ss" file and its printed grid.
const std::string ss_file =
    ".3.|4..|...\n9.2|8.6|3.1\n...|...|.2.\n-----------\n8..|.6.|7..\n.6.|2.5|.9.\n..3|.4.|..8\n-----------\n"
    ".7.|...|...\n4.8|9.2|5.6\n...|..8|.3.\n";
const std::string ss_print =
    "*-----------*\n|.3.|4..|...|\n|9.2|8.6|3.1|\n|...|...|.2.|\n|---+---+---|\n|8..|.6.|7..|\n|.6.|2.5|.9.|\n"
    "|..3|.4.|..8|\n|---+---+---|\n|.7.|...|...|\n|4.8|9.2|5.6|\n|...|..8|.3.|\n*-----------*\n";
const std::string ss_puzzle = "030400000902806301000000020800060700060205090003040008070000000408902506000008030";

// The same puzzle's candidates as Simple Sudoku prints them, at a moment
// when r8c2 has been placed (a 1): the givens read are the puzzle's and it.
const std::string simple_sudoku_candidates =
    "*--------------------------------------------------------------------*\n"
    "| 1567   3      1567   | 4      12579  179    | 689    5678   579    |\n"
    "| 9      45     2      | 8      57     6      | 3      457    1      |\n"
    "| 1567   1458   14567  | 1357   13579  1379   | 4689   2      4579   |\n"
    "|----------------------+----------------------+----------------------|\n"
    "| 8      12459  1459   | 13     6      139    | 7      145    2345   |\n"
    "| 17     6      147    | 2      1378   5      | 14     9      34     |\n"
    "| 1257   1259   3      | 17     4      179    | 126    156    8      |\n"
    "|----------------------+----------------------+----------------------|\n"
    "| 12356  7      1569   | 1356   135    134    | 12489  148    249    |\n"
    "| 4      1      8      | 9      137    2      | 5      17     6      |\n"
    "| 1256   1259   1569   | 1567   157    8      | 1249   3      2479   |\n"
    "*--------------------------------------------------------------------*\n";
const std::string placed_puzzle = "030400000902806301000000020800060700060205090003040008070000000418902506000008030";

// HoDoKu's print of the same grid: ".", ":" and "'" at the corners.
const std::string hodoku_candidates =
    ".--------------------.--------------------.-------------------.\n"
    "| 1567  3     1567   | 4     12579  179   | 689    5678  579  |\n"
    "| 9     45    2      | 8     57     6     | 3      457   1    |\n"
    "| 1567  1458  14567  | 1357  13579  1379  | 4689   2     4579 |\n"
    ":--------------------+--------------------+-------------------:\n"
    "| 8     12459 1459   | 13    6      139   | 7      145   2345 |\n"
    "| 17    6     147    | 2     1378   5     | 14     9     34   |\n"
    "| 1257  1259  3      | 17    4      179   | 126    156   8    |\n"
    ":--------------------+--------------------+-------------------:\n"
    "| 12356 7     1569   | 1356  135    134   | 12489  148   249  |\n"
    "| 4     1     8      | 9     137    2     | 5      17    6    |\n"
    "| 1256  1259  1569   | 1567  157    8     | 1249   3     2479 |\n"
    "'--------------------'--------------------'-------------------'\n";

// Row 1 of that grid cell by cell, as a 729-character string has it; the
// other rows are every candidate, so that the string is long enough.
const std::string candidates_row_1 =
    "1...567..""..3......""1...567..""...4.....""12..5.7.9""1.....7.9"".....6.89"".....678.""....5.7.9";

// The CSV files of the public data sets: "quizzes,solutions" with "0"s, and
// "id,puzzle,solution,clues,difficulty" with "."s.
const std::string quizzes_file =
    "quizzes,solutions\n"
    "004300209005009001070060043006002087190007400050083000600000105003508690042910300,"
    "864371259325849761971265843436192587198657432257483916689734125713528694542916378\n";
const std::string quizzes_puzzle = "004300209005009001070060043006002087190007400050083000600000105003508690042910300";
const std::string puzzle_column_file =
    "id,puzzle,solution,clues,difficulty\n"
    "1,.5.7.3.6...7...8.....816.......3......5...1..73..4..869.6...2.484.572.93...4.9...,"
    "158723469367954821294816375619238547485697132732145986976381254841572693523469718,26,1.2\n";
const std::string puzzle_column_puzzle =
    "050703060007000800000816000000030000005000100730040086906000204840572093000409000";

// A collection line with its annotations after a tab, as the forum's lists have them.
const std::string forum_file =
    "........8..3...4...9..2..6.....79.......612...6.5.2.7...8...5...1.....2.4.5.....3\tHardest-00001;tarx0134\ttarek\t95532\n";
const std::string forum_puzzle = "000000008003000400090020060000079000000061200060502070008000500010000020405000003";

Record only_record(const std::string& text) {
    const std::vector<Outcome> outcomes = read_records(text);
    EXPECT_EQ(outcomes.size(), 1u) << text;
    if (outcomes.empty()) return {};
    EXPECT_EQ(outcomes.front().problem, "") << text;
    return outcomes.front().record;
}

std::string digits_of(std::uint16_t mask) {
    std::string digits;
    for (int d = 1; d <= 9; ++d)
        if ((mask & (1u << d)) != 0) digits += static_cast<char>('0' + d);
    return digits;
}

TEST(Fixtures, GridFilesOfTheDesktopTools) {
    const struct {
        std::string name, text, puzzle;
    } cases[] = {{"sdk", sdk_file, sdk_puzzle}, {"ss", ss_file, ss_puzzle}, {"ss print", ss_print, ss_puzzle}};
    for (const auto& c : cases) {
        const Record record = only_record(c.text);
        EXPECT_EQ(record.kind, Kind::grid) << c.name;
        EXPECT_EQ(line_text(record.cells), c.puzzle) << c.name;
        EXPECT_FALSE(record.candidates) << c.name;
    }
}

TEST(Fixtures, CandidateGridsOfTheExplainers) {
    for (const std::string& text : {simple_sudoku_candidates, hodoku_candidates}) {
        const Record record = only_record(text);
        EXPECT_EQ(record.kind, Kind::pm);
        EXPECT_EQ(line_text(record.cells), placed_puzzle);
        ASSERT_TRUE(record.candidates);
        EXPECT_EQ(digits_of((*record.candidates)[0]), "1567");
        EXPECT_EQ(digits_of((*record.candidates)[40]), "1378");
        EXPECT_EQ(digits_of((*record.candidates)[80]), "2479");
    }
    EXPECT_EQ(only_record(simple_sudoku_candidates).candidates, only_record(hodoku_candidates).candidates);
}

TEST(Fixtures, CandidateString) {
    std::string text = candidates_row_1;
    for (std::size_t cell = 9; cell < 81; ++cell) text += "123456789";
    const Record record = only_record(text + "\n");
    EXPECT_EQ(record.kind, Kind::pm729);
    EXPECT_EQ(line_text(record.cells), "030400000" + std::string(72, '0'));
    EXPECT_EQ(digits_of((*record.candidates)[4]), "12579");
    EXPECT_EQ(digits_of((*record.candidates)[8]), "579");
}

TEST(Fixtures, CsvFilesOfTheDataSets) {
    const Record quizzes = only_record(quizzes_file);
    EXPECT_EQ(quizzes.kind, Kind::csv);
    EXPECT_EQ(line_text(quizzes.cells), quizzes_puzzle);
    EXPECT_EQ(quizzes.extra, ",864371259325849761971265843436192587198657432257483916689734125713528694542916378");
    const Record column = only_record(puzzle_column_file);
    EXPECT_EQ(line_text(column.cells), puzzle_column_puzzle);
    EXPECT_EQ(column.extra, ",1,158723469367954821294816375619238547485697132732145986976381254841572693523469718,26,1.2");
}

TEST(Fixtures, CollectionLineWithItsNotes) {
    const Record record = only_record(forum_file);
    EXPECT_EQ(record.kind, Kind::line);
    EXPECT_EQ(line_text(record.cells), forum_puzzle);
    EXPECT_EQ(record.extra, "\tHardest-00001;tarx0134\ttarek\t95532");
}

}  // namespace
}  // namespace kelno::formats
