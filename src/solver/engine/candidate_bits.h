// The candidate flags of cand again as bit masks, three ways round: per cell
// (bit d for digit d), per digit and column (bit y) and per digit and row
// (bit x). The searches read a unit's worth of flags from one word instead of
// nine cells. cand stays the truth: a pass loads the cell masks from it when
// it starts and clears both together while it runs. Only the subset phase
// reads the line masks, so they are built from the cell masks when it starts
// and kept from then on; placements before it leave them alone.
#pragma once

#include <array>

#include "solver/digit_mask.h"

namespace kelno {

// Segment masks: the digits held by three cells in a line inside one box.
// Column x in row band b is segment 3x + b, row y in column stack s is
// segment 27 + 3y + s.
constexpr int column_segment_index(int x, int band) { return 3 * x + band; }
constexpr int row_segment_index(int y, int stack) { return 27 + 3 * y + stack; }

struct CandidateBits {
    std::array<std::array<Mask, 9>, 9> cell{};
    // bit(cand[x][y][0]): the placed digit's bit, bit 0 for an empty cell,
    // which no cell mask holds. Kept wherever the cell masks are loaded and
    // wherever a pass places a digit, so only the singles read it.
    std::array<std::array<Mask, 9>, 9> placed{};
    std::array<std::array<Mask, 9>, 10> column{};
    std::array<std::array<Mask, 9>, 10> row{};
    // Only the locked candidates read these: built from the cell masks when
    // they start, and kept by them as they clear flags.
    std::array<Mask, 54> segment{};

    // The cells (x, 3p + x mod 3) meet every column segment and every row
    // segment exactly once.
    void load_segments() {
        for (int x = 0; x < 9; ++x) {
            for (int part = 0; part < 3; ++part) reload_segments_of(x, 3 * part + x % 3);
        }
    }

    // The two segments through cell (x, y), from the cells.
    void reload_segments_of(int x, int y) {
        const int band = y / 3, stack = x / 3;
        segment[column_segment_index(x, band)] =
            static_cast<Mask>(cell[x][3 * band] | cell[x][3 * band + 1] | cell[x][3 * band + 2]);
        segment[row_segment_index(y, stack)] =
            static_cast<Mask>(cell[3 * stack][y] | cell[3 * stack + 1][y] | cell[3 * stack + 2][y]);
    }

    void clear(int x, int y, int d) {
        cell[x][y] = static_cast<Mask>(cell[x][y] & ~bit(d));
        column[d][x] = static_cast<Mask>(column[d][x] & ~bit(y));
        row[d][y] = static_cast<Mask>(row[d][y] & ~bit(x));
    }

    // Digit d in box b at the subset searches' positions, row by row:
    // cell (i, j) of the box is position i + 3j, so each row of the box is
    // three bits of a row mask moved to bits 3j..3j + 2.
    Mask box_positions(int d, int b) const {
        const int stack = b / 3, band = b % 3;
        Mask m = 0;
        for (int j = 0; j < 3; ++j) m = static_cast<Mask>(m | (((row[d][3 * band + j] >> (3 * stack)) & 7) << (3 * j)));
        return m;
    }
};

}  // namespace kelno
