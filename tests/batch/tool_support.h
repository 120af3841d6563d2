// Runs the built kelno-batch, and the built kelno headless, from the
// current directory (a scenario's fresh one).
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kelno::test {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string file_text(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void write_text(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
}

// `arguments` go through the shell as they stand; standard input is
// `input` unless the arguments redirect it.
inline ToolRun run_batch(const std::string& arguments, const std::string& input = "") {
    write_text("tool-in.txt", input);
    const std::string command = std::string("'") + KELNO_BATCH_BINARY + "' " + arguments +
                                " < tool-in.txt > tool-out.txt 2> tool-err.txt";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, file_text("tool-out.txt"), file_text("tool-err.txt")};
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The rating line of the program itself: the puzzle loaded from a file of
// one record and rated from the menu, the screen's text written when the
// keys run out at the rating's key wait.
inline std::string menu_rating_line(const std::string& cells) {
    write_text("one.txt", cells + "\r\n");
    const std::string command = std::string("printf 'lone\\rr' | KELNO_HEADLESS=1 KELNO_SCREEN_TEXT=screen.txt '") +
                                KELNO_BINARY + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return "kelno failed";
    const std::vector<std::string> rows = lines_of(file_text("screen.txt"));
    if (rows.size() < 15) return "no screen";
    std::string line = rows[14].substr(20);
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// The menu's line for a rating as the batch writes it (state "solved" with
// "3" or "1" and "7", "stuck", "multiple" or "invalid").
inline std::string shown_rating(const std::string& state, const std::string& rating, const std::string& steps) {
    if (state == "stuck" || state == "multiple") return "rating: not solved";
    if (state != "solved") return "rating: " + state;
    std::string line = "rating:" + std::string(static_cast<std::size_t>(std::stoi(rating)), '*');
    if (!steps.empty()) line += " steps: " + steps;
    return line;
}

// The blank-separated values of a plain-text record.
inline std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; in >> field;) fields.push_back(field);
    return fields;
}

// The values of a CSV row, quotes as RFC 4180 has them.
inline std::vector<std::string> csv_fields(const std::string& row) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted && c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace kelno::test
