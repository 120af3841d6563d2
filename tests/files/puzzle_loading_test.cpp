// Loading a puzzle: the file-name question, the record count, the number
// questions, the format test and the screens of a failed load.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files_test_support.h"

namespace kelno::test {
namespace {

// Drives the loader through typed keys and checks what it leaves behind: the screen rows, the
// puzzle in the workbench, the engine's key and the remembered file. The fixture writes sample
// files into a scenario, and its load helper turns running out of keys into a false result, so a
// test can stop at a question and read it. Several tests load twice in one scenario, because the
// file name and count kept from the first load decide which question the second one asks. Failed
// loads are checked for leaving the earlier puzzle alone.
const std::string name_question = "enter filename (max 8 characters):";

// Starts with the key at "l", so a test can tell a load that leaves it alone from a failure screen
// that replaces it with Escape or "e". The two files cover both paths: one record loads without a
// number, three records ask for one.
class Loading : public ::testing::Test {
protected:
    Loading() {
        scenario.bench.engine.key = "l";
        scenario.write_file("one.txt", crlf_lines({puzzles[0]}));
        scenario.write_file("three.txt", crlf_lines(puzzles));
    }

    // Runs the loader on the keys; false when it was still waiting for a key
    // after the last one.
    bool load(std::string_view keys) {
        scenario.keys(keys);
        try {
            scenario.bench.files.load_puzzle_file();
            return true;
        } catch (const ProgramEnd&) {
            // Catching the end here keeps the scenario alive, so the question that was waiting can
            // still be read from its rows.
            return false;
        }
    }

    std::string row(int r) const { return trimmed(scenario.row(r)); }
    std::string loaded() const { return scenario.puzzle_text(); }
    bool keys_left() const { return scenario.platform.keys_left(); }

    const std::vector<std::string> puzzles = three_puzzles();
    Scenario scenario;
};

TEST_F(Loading, AFileOfOneRecordLoadsAtOnceAndIsNotOfferedAgain) {
    ASSERT_TRUE(load("one\r"));
    EXPECT_EQ(loaded(), zeros(puzzles[0]));
    EXPECT_EQ(scenario.bench.engine.key, "l");
    EXPECT_EQ(scenario.bench.files.state.puzzle_file_name, "one.txt");

    // With no keys at all the loader stops at its first question, which shows whether it offers
    // the old file or asks for a name.
    EXPECT_FALSE(load(""));
    EXPECT_EQ(row(1), name_question);
    EXPECT_EQ(row(2), "?");
}

TEST_F(Loading, AFileOfThreeRecordsAsksForTheNumber) {
    EXPECT_FALSE(load("three\r"));
    EXPECT_EQ(row(1), "this file contains 3 puzzles");
    EXPECT_EQ(row(2), "enter puzzle number ( 1 - 3 )");
    EXPECT_EQ(row(3), "?");
    // The grid is still the empty one of a new scenario: counting the records loads none of them.
    EXPECT_EQ(loaded(), std::string(81, '0'));
}

TEST_F(Loading, EachNumberLoadsItsRecord) {
    for (int number = 1; number <= 3; ++number) {
        // A second load in the same scenario would meet the offer of the current file, and "three"
        // would then answer the wrong question, so each number gets its own scenario.
        Scenario fresh;
        fresh.write_file("three.txt", crlf_lines(puzzles));
        fresh.keys("three\r" + std::to_string(number) + "\r");
        fresh.bench.files.load_puzzle_file();
        EXPECT_EQ(fresh.puzzle_text(), zeros(puzzles[number - 1])) << number;
    }
}

// Were a bad answer taken, the "2" after it would be left over or a
// different record loaded.
TEST_F(Loading, AnswersOutsideOneToThreeAskAgain) {
    // "3.6" must be refused as a whole: cut to 3 it would load the third puzzle and leave the "2"
    // unread. The empty answer asks again here, while at the offer of a current file it leads to
    // the file-name question.
    for (const char* bad : {"0", "4", "x", "", "-1", "99999", "3.6"}) {
        Scenario fresh;
        fresh.write_file("three.txt", crlf_lines(puzzles));
        fresh.keys("three\r" + std::string(bad) + "\r2\r");
        EXPECT_NO_THROW(fresh.bench.files.load_puzzle_file()) << bad;
        EXPECT_EQ(fresh.puzzle_text(), zeros(puzzles[1])) << bad;
        EXPECT_FALSE(fresh.platform.keys_left()) << bad;
    }
}

TEST_F(Loading, TheNextLoadOffersTheSameFile) {
    ASSERT_TRUE(load("three\r1\r"));
    EXPECT_FALSE(load(""));
    EXPECT_EQ(row(1), "the current file contains 3 puzzles");
    EXPECT_EQ(row(2), "enter puzzle number ( 1 - 3 ) or");
    EXPECT_EQ(row(3), "press return to load a different file");
    EXPECT_EQ(row(4), "?");
}

TEST_F(Loading, ANumberAtTheOfferLoadsFromTheSameFile) {
    ASSERT_TRUE(load("three\r1\r"));
    // 7 and 0 both lie outside 1 to 3 and are asked again; 2 is then taken as a record number,
    // with no file name typed.
    ASSERT_TRUE(load("7\r0\r2\r"));
    EXPECT_EQ(loaded(), zeros(puzzles[1]));
    EXPECT_FALSE(keys_left());
}

TEST_F(Loading, AnEmptyAnswerAtTheOfferAsksForAFileName) {
    ASSERT_TRUE(load("three\r1\r"));
    EXPECT_FALSE(load("\r"));
    EXPECT_EQ(row(1), name_question);
    // The load before stopped at the name question, so this one starts over: return first, then
    // the name.
    ASSERT_TRUE(load("\rone\r"));
    EXPECT_EQ(loaded(), zeros(puzzles[0]));
    EXPECT_FALSE(keys_left());
}

struct NameCase {
    const char* typed;
    const char* opened;  // "" when the answer is refused
};

// The limit of eight characters includes a typed ".txt": "abcd.txt" has eight and is kept,
// "abcde.txt" has nine and is refused. The ending is matched in lower case only, so "ab.TXT"
// becomes "ab.TXT.txt". A leading dot is refused, a trailing one is not.
const NameCase name_cases[] = {
    {"abcdefgh", "abcdefgh.txt"}, {"abcdefghi", ""},        {"ab.txt", "ab.txt"},
    {"abcd.txt", "abcd.txt"},     {"abcde.txt", ""},        {"ab.TXT", "ab.TXT.txt"},
    {"txt", "txt.txt"},           {"a.rtf", "a.rtf.txt"},       {"", ""},
    {".", ""},                    {"..", ""},               {".txt", ""},
    {".hidden", ""},              {"a.", "a..txt"},
};

class FileNames : public ::testing::TestWithParam<NameCase> {};

// Every name the answer could be taken for holds a decoy, so only the right
// one loads the expected puzzle.
TEST_P(FileNames, TheTypedNameIsCompletedOrRefused) {
    const NameCase& c = GetParam();
    const std::vector<std::string> puzzles = three_puzzles();
    Scenario scenario;
    scenario.write_file("good.txt", crlf_lines({puzzles[0]}));
    for (const std::string& decoy : {std::string(c.typed), std::string(c.typed) + ".txt"})
        scenario.write_file(decoy, crlf_lines({puzzles[1]}));
    const bool refused = std::string(c.opened).empty();
    // Written after the decoys because the right name is often one of them: for "ab.txt" this
    // replaces the decoy "ab.txt" and leaves "ab.txt.txt" with the wrong puzzle.
    if (!refused) scenario.write_file(c.opened, crlf_lines({puzzles[0]}));
    // A refused name must bring the question back, so "good" follows it as a second answer. An
    // accepted name gets no further keys, and asking again would end the test with ProgramEnd.
    scenario.keys(std::string(c.typed) + "\r" + (refused ? "good\r" : ""));
    scenario.bench.files.load_puzzle_file();
    EXPECT_EQ(scenario.bench.files.state.puzzle_file_name, refused ? "good.txt" : c.opened);
    EXPECT_EQ(scenario.puzzle_text(), zeros(puzzles[0]));
    EXPECT_FALSE(scenario.platform.keys_left());
}

INSTANTIATE_TEST_SUITE_P(Rules, FileNames, ::testing::ValuesIn(name_cases));

TEST_F(Loading, DotsAndZerosAreTheSameEmptyCells) {
    scenario.write_file("dots.txt", crlf_lines({puzzles[2]}));
    scenario.write_file("zeros.txt", crlf_lines({zeros(puzzles[2])}));
    ASSERT_TRUE(load("dots\r"));
    const std::string from_dots = loaded();
    // Clears the grid between the loads; otherwise the second check could pass on what the first
    // load left there.
    scenario.set_puzzle(std::string(81, '0'));
    ASSERT_TRUE(load("zeros\r"));
    EXPECT_EQ(loaded(), from_dots);
    EXPECT_EQ(from_dots, zeros(puzzles[2]));
}

TEST_F(Loading, OnlyTheFirst81CharactersCount) {
    // The "x" and the blank in the tail would fail the format test if they were looked at. The
    // second record makes the loader ask for a number, hence the "1".
    scenario.write_file("long.txt", crlf_lines({puzzles[1] + "12x. 9", puzzles[2]}));
    ASSERT_TRUE(load("long\r1\r"));
    EXPECT_EQ(loaded(), zeros(puzzles[1]));
}

TEST_F(Loading, BlanksBeforeARecordDoNoHarm) {
    // Were the three blanks counted as cells, the first 81 characters would hold them and miss the
    // last three cells of the puzzle.
    scenario.write_file("blanks.txt", "   " + puzzles[1] + "\r\n");
    ASSERT_TRUE(load("blanks\r"));
    EXPECT_EQ(loaded(), zeros(puzzles[1]));
}

// A file of LF-ended puzzle lines, as collections come, holds a puzzle a
// line; it is offered again as a file of several records is.
TEST_F(Loading, AFileOfLineFeedPuzzleLinesHoldsAPuzzleALine) {
    // The text after the second puzzle holds a comma, which must not add a record here: the count
    // stays at 3.
    scenario.write_file("unix.txt", puzzles[0] + "\n" + puzzles[1] + " 2.5,x\n" + puzzles[2] + "\n");
    EXPECT_FALSE(load("unix\r"));
    EXPECT_EQ(row(1), "this file contains 3 puzzles");
    // The load before ended at the number question, yet the file is already remembered: "2"
    // answers the offer. At a name question it would have been taken for "2.txt".
    ASSERT_TRUE(load("2\r"));
    EXPECT_EQ(loaded(), zeros(puzzles[1]));
    ASSERT_TRUE(load("3\r"));
    EXPECT_EQ(loaded(), zeros(puzzles[2]));
    EXPECT_FALSE(keys_left());
}

// Line feeds are dropped where a line is shorter than a puzzle, so such a
// file is a single record: a grid written in nine lines loads whole.
TEST_F(Loading, LineFeedLinesShorterThanAPuzzleAreOneRecord) {
    std::string grid;
    // Nine characters and a line feed per row; with the line feeds dropped the rows join into the
    // 81 cells of one record.
    for (int y = 0; y < 9; ++y) grid += puzzles[1].substr(9 * y, 9) + "\n";
    scenario.write_file("grid.txt", grid);
    ASSERT_TRUE(load("grid\r"));
    EXPECT_EQ(scenario.bench.files.state.puzzle_count, 1);
    EXPECT_EQ(loaded(), zeros(puzzles[1]));
    // The six letters of "puzzle" make the first line too short, so the two full lines after it do
    // not count as records either. The single record then begins with letters and fails the format
    // test.
    scenario.write_file("header.txt", "puzzle\n" + puzzles[0] + "\n" + puzzles[2] + "\n");
    ASSERT_TRUE(load("header\r" + std::string(escape)));
    EXPECT_EQ(scenario.bench.files.state.puzzle_count, 1);
    EXPECT_EQ(row(1), "this file is not the right format");
}

// The shipped collection, line feeds alone: its last record is reached, and
// the file is offered again with its count.
TEST_F(Loading, ALineFeedCollectionLoadsItsRecord95) {
    std::filesystem::copy_file(data_path("norvig_top95.txt"), scenario.dir / "top95.txt");
    const std::vector<std::string> lines = read_puzzles("norvig_top95.txt");
    ASSERT_EQ(lines.size(), 95u);
    EXPECT_FALSE(load("top95\r"));
    EXPECT_EQ(row(1), "this file contains 95 puzzles");
    EXPECT_EQ(row(2), "enter puzzle number ( 1 - 95 )");
    // 96 is one past the count and asks again; 95 is the last record, lines[94].
    ASSERT_TRUE(load("96\r95\r"));
    EXPECT_EQ(loaded(), zeros(lines[94]));
    EXPECT_FALSE(load(""));
    EXPECT_EQ(row(1), "the current file contains 95 puzzles");
    ASSERT_TRUE(load("94\r"));
    EXPECT_EQ(loaded(), zeros(lines[93]));
}

TEST_F(Loading, ATrailingEmptyLineCountsOneRecordMore) {
    // The empty string becomes a bare CR LF, which counts as a third record but holds no cells, so
    // choosing it fails the format test.
    scenario.write_file("trail.txt", crlf_lines({puzzles[0], puzzles[1], ""}));
    EXPECT_FALSE(load("trail\r"));
    EXPECT_EQ(row(1), "this file contains 3 puzzles");
    // A puzzle that is not in the file, so the last check can tell an untouched grid from a loaded
    // one.
    scenario.set_puzzle(puzzles[2]);
    ASSERT_TRUE(load("3\r" + std::string(escape)));
    EXPECT_EQ(row(1), "this file is not the right format");
    EXPECT_EQ(loaded(), zeros(puzzles[2]));
}

TEST_F(Loading, AtMost30000RecordsAreCounted) {
    std::string big;
    // Writes 29999 empty records, which makes puzzles[0] record 30000 and leaves two real puzzles
    // beyond the limit. The answer 30001 is therefore refused although the file has such a record.
    for (int record = 1; record < 30000; ++record) big += "\r\n";
    big += puzzles[0] + "\r\n" + puzzles[1] + "\r\n" + puzzles[2] + "\r\n";
    scenario.write_file("big.txt", big);
    EXPECT_FALSE(load("big\r"));
    EXPECT_EQ(row(1), "this file contains 30000 puzzles");
    EXPECT_EQ(row(2), "enter puzzle number ( 1 - 30000 )");
    ASSERT_TRUE(load("30001\r30000\r"));
    EXPECT_EQ(loaded(), zeros(puzzles[0]));
    EXPECT_FALSE(keys_left());
}

struct BadRecord {
    const char* what;
    std::string bytes;
};

class BadRecords : public ::testing::TestWithParam<BadRecord> {};

// A failed load leaves the puzzle as it was, so "recovery.txt" is never
// overwritten with a half-converted grid.
TEST_P(BadRecords, ShowTheFormatFailureAndKeepThePuzzle) {
    const std::vector<std::string> puzzles = three_puzzles();
    Scenario scenario;
    scenario.set_puzzle(puzzles[2]);
    scenario.write_file("bad.txt", GetParam().bytes);
    // "1" picks the first record where there are two; the failure screen
    // ignores it.
    scenario.keys("bad\r1\r" + std::string(escape));
    scenario.bench.files.load_puzzle_file();
    EXPECT_EQ(trimmed(scenario.row(1)), "this file is not the right format") << GetParam().what;
    EXPECT_EQ(trimmed(scenario.row(2)), "press 'l' to load another file");
    EXPECT_EQ(trimmed(scenario.row(3)), "press escape to return to the menu");
    EXPECT_EQ(trimmed(scenario.row(4)), "press 'e' to end");
    EXPECT_EQ(scenario.platform.beeps, 1);
    EXPECT_EQ(scenario.bench.engine.key, escape);
    EXPECT_EQ(scenario.bench.files.state.format_ok, 0);
    EXPECT_EQ(scenario.puzzle_text(), zeros(puzzles[2])) << GetParam().what;

    // Saving in mode "e" writes "recovery.txt" without a question, so the file shows what the
    // engine holds after the failed load.
    scenario.bench.engine.key = "e";
    scenario.bench.files.save_puzzle();
    EXPECT_EQ(scenario.read_file("recovery.txt"), zeros(puzzles[2]) + "\r\n");
}

// A digit in every cell, so each case below fails through its one change. None of it matches the
// puzzle set beforehand, and a partly converted record would show.
const std::string digits81 = "123456789" "456789123" "789123456" "234567891" "567891234" "891234567"
                             "345678912" "678912345" "912345678";

// The changed character is number 41, or number 81 for the last cell, so the test must look at the
// whole record before touching the puzzle. The comma splits its line into records of 50 and 31
// characters; the "1" in the keys picks the first.
INSTANTIATE_TEST_SUITE_P(
    Records, BadRecords,
    ::testing::Values(BadRecord{"a letter", digits81.substr(0, 40) + "x" + digits81.substr(41) + "\r\n"},
                      BadRecord{"a blank inside", digits81.substr(0, 40) + " " + digits81.substr(41) + "\r\n"},
                      BadRecord{"80 characters", digits81.substr(1) + "\r\n"},
                      BadRecord{"a letter in the last cell", digits81.substr(0, 80) + "a\r\n"},
                      BadRecord{"an empty file", ""},
                      BadRecord{"only Ctrl-Z", "\x1a"},
                      BadRecord{"cut short by a comma", digits81.substr(0, 50) + "," + digits81.substr(50) + "\r\n"}));

TEST_F(Loading, TheFailureScreenTakesOnlyItsThreeKeys) {
    scenario.write_file("bad.txt", "12345\r\n");
    // "x", a capital "E" and return are all passed over; Escape is the first key that the screen
    // accepts.
    ASSERT_TRUE(load("bad\rxE\r" + std::string(escape)));
    EXPECT_EQ(scenario.bench.engine.key, escape);
    EXPECT_FALSE(keys_left());

    ASSERT_TRUE(load("bad\re"));
    EXPECT_EQ(scenario.bench.engine.key, "e");

    // "l" goes back to the name question within the same call, and the good load that follows
    // leaves the key at "l" again.
    ASSERT_TRUE(load("bad\rlone\r"));
    EXPECT_EQ(loaded(), zeros(puzzles[0]));
    EXPECT_EQ(scenario.bench.engine.key, "l");
}

TEST_F(Loading, ARejectedRecordOfABigFileIsOfferedAgainAfterL) {
    scenario.write_file("mixed.txt", crlf_lines({puzzles[0], "bad record", puzzles[2]}));
    // Record 2 fails, "l" returns to the loader, and "3" answers the offer of the same file. If
    // the failure had dropped the file, "3" would be read as a name.
    ASSERT_TRUE(load("mixed\r2\rl3\r"));
    EXPECT_EQ(loaded(), zeros(puzzles[2]));
    EXPECT_FALSE(keys_left());
}

TEST_F(Loading, AMissingFileIsReportedAndThePuzzleKept) {
    scenario.set_puzzle(puzzles[1]);
    ASSERT_TRUE(load("nothere\r" + std::string(escape)));
    EXPECT_EQ(row(1), "I can't find a file called nothere.txt");
    EXPECT_EQ(row(2), "press 'l' to load another file");
    EXPECT_EQ(row(3), "press escape to return to the menu");
    EXPECT_EQ(row(4), "press 'e' to end");
    EXPECT_EQ(scenario.platform.beeps, 1);
    EXPECT_EQ(scenario.bench.engine.key, escape);
    EXPECT_EQ(loaded(), zeros(puzzles[1]));
}

TEST_F(Loading, TheMissingFileScreenActsOnItsKeys) {
    // "x" and return are ignored here as well, and "e" is left in the engine's key for the caller.
    ASSERT_TRUE(load("nothere\rx\re"));
    EXPECT_EQ(scenario.bench.engine.key, "e");
    EXPECT_FALSE(keys_left());
    ASSERT_TRUE(load("nothere\rlone\r"));
    EXPECT_EQ(loaded(), zeros(puzzles[0]));
    EXPECT_EQ(scenario.bench.engine.key, "l");
}

// From the menu: "e" on either failure screen is a normal end, which writes
// "recovery.txt" with the puzzle the failed load left alone.
TEST_F(Loading, EOnAFailureScreenEndsTheProgramWithThePuzzleSaved) {
    for (const char* typed : {"nothere", "bad"}) {
        Scenario run;
        run.write_file("bad.txt", "12345\r\n");
        run.set_puzzle(puzzles[1]);
        run.keys("l" + std::string(typed) + "\re");
        run.bench.run();
        EXPECT_EQ(run.read_file("recovery.txt"), zeros(puzzles[1]) + "\r\n") << typed;
    }
}

TEST_F(Loading, AfterAMissingFileTheNextLoadAsksForAName) {
    ASSERT_TRUE(load("three\r1\r"));
    // Return at the offer turns "three.txt" down, and the missing name then takes its place: the
    // next load offers neither of them.
    ASSERT_TRUE(load("\rnothere\r" + std::string(escape)));
    EXPECT_FALSE(load(""));
    EXPECT_EQ(row(1), name_question);
}

TEST_F(Loading, AnOfferedFileThatWasRemovedIsReportedMissing) {
    ASSERT_TRUE(load("three\r1\r"));
    // The offer is made from the remembered name and count, so the file's absence shows only when
    // record 2 is to be read.
    std::filesystem::remove(scenario.dir / "three.txt");
    ASSERT_TRUE(load("2\r" + std::string(escape)));
    EXPECT_EQ(row(1), "I can't find a file called three.txt");
    EXPECT_EQ(loaded(), zeros(puzzles[0]));
}

// The offer trusts the count of the last load; a record that is no longer
// there is a format failure, not the end of the program.
TEST_F(Loading, AFileThatShrankSinceItWasCountedFailsTheFormatTest) {
    ASSERT_TRUE(load("three\r1\r"));
    // The rewritten file holds a different puzzle as its only record; the grid staying at
    // puzzles[0] shows that this record is not loaded in place of the third.
    scenario.write_file("three.txt", crlf_lines({puzzles[1]}));
    ASSERT_TRUE(load("3\r" + std::string(escape)));
    EXPECT_EQ(row(1), "this file is not the right format");
    EXPECT_EQ(loaded(), zeros(puzzles[0]));
    EXPECT_EQ(scenario.bench.engine.key, escape);
}

TEST_F(Loading, NamesReachingOutsideTheDirectoryAreNotOpened) {
    std::filesystem::create_directory(scenario.dir / "sub");
    // The file exists and holds a good puzzle, so the report that it can't be found comes from the
    // name, not from the disk. "sub/p" is short enough to pass the length rule and is completed to
    // "sub/p.txt".
    scenario.write_file("sub/p.txt", crlf_lines({puzzles[1]}));
    ASSERT_TRUE(load("sub/p\r" + std::string(escape)));
    EXPECT_EQ(row(1), "I can't find a file called sub/p.txt");
    EXPECT_EQ(loaded(), std::string(81, '0'));
}

// A real collection with CR LF line ends, and the same collection as it is
// shipped, with line feeds alone and extra columns after a tab.
TEST_F(Loading, RealCollectionsLoad) {
    const std::vector<std::string> lines = read_puzzles("sudoku_exchange_easy.txt");
    ASSERT_EQ(lines.size(), 500u);
    scenario.write_file("easy.txt", crlf_lines({lines.begin(), lines.begin() + 5}));
    ASSERT_TRUE(load("easy\r2\r"));
    EXPECT_EQ(loaded(), zeros(lines[1]));

    std::filesystem::copy_file(data_path("sudoku_exchange_easy.txt"), scenario.dir / "shipped.txt");
    // The leading return turns down the offer of "easy.txt", which is still the current file,
    // before the new name is typed.
    ASSERT_TRUE(load("\rshipped\r500\r"));
    EXPECT_EQ(scenario.bench.files.state.puzzle_count, 500);
    EXPECT_EQ(loaded(), zeros(lines[499]));
}

}  // namespace
}  // namespace kelno::test
