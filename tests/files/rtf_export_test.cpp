// The printable RTF document, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files_test_support.h"

namespace kelno::test {
namespace {

// Exports a grid under a typed name and compares the file written with a document put together
// here from fixed lines. These opening lines, nine grid rows and two closing lines make up one
// document, and the fixture's export_as types the name and runs the export. The tests share the
// row tables, so a change in the layout has to be made in the tables and in the check of line ten,
// which counts lines.
const std::vector<std::string> head = {
    R"({\rtf1\ansi\deff0{\fonttbl{\f0\fmodern\fprq1\fcharset0 Courier New;}})",
    R"({\colortbl ;\red0\green0\blue0;})",
    R"(\viewkind4\uc1\pard\cf1\lang2057\b\f0\fs40)",
    R"( \ul  \ulnone  \ul  \ulnone  \ul  \ulnone  \ul  \ulnone  \ul  \ulnone  \ul  \ulnone  \ul  \ulnone  \ul  \ulnone  \ul  \ulnone\par)",
};

const std::string empty_row = R"(|     |     |     |   \par)";
const std::string empty_bottom_row =
    R"(|\ul  \ulnone  \ul  \ulnone  \ul  \ulnone |\ul  \ulnone  \ul  \ulnone  \ul  \ulnone |\ul  \ulnone  \ul  \ulnone  \ul  \ulnone |   \par)";

std::string document(const std::vector<std::string>& rows) {
    // A copy, so that the shared head stays as it is for the next document.
    std::vector<std::string> lines = head;
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back("");
    lines.push_back("}");
    return crlf_lines(lines);
}

// Row 0 holds 1 to 9, row 2 (a band's bottom row) a 4 and a 5 at its ends,
// cell (3, 5) a 7 and cell (8, 8) a 9.
const std::string known_grid = "123456789"
                               "000000000"
                               "400000005"
                               "000000000"
                               "000000000"
                               "000700000"
                               "000000000"
                               "060000000"
                               "000000009";

// Row 7 is not the bottom of a band, so its 6 stands without underline: cell 0, a gap, then the 6
// in cell 1 give "|  6  |".
const std::vector<std::string> known_rows = {
    R"(|1 2 3|4 5 6|7 8 9|   \par)",
    empty_row,
    R"(|\ul 4\ulnone  \ul  \ulnone  \ul  \ulnone |\ul  \ulnone  \ul  \ulnone  \ul  \ulnone |\ul  \ulnone  \ul  \ulnone  \ul 5\ulnone |   \par)",
    empty_row,
    empty_row,
    R"(|\ul  \ulnone  \ul  \ulnone  \ul  \ulnone |\ul 7\ulnone  \ul  \ulnone  \ul  \ulnone |\ul  \ulnone  \ul  \ulnone  \ul  \ulnone |   \par)",
    empty_row,
    R"(|  6  |     |     |   \par)",
    R"(|\ul  \ulnone  \ul  \ulnone  \ul  \ulnone |\ul  \ulnone  \ul  \ulnone  \ul  \ulnone |\ul  \ulnone  \ul  \ulnone  \ul 9\ulnone |   \par)",
};

const std::vector<std::string> empty_rows = {empty_row, empty_row, empty_bottom_row,
                                             empty_row, empty_row, empty_bottom_row,
                                             empty_row, empty_row, empty_bottom_row};

class Export : public ::testing::Test {
protected:
    // The "\r" is the Enter that ends the name. The keys must be queued before export_rtf runs, as
    // it takes the name from them.
    void export_as(std::string_view typed) {
        scenario.bench.engine.key = "p";
        scenario.keys(std::string(typed) + "\r");
        scenario.bench.files.export_rtf();
    }

    Scenario scenario;
};

TEST_F(Export, AKnownGridGivesTheDocumentByteForByte) {
    scenario.set_puzzle(known_grid);
    export_as("grid");
    EXPECT_EQ(scenario.read_file("grid.rtf"), document(known_rows));
    // The export must leave both the key set by export_as and the puzzle unchanged.
    EXPECT_EQ(scenario.bench.engine.key, "p");
    EXPECT_EQ(scenario.puzzle_text(), known_grid);
}

TEST_F(Export, TheSeventhInCellThreeFiveIsOnLineTen) {
    scenario.set_puzzle(known_grid);
    export_as("grid");
    const std::string text = scenario.read_file("grid.rtf");
    std::size_t start = 0;
    for (int line = 1; line < 10; ++line) start = text.find("\r\n", start) + 2;
    const std::string line10 = text.substr(start, text.find("\r\n", start) - start);
    EXPECT_NE(line10.find(R"(|\ul 7\ulnone )"), std::string::npos) << line10;
}

TEST_F(Export, AnEmptyGridIsAnEmptyPrintableGrid) {
    export_as("empty");
    EXPECT_EQ(scenario.read_file("empty.rtf"), document(empty_rows));
}

// "two" and "two.rtf" name the same file, so an extension already typed is not added again, and
// each export goes after the existing text.
TEST_F(Export, ExportingTwiceLeavesTwoDocumentsAfterWhatWasThere) {
    scenario.write_file("two.rtf", "earlier\r\n");
    export_as("two");
    scenario.set_puzzle(known_grid);
    export_as("two.rtf");
    EXPECT_EQ(scenario.read_file("two.rtf"), "earlier\r\n" + document(empty_rows) + document(known_rows));
}

// The first answer, nine letters long, leaves no file and the next one is used. Another extension
// is kept as part of the name, so "grid.txt" becomes "grid.txt.rtf".
TEST_F(Export, TheNameGetsTheRtfExtension) {
    export_as("abcdefghi\rgrid.txt");
    EXPECT_TRUE(scenario.file_exists("grid.txt.rtf"));
    EXPECT_FALSE(scenario.file_exists("grid.txt"));
    EXPECT_FALSE(scenario.file_exists("abcdefghi.rtf"));
}

}  // namespace
}  // namespace kelno::test
