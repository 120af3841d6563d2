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

// The menu's line for a rating as the batch writes it ("3", "1 7",
// "not solved", "invalid").
inline std::string shown_rating(const std::string& rating, const std::string& steps) {
    if (rating == "not solved" || rating == "invalid") return "rating: " + rating;
    std::string line = "rating:" + std::string(static_cast<std::size_t>(std::stoi(rating)), '*');
    if (!steps.empty()) line += " steps: " + steps;
    return line;
}

}  // namespace kelno::test
