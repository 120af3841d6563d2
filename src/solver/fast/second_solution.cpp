/*
 * Reduces the second grid the exact search may find to the cells where it departs from the known
 * one.
 */
#include "solver/fast/second_solution.h"

#include "solver/exact/exact_search.h"

namespace kelno::fast {

CellSet second_solution(const Grid& puzzle, const Grid& solution) {
    CellSet differing;
    if (const std::optional<Grid> other = other_solution(puzzle, solution)) {
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                if ((*other)[x][y] != solution[x][y]) differing.add(cell_of(x, y));
            }
        }
    }
    // Still empty when no other grid was found; completes_within then goes on to the level's
    // solve.
    return differing;
}

}  // namespace kelno::fast
