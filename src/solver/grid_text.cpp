#include "solver/grid_text.h"

#include <algorithm>
#include <cstdlib>

namespace kelno {

namespace {

bool is_cell_character(char c) { return c == '.' || (c >= '0' && c <= '9'); }

}  // namespace

// The last character of the cell's decimal text, without making the text.
std::string grid_to_text(const Grid& grid) {
    std::string text(grid_text_length, '0');
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) text[9 * y + x] = static_cast<char>('0' + std::abs(grid[x][y]) % 10);
    return text;
}

Grid grid_from_text(std::string_view text) {
    Grid grid{};
    const std::size_t length = std::min(text.size(), grid_text_length);
    for (std::size_t i = 0; i < length; ++i) {
        const char c = text[i];
        grid[i % 9][i / 9] = static_cast<Int>(c >= '1' && c <= '9' ? c - '0' : 0);
    }
    return grid;
}

bool is_grid_text(std::string_view text) {
    return text.size() == grid_text_length && std::all_of(text.begin(), text.end(), is_cell_character);
}

}  // namespace kelno
