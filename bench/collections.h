// The puzzle collections of tests/data as grids, for the benchmarks.
#pragma once

#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "solver/grid_text.h"

namespace kelno::bench {

// Every puzzle of a collection, or only those on every stride-th line.
inline std::vector<Grid> read_collection(const std::string& file_name, std::size_t stride = 1) {
    std::ifstream in(std::string(KELNO_DATA_DIR) + "/" + file_name);
    if (!in) throw std::runtime_error("cannot open " + file_name);
    std::vector<Grid> puzzles;
    std::string line;
    for (std::size_t index = 0; std::getline(in, line); ++index) {
        if (line.size() < grid_text_length || index % stride != 0) continue;
        puzzles.push_back(grid_from_text(line));
    }
    return puzzles;
}

}  // namespace kelno::bench
