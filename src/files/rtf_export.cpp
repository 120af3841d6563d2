#include <array>
#include <string>
#include <string_view>

#include "files/file_name_question.h"
#include "files/puzzle_files.h"

namespace kelno {

namespace {

constexpr int output_file = 2;

// Font 0 a fixed-pitch Courier New, colour 1 black, then the paragraph in
// bold 20 points, and the top rule: nine underlined blanks, each after a
// plain one, so the line lies over the nine digit positions of the first row.
constexpr std::array<std::string_view, 4> document_head = {
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fmodern\\fprq1\\fcharset0 Courier New;}}",
    "{\\colortbl ;\\red0\\green0\\blue0;}",
    "\\viewkind4\\uc1\\pard\\cf1\\lang2057\\b\\f0\\fs40",
    " \\ul  \\ulnone  \\ul  \\ulnone  \\ul  \\ulnone  \\ul  \\ulnone  \\ul  \\ulnone  \\ul  \\ulnone  "
    "\\ul  \\ulnone  \\ul  \\ulnone  \\ul  \\ulnone\\par",
};

// A separator and a digit position: "|" opens each box, and in the bottom row
// of a band the digit position is underlined to draw the box line below it.
std::string cell_text(Int value, int x, int y) {
    std::string text = value == 0 ? "  " : " " + std::to_string(value);
    if (x % 3 == 0) text[0] = '|';
    if (y % 3 == 2) return text.substr(0, 1) + "\\ul " + text.substr(1) + "\\ulnone ";
    return text;
}

std::string row_line(const Grid& puzzle, int y) {
    std::string line;
    for (int x = 0; x < 9; ++x) line += cell_text(puzzle[x][y], x, y);
    return line + "|   \\par";
}

}  // namespace

// The document is appended, so exporting twice to one name leaves two
// complete documents one after the other.
void PuzzleFiles::export_rtf() {
    state.save_file_name = ask_file_name(platform_, key_waits_, ".rtf");
    try {
        platform_.open_append(output_file, state.save_file_name);
        for (std::string_view line : document_head) platform_.write_line(output_file, line);
        for (int y = 0; y < 9; ++y) platform_.write_line(output_file, row_line(engine_.puzzle, y));
        platform_.write_line(output_file, "");
        platform_.write_line(output_file, "}");
        platform_.close_file(output_file);
    } catch (const PlatformError&) {
        report_write_failure();
    }
}

}  // namespace kelno
