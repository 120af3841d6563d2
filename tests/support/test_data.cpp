/*
 * Locates puzzle collections and reads their puzzle lines, throwing if one cannot be opened.
 */
#include "test_data.h"

#include <fstream>
#include <stdexcept>

namespace kelno::test {

std::string data_path(const std::string& file_name) { return std::string(KELNO_DATA_DIR) + "/" + file_name; }

// Cuts at the first dot, so "a.b.txt" gives "a"; without a dot the whole name stays.
std::string collection_name(const std::string& file_name) { return file_name.substr(0, file_name.find('.')); }

std::vector<std::string> read_puzzles(const std::string& file_name, std::size_t limit, std::size_t stride) {
    std::ifstream in(data_path(file_name));
    if (!in) throw std::runtime_error("cannot open " + file_name);
    std::vector<std::string> puzzles;
    std::string line;
    for (std::size_t index = 0; std::getline(in, line); ++index) {
        if (line.empty() || line[0] == '#' || line[0] == ':') continue;
        if (stride > 1 && index % stride != 0) continue;
        puzzles.push_back(line.substr(0, 81));
        if (limit != 0 && puzzles.size() >= limit) break;
    }
    return puzzles;
}

}  // namespace kelno::test
