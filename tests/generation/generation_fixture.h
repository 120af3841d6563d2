// Helpers shared by the generation tests: a platform that records what the
// features do at each solve and each key wait, a workbench on it in a fresh
// directory, an orbit computed here from the image formulas, and the
// questions the tests ask of a finished puzzle.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "brute_force.h"
#include "platform/headless_platform.h"
#include "scenario.h"
#include "shell/workbench.h"
#include "solver/grid_text.h"
#include "solving_engine.h"

namespace kelno::test {

using Cell = std::pair<int, int>;

class RecordingPlatform : public HeadlessPlatform {
public:
    // Every solve calls keep_alive once: it counts solves, notes the puzzle
    // being solved, and ends the program after `end_after`.
    void keep_alive() override {
        ++solves;
        if (bench != nullptr) solved.push_back(bench->engine.puzzle);
        if (bench != nullptr) first_row_at_solve = screen().text_row(1);
        if (end_after >= 0 && solves >= end_after) throw ProgramEnd{};
    }
    // The first two text rows and the puzzle as they stood at each key wait.
    // With `solves_after_last_key` set, the program ends that many solves
    // after the last key was taken, in the middle of the work it started.
    std::string poll_key() override {
        screens.emplace_back(screen().text_row(1), screen().text_row(2));
        if (bench != nullptr) puzzles.push_back(bench->engine.puzzle);
        std::string key = HeadlessPlatform::poll_key();
        if (!keys_left() && solves_after_last_key >= 0) end_after = solves + solves_after_last_key;
        return key;
    }

    const Workbench* bench = nullptr;
    long solves = 0;
    long end_after = -1;
    long solves_after_last_key = -1;
    std::vector<Grid> solved;
    std::string first_row_at_solve;
    std::vector<std::pair<std::string, std::string>> screens;
    std::vector<Grid> puzzles;
};

// Text as a screen row shows it: padded with blanks to 40 characters.
inline std::string padded(std::string text) {
    text.resize(40, ' ');
    return text;
}

// A workbench started up on the recording platform, in a fresh temporary
// directory (the scenario's), with a fixed seed.
struct Lab {
    explicit Lab(unsigned seed = 1) {
        bench.start_up();
        bench.generation.random.seed(seed);
        platform.bench = &bench;
    }
    void keys(std::string_view k) { platform.push_keys(k); }
    std::string row(int r) const { return platform.screen().text_row(r); }

    Scenario scene;
    RecordingPlatform platform;
    Workbench bench{platform};
};

// The orbit of (x, y) in walking order, from the image formulas themselves.
inline std::vector<Cell> orbit_of(int symmetry, int x, int y) {
    static const std::vector<std::vector<int>> walked = {
        {4}, {1, 2, 3, 4, 5, 6, 7, 8}, {4, 5, 6, 7}, {1, 6, 3, 4}, {2, 4, 6, 8},
        {4, 8}, {4, 6}, {3, 4}, {1, 4}, {2, 4}};
    std::vector<Cell> cells;
    for (int image : walked[symmetry]) {
        switch (image) {
            case 1: cells.emplace_back(y, x); break;
            case 2: cells.emplace_back(x, 8 - y); break;
            case 3: cells.emplace_back(8 - y, 8 - x); break;
            case 4: cells.emplace_back(x, y); break;
            case 5: cells.emplace_back(8 - y, x); break;
            case 6: cells.emplace_back(8 - x, 8 - y); break;
            case 7: cells.emplace_back(y, 8 - x); break;
            default: cells.emplace_back(8 - x, y); break;
        }
    }
    return cells;
}

inline int clues_of(const Grid& grid) {
    int clues = 0;
    for (const auto& column : grid)
        for (Int cell : column) clues += cell != 0;
    return clues;
}

// Does the generation-mode solver at `level` complete the puzzle?
inline bool completed_at(const Grid& puzzle, int level) {
    Engine engine = solving_engine(puzzle, generation_mode, level);
    engine.solve();
    return engine.solve_count == 81 && engine.contradiction == 0;
}

// Every clue's whole orbit holds clues.
inline bool symmetric_under(const Grid& puzzle, int symmetry) {
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            for (auto [ix, iy] : orbit_of(symmetry, x, y))
                if ((puzzle[x][y] != 0) != (puzzle[ix][iy] != 0)) return false;
    return true;
}

inline Grid without_orbit(Grid puzzle, int symmetry, int x, int y) {
    for (auto [ix, iy] : orbit_of(symmetry, x, y)) puzzle[ix][iy] = 0;
    return puzzle;
}

}  // namespace kelno::test
