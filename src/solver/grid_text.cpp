#include "solver/grid_text.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace kelno {

namespace {

bool is_cell_character(char c) { return c == '.' || (c >= '0' && c <= '9'); }

}  // namespace

// The last character of the cell's decimal text, without making the text.
std::string grid_to_text(const Grid& grid) {
    std::string text(grid_text_length, '0');
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int cell = grid[x][y];
            const int last = cell >= 0 && cell <= 9 ? cell : std::abs(cell) % 10;
            text[9 * y + x] = static_cast<char>('0' + last);
        }
    }
    return text;
}

Grid grid_from_text(std::string_view text) {
    std::array<char, grid_text_length> cells;
    cells.fill('0');
    std::copy_n(text.begin(), std::min(text.size(), grid_text_length), cells.begin());
    Grid grid;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const unsigned digit = static_cast<unsigned char>(cells[9 * y + x]) - static_cast<unsigned>('0');
            grid[x][y] = static_cast<Int>(digit - 1 < 9 ? digit : 0);
        }
    }
    return grid;
}

bool is_grid_text(std::string_view text) {
    return text.size() == grid_text_length && std::all_of(text.begin(), text.end(), is_cell_character);
}

}  // namespace kelno
