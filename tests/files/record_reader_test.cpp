// Reading puzzle files record by record, and where reading fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files_test_support.h"

namespace kelno::test {
namespace {

// Puts files of known bytes into a scenario's folder and compares what the platform reads from
// them with the expected records. One parameterized test does this for two tables, the classic
// splitting rules and the one-record-a-line rules, by the same calls, so the choice between the
// rules is left to the platform. The tests after it cover the errors: a read past the last record,
// a missing file and names that open_input refuses. All of them use file number 1, which must be
// closed or refused before it is opened again.
struct RecordCase {
    const char* what;
    std::string bytes;
    // Its size also bounds the reading loop, so it has to be the full list, not just the first
    // records.
    std::vector<std::string> records;
};

// A cut record is still read to its end: of 200 sevens 82 are kept, the other 118 are dropped up
// to the CR, and the next record is B. "\x1a" stands as a literal of its own before "B" and "CD",
// because those letters are hex digits and would otherwise become part of the escape.
const RecordCase record_cases[] = {
    {"CR LF ends each record", "A\r\nB\r\n", {"A", "B"}},
    {"a trailing empty line is one record more", "A\r\nB\r\n\r\n", {"A", "B", ""}},
    {"the last line needs no line end", "A\r\nB", {"A", "B"}},
    {"line feeds alone are dropped", "AB\nCD\n", {"ABCD"}},
    {"a carriage return alone ends a record", "A\rB\r", {"A", "B"}},
    {"only one line feed after CR is skipped", "A\r\n\nB", {"A", "B"}},
    {"a comma ends a record", "A,B\r\n", {"A", "B"}},
    {"a comma then a line end leaves an empty record", "A,\r\nB", {"A", "", "B"}},
    {"leading blanks are skipped, inner ones kept", "   A B \r\n", {"A B "}},
    {"a line of blanks is an empty record", "   \r\nA", {"", "A"}},
    {"tabs inside a record are dropped", "A\tB\r\n", {"AB"}},
    {"a quoted record runs to the next quote", "\"A,B\r\nC\"\r\nD\r\n", {"A,B\r\nC", "D"}},
    {"a comma after a quote ends that record", "\"A\",B", {"A", "B"}},
    {"Ctrl-Z at a line start ends the file", "A\r\n\x1a" "B\r\n", {"A"}},
    {"Ctrl-Z inside a record ends it and the file", "AB\x1a" "CD\r\n", {"AB"}},
    {"an empty file has no records", "", {}},
    {"empty lines are empty records", "\r\n\r\n", {"", ""}},
    {"a long record keeps 82 characters", std::string(200, '7') + "\r\nB", {std::string(82, '7'), "B"}},
    {"a long quoted record too", "\"" + std::string(300, '1') + "\",B\r\n", {std::string(82, '1'), "B"}},
    {"82 characters are kept whole", std::string(82, '5'), {std::string(82, '5')}},
};

// GoogleTest builds a new fixture for each case, so no case sees the in.txt or the open file
// number of another.
class RecordReader : public ::testing::TestWithParam<RecordCase> {
protected:
    Scenario scenario;
};

// Records are read while the end is not reached, the way the loader counts.
TEST_P(RecordReader, SplitsTheFileIntoRecords) {
    const RecordCase& c = GetParam();
    scenario.write_file("in.txt", c.bytes);
    Platform& platform = scenario.platform;
    platform.open_input(1, "in.txt");
    // The length counts the raw bytes, line ends and dropped characters included: "A\r\nB\r\n" is
    // 6, though its records hold 2 characters.
    EXPECT_EQ(platform.file_length(1), static_cast<long>(c.bytes.size()));
    // The loop stops after one record more than expected. That extra record is enough to make the
    // comparison fail, and a reader that never reports the end cannot hang the test.
    std::vector<std::string> records;
    while (!platform.end_of_file(1) && records.size() <= c.records.size()) records.push_back(platform.read_record(1));
    platform.close_file(1);
    EXPECT_EQ(records, c.records) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Rules, RecordReader, ::testing::ValuesIn(record_cases));

// Lines a puzzle long, of two kinds so that a record's cut shows.
const std::string ones(81, '1');
// Constants in one file are initialised in the order they stand, so both lines must come before
// line_cases, which builds its bytes from them.
const std::string twos(81, '2');

// Nine times "123456789\n" makes lines of 9 characters, too short for a puzzle, so the classic
// rules drop the line feeds and leave one record of 81 digits.
std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

// A file without a carriage return whose every line is a puzzle long is read
// one record a line; any other keeps the classic rules.
const RecordCase line_cases[] = {
    {"each line feed ends a record", ones + "\n" + twos + "\n", {ones, twos}},
    {"the last line needs no line feed", ones + "\n" + twos, {ones, twos}},
    {"a single line of a puzzle", ones, {ones}},
    {"commas are text in the line", ones + ",3,4\n" + twos + ",5\n", {ones + ",", twos + ","}},
    {"leading blanks are skipped, tabs dropped", "  \t" + ones + "\t7\n" + twos, {ones + "7", twos}},
    {"a quoted line holds the record to the next quote", "\"" + ones + "\",x\n" + twos, {ones, twos}},
    {"a quoted record ends at its line's end", "\"" + ones + "\n" + twos, {ones, twos}},
    {"a long line keeps 82 characters", std::string(300, '7') + "\n" + ones, {std::string(82, '7'), ones}},
    {"Ctrl-Z ends the file, and what follows does not count", ones + "\n\x1a" + "short\r\n", {ones}},
    {"Ctrl-Z inside a line ends it", ones + "8\x1a" + "9\n" + twos, {ones + "8"}},
    {"a carriage return anywhere keeps the classic rules", ones + "\n" + twos + "\r\n", {ones + "2"}},
    {"so does a short line", ones + "\nshort\n" + twos + "\n", {ones + "s"}},
    {"and an empty line", ones + "\n\n" + twos + "\n", {ones + "2"}},
    {"and a short last line", ones + "\n" + "12", {ones + "1"}},
    {"a 9-line grid is one record", repeated("123456789\n", 9), {repeated("123456789", 9)}},
    {"a line one short of a puzzle", std::string(80, '3') + "\n" + twos + "\n", {std::string(80, '3') + "22"}},
    // The whole file is tested, in blocks of some kilobytes.
    {"lines far into the file", repeated(ones + "\n", 300), std::vector<std::string>(300, ones)},
    {"a line longer than a block", std::string(40000, '7') + "\n" + ones, {std::string(82, '7'), ones}},
    {"a short line far into the file", repeated(ones + "\n", 300) + "short\n" + twos, {std::string(82, '1')}},
    {"a carriage return far into the file", repeated(ones + "\n", 300) + "\r\n", {std::string(82, '1')}},
    {"Ctrl-Z far into the file", repeated(ones + "\n", 300) + "\x1a\r\n", std::vector<std::string>(300, ones)},
};

// The 82nd character shows which rules were used. With a CR in the file, 81 ones, a dropped line
// feed and the first 2 make one record, ones + "2"; without it the line feed ends the record after
// the 81 ones. The prefix Lines keeps these cases apart from those under Rules.
INSTANTIATE_TEST_SUITE_P(Lines, RecordReader, ::testing::ValuesIn(line_cases));

// The CR LF after A belongs to the first record and leaves no empty one behind, so the second read
// is already past the end.
TEST(RecordReading, ReadingPastTheEndIsAnError) {
    Scenario scenario;
    scenario.write_file("in.txt", "A\r\n");
    Platform& platform = scenario.platform;
    platform.open_input(1, "in.txt");
    EXPECT_EQ(platform.read_record(1), "A");
    // The error is caught by hand because EXPECT_THROW would check only its type, not its code.
    // FAIL is reached only if nothing was thrown.
    try {
        platform.read_record(1);
        FAIL() << "read past the end";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.code, error_code::input_past_end);
    }
    platform.close_file(1);
}

// The error has to come from open_input itself; no read is tried.
TEST(RecordReading, AMissingFileIsError53) {
    Scenario scenario;
    try {
        scenario.platform.open_input(1, "missing.txt");
        FAIL() << "opened a missing file";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.code, error_code::file_not_found);
    }
}

// Only files of the current directory may be opened, and only regular files
// are text files; after the refusal the file number is free again.
TEST(RecordReading, NamesOutsideTheDirectoryAndDirectoriesAreRefused) {
    Scenario scenario;
    std::filesystem::create_directory(scenario.dir / "sub");
    // The file does exist, so its refusal must come from the folder in the name and not from a
    // missing file.
    scenario.write_file("sub/in.txt", "A\r\n");
    // A plain name passes the check on names, so this one is refused for what it is, with
    // file_access instead of bad_file_name.
    std::filesystem::create_directory(scenario.dir / "folder.txt");
    // A device would read for ever; the loader's fifo is in the program's fault table.
    std::filesystem::create_symlink("/dev/zero", scenario.dir / "zero.txt");
    const struct {
        // A std::string, since one name holds a null character: the length 7 given with "in\0.txt"
        // keeps the part after the null, which a C string would lose.
        std::string name;
        int code;
    } refusals[] = {
        {"sub/in.txt", error_code::bad_file_name},
        {"../in.txt", error_code::bad_file_name},
        {std::string("in\0.txt", 7), error_code::bad_file_name},
        {"", error_code::bad_file_name},
        {"folder.txt", error_code::file_access},
        {"zero.txt", error_code::file_access},
    };
    // Each row opens number 1 again with no close between, so a refusal that kept the number would
    // disturb the next row.
    for (const auto& refusal : refusals) {
        try {
            scenario.platform.open_input(1, refusal.name);
            FAIL() << "opened " << refusal.name;
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.code, refusal.code) << refusal.name;
        }
    }
    // The text differs from the A in sub/in.txt, so reading B shows that the current folder's file
    // was opened.
    scenario.write_file("in.txt", "B\r\n");
    scenario.platform.open_input(1, "in.txt");
    EXPECT_EQ(scenario.platform.read_record(1), "B");
    scenario.platform.close_file(1);
}

}  // namespace
}  // namespace kelno::test
