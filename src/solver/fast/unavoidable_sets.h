// Unavoidable sets of a solution grid: sets of cells whose digits can be
// rearranged into another valid grid, every other cell unchanged. A puzzle
// whose clues all lie outside one of them has that other grid as a second
// solution, so no sound technique completes it. The generator's clue removal
// asks, for one solution, hundreds of times whether a level completes the
// puzzle without an orbit; nearly every "no" is a puzzle with several
// solutions, and these sets give three in four of those answers without a
// solve.
#pragma once

#include <array>
#include <span>

#include "solver/fast/board.h"
#include "solver/grid_types.h"

namespace kelno::fast {

class UnavoidableSets {
public:
    // Makes `solution` the grid the sets belong to, building them afresh
    // when it is not the last one. False, with no sets kept, when it is not
    // a valid complete grid.
    bool use_solution(const Grid& solution);
    // True when every cell of some set is missing from `clues`.
    bool missed_by(const CellSet& clues) const;
    // A set found elsewhere: the cells where another valid grid differs from
    // the solution. Later puzzles of the same solution often miss it too.
    // When all the places for learned sets are taken, the oldest goes.
    void learn(const CellSet& cells);
    std::span<const CellSet> all() const { return {sets.data(), static_cast<std::size_t>(count)}; }

private:
    // Two families: a pair of digits swapped along a closed chain of their
    // cells, and two lines of a band or stack swapped along a cycle of
    // crossing lines where they hold the same digits.
    void add_digit_pair_chains();
    void add_line_swaps();
    void add(const CellSet& cells);

    // A chain has at least four of a digit pair's 18 cells, a line swap at
    // least two of a line pair's nine crossings: at most 36 * 4 + 18 * 4.
    static constexpr int most_structural = 216;
    static constexpr int most_learned = 256;
    Grid solution{};
    bool built = false;
    bool valid = false;
    std::array<CellSet, most_structural + most_learned> sets{};
    int count = 0;
    // The sets from structural on are learned; the next learned set takes
    // the place next_learned once every place is taken.
    int structural = 0;
    int next_learned = 0;
};

}  // namespace kelno::fast
