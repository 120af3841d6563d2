// Helpers shared by the solver tests: an engine loaded from a puzzle string,
// technique switches, and pencil-mark states built by hand.
#pragma once

#include <string>

#include "brute_force.h"
#include "solver/engine.h"
#include "solver/techniques.h"

namespace kelno::test {

inline void load(Engine& engine, const std::string& cells) { engine.puzzle = grid_of(cells); }

inline void switch_all(Engine& engine, int on) {
    for (auto& row : engine.tech) row[0] = static_cast<Int>(on);
}

// Techniques 0..last on, the rest off.
inline void switch_up_to(Engine& engine, int last) {
    for (int t = 0; t < technique_count; ++t) engine.tech[t][0] = static_cast<Int>(t <= last ? 1 : 0);
}

inline int flag_total(const CandGrid& grid) {
    int total = 0;
    for (const auto& column : grid) {
        for (const auto& cell : column) {
            for (int d = 1; d <= 9; ++d) total += cell[d];
        }
    }
    return total;
}

// True when no cell has lost the digit of `solution`.
inline bool keeps_solution(const CandGrid& grid, const Grid& solution) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (grid[x][y][solution[x][y]] != 1) return false;
        }
    }
    return true;
}

// Every cell placed and equal to `solution`.
inline bool placed_as(const CandGrid& grid, const Grid& solution) {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (grid[x][y][0] != solution[x][y]) return false;
        }
    }
    return true;
}

}  // namespace kelno::test
