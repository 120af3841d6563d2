// Helpers shared by the solver tests: technique switches, and pencil-mark states built by hand.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "brute_force.h"
#include "solving_engine.h"
#include "solver/engine/engine.h"
#include "solver/grid_text.h"
#include "solver/techniques.h"

namespace kelno::test {

inline void switch_all(Engine& engine, int on) {
    for (auto& row : engine.tech) row[tech_on] = static_cast<Int>(on);
}

// Techniques 0..last on, the rest off.
inline void switch_up_to(Engine& engine, int last) {
    for (int t = 0; t < technique_count; ++t) engine.tech[t][tech_on] = static_cast<Int>(t <= last ? 1 : 0);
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

// Leaves cell (x, y) with exactly the candidate digits listed.
inline void restrict_cell(Engine& engine, int x, int y, const std::string& digits) {
    for (int d = 1; d <= 9; ++d) engine.cand[x][y][d] = 0;
    for (char ch : digits) engine.cand[x][y][ch - '0'] = 1;
}

// Removes digit d from every listed cell.
inline void remove_digit(Engine& engine, int d, std::initializer_list<std::pair<int, int>> cells) {
    for (auto [x, y] : cells) engine.cand[x][y][d] = 0;
}

using Flag = std::tuple<int, int, int>;  // x, y, digit
using Flags = std::set<Flag>;

// The flags set in `before` and cleared in `after`.
inline Flags cleared(const CandGrid& before, const CandGrid& after) {
    Flags flags;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            for (int d = 1; d <= 9; ++d) {
                if (before[x][y][d] == 1 && after[x][y][d] == 0) flags.insert({x, y, d});
            }
        }
    }
    return flags;
}

inline Flags marks(const Engine& engine) {
    Flags flags;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            for (int d = 1; d <= 9; ++d) {
                if (engine.aux_grid[x][y][d] != 0) flags.insert({x, y, d});
            }
        }
    }
    return flags;
}

// A preview pass with only technique t switched on; returns what it would remove.
inline Flags preview_with_only(Engine& engine, int t) {
    switch_all(engine, 0);
    if (t >= 0) engine.tech[t][tech_on] = 1;
    engine.preview_only = 1;
    engine.technique_pass();
    engine.preview_only = 0;
    return cleared(engine.cand, engine.cand_next);
}

}  // namespace kelno::test
