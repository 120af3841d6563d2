#include "solver/grid_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "solver/grid_bits.h"

namespace kelno {

namespace {

bool is_cell_character(char c) { return c == '.' || (c >= '0' && c <= '9'); }

// The cell's character for any value; a grid's cells are 0 to 9, and only
// another value pays for the division.
char cell_character(int cell) {
    const int last = cell >= 0 && cell <= 9 ? cell : std::abs(cell) % 10;
    return static_cast<char>('0' + last);
}

// A grid is stored column by column and its text row by row. Both
// conversions first turn every cell at once in the order it has (a loop
// without branches over contiguous cells, which the compiler vectorises),
// then transpose: a fixed 9 by 9 copy of one load and one store a cell.
// Converting cell by cell in transposed order cost twice as much.
using CellBytes = std::array<std::uint8_t, grid_text_length>;
using CellWords = std::array<std::uint16_t, grid_text_length>;
static_assert(sizeof(CellWords) == sizeof(Grid));

// The transpositions are kept out of line: inlined next to the vectorised
// loop, GCC's vectoriser takes their cells out of the vector registers one
// by one, with shifts, at nearly twice the instructions.
[[gnu::noinline]] void transpose_to_grid(const CellBytes& digits, Grid& grid) {
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) grid[x][y] = digits[9 * y + x];
}

[[gnu::noinline]] void transpose_to_text(const CellBytes& characters, char* text) {
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) text[9 * y + x] = static_cast<char>(characters[cell_of(x, y)]);
}

}  // namespace

// A grid's cells are 0 to 9, looked at all at once; only a grid with
// another value is written cell by cell.
void write_grid_text(const Grid& grid, char* text) {
    // memcpy, not std::bit_cast: the web build's C++ library has none.
    CellWords cells;
    std::memcpy(cells.data(), grid.data(), sizeof cells);
    std::uint16_t largest = 0;
    for (const std::uint16_t cell : cells) largest = std::max(largest, cell);
    if (largest > 9) {
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) text[9 * y + x] = cell_character(grid[x][y]);
        return;
    }
    CellBytes characters;
    for (std::size_t i = 0; i < grid_text_length; ++i) characters[i] = static_cast<std::uint8_t>('0' + cells[i]);
    transpose_to_text(characters, text);
}

std::string grid_to_text(const Grid& grid) {
    std::string text(grid_text_length, '0');
    write_grid_text(grid, text.data());
    return text;
}

// A text of 81 characters or more, as nearly every one is, is copied with
// a length the compiler knows.
Grid grid_from_text(std::string_view text) {
    CellBytes digits{};
    if (text.size() >= grid_text_length)
        std::memcpy(digits.data(), text.data(), grid_text_length);
    else
        std::copy(text.begin(), text.end(), digits.begin());
    // In bytes, so that the vectorised loop works on 16 cells at a time.
    for (std::uint8_t& digit : digits) {
        digit = static_cast<std::uint8_t>(digit - '0');
        digit = static_cast<std::uint8_t>(digit - 1) < 9 ? digit : 0;
    }
    Grid grid;
    transpose_to_grid(digits, grid);
    return grid;
}

bool is_grid_text(std::string_view text) {
    return text.size() == grid_text_length && std::all_of(text.begin(), text.end(), is_cell_character);
}

}  // namespace kelno
