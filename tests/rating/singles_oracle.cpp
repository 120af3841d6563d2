/*
 * Finds the singles of a grid by testing digits directly against the placed peers, and fills them
 * in pass by pass. singles_of collects a whole pass from an unchanged grid, and run_singles writes
 * the digits only afterwards, so a digit placed in one pass first counts in the next. This order
 * fixes the pass count that the rating tests compare with the displayed steps.
 */
#include "singles_oracle.h"

#include <algorithm>

namespace kelno::test {

namespace {

bool sees(int x1, int y1, int x2, int y2) {
    return x1 == x2 || y1 == y2 || (x1 / 3 == x2 / 3 && y1 / 3 == y2 / 3);
}

bool allowed(const Grid& grid, int x, int y, int d) {
    // A filled cell allows no digit, so it can never be reported as a single again.
    if (grid[x][y] != 0) return false;
    for (int px = 0; px < 9; ++px)
        for (int py = 0; py < 9; ++py)
            if (grid[px][py] == d && sees(x, y, px, py)) return false;
    return true;
}

struct Unit {
    std::vector<std::pair<int, int>> cells;
};

std::vector<Unit> all_units() {
    std::vector<Unit> units;
    for (int i = 0; i < 9; ++i) {
        Unit column, row, box;
        for (int j = 0; j < 9; ++j) {
            column.cells.emplace_back(i, j);
            row.cells.emplace_back(j, i);
            // Box 5 with j = 7 gives x = 3 * 1 + 2 = 5 and y = 3 * 2 + 1 = 7.
            box.cells.emplace_back(3 * (i / 3) + j / 3, 3 * (i % 3) + j % 3);
        }
        units.push_back(column);
        units.push_back(row);
        units.push_back(box);
    }
    return units;
}

// Keeps one entry per cell, since the same single can turn up as naked and again in its column,
// row and box. The first digit stays, and naked remains true once any report has set it.
void add_placement(std::vector<SinglePlacement>& found, SinglePlacement single) {
    for (SinglePlacement& known : found) {
        if (known.x == single.x && known.y == single.y) {
            known.naked = known.naked || single.naked;
            return;
        }
    }
    found.push_back(single);
}

}  // namespace

std::vector<int> free_digits(const Grid& grid, int x, int y) {
    std::vector<int> digits;
    for (int d = 1; d <= 9; ++d)
        if (allowed(grid, x, y, d)) digits.push_back(d);
    return digits;
}

std::vector<SinglePlacement> singles_of(const Grid& grid) {
    std::vector<SinglePlacement> found;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            const std::vector<int> digits = free_digits(grid, x, y);
            if (digits.size() == 1) add_placement(found, {x, y, digits[0], true});
        }
    for (const Unit& unit : all_units()) {
        for (int d = 1; d <= 9; ++d) {
            int places = 0;
            std::pair<int, int> place;
            for (auto [x, y] : unit.cells)
                if (allowed(grid, x, y, d)) {
                    ++places;
                    place = {x, y};
                }
            // The stored place is the last one found, so it is meaningful only when the count is
            // exactly 1.
            if (places == 1) add_placement(found, {place.first, place.second, d, false});
        }
    }
    return found;
}

SinglesRun run_singles(const Grid& puzzle) {
    SinglesRun run;
    run.grid = puzzle;
    // The loop ends because each further pass fills at least one empty cell.
    for (;;) {
        const std::vector<SinglePlacement> singles = singles_of(run.grid);
        if (singles.empty()) break;
        for (const SinglePlacement& single : singles) run.grid[single.x][single.y] = static_cast<Int>(single.digit);
        ++run.placing_passes;
    }
    run.solved = std::all_of(run.grid.begin(), run.grid.end(),
                             [](const auto& column) { return std::count(column.begin(), column.end(), 0) == 0; });
    return run;
}

}  // namespace kelno::test
