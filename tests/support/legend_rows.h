// The table of the technique letters, wherever it is written (the tool's
// help, the manual pages, the README): a row for each technique of the
// program's own table, with its letter first, its name and its stars last.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "solver/techniques.h"

namespace kelno::test {

// The words of a line of a table, without the bars, backticks and quotes
// of its markup.
inline std::vector<std::string> table_words(std::string line) {
    for (char& c : line)
        if (c == '|' || c == '`' || c == '"') c = ' ';
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

inline bool is_legend_row(const std::string& line, const Technique& technique) {
    const std::vector<std::string> words = table_words(line);
    return words.size() >= 3 && words.front() == std::string(1, technique.letter) &&
           words.back() == std::to_string(technique.stars) && line.find(technique.name) != std::string::npos;
}

// The rows of the technique table that `text` lacks, as "letter name stars".
inline std::vector<std::string> missing_legend_rows(const std::string& text) {
    std::vector<std::string> missing;
    for (const Technique& technique : techniques) {
        bool found = false;
        std::istringstream lines(text);
        for (std::string line; !found && std::getline(lines, line);) found = is_legend_row(line, technique);
        if (!found)
            missing.push_back(std::string(1, technique.letter) + " " + std::string(technique.name) + " " +
                              std::to_string(technique.stars));
    }
    return missing;
}

}  // namespace kelno::test
