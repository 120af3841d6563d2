// The rating's singles level, pass by pass as the technique pass runs it,
// on bit-boards made for it: per digit, its positions in the nine units of
// each kind (columns, rows, boxes) side by side in ten-bit lanes, so that a
// pass finds every single of a kind with a few word operations, and a
// placement is one mask per kind.
//
// It keeps to grids where the order of the finds cannot matter: no clashing
// givens, no contradiction, no two singles of a pass that disagree (one cell
// with two digits, one digit twice in a unit). Anywhere else it gives up,
// and the caller takes the Board's own passes, which settle those cases.
#pragma once

#include <array>
#include <cstdint>

#include "solver/fast/board.h"

namespace kelno::fast {

// One digit's positions: for kind k, units 0..5 in word 2k and 6..8 in word
// 2k + 1, unit i in bits 10(i mod 6) .. 10(i mod 6) + 8, bit p of a lane for
// position p of the unit's cells (in the order of unit_cells).
using Lanes = std::array<std::uint64_t, 6>;

class SinglesLevel {
public:
    // The grid after the givens, and the singles of the first pass; false
    // for clashing givens or a contradiction.
    bool load(const Grid& puzzle);
    // Places the singles found, then checks the grid and finds the next
    // pass's singles; false where the Board's passes must decide.
    bool pass();
    // Passes until one finds no single; false as pass.
    bool pass_to_end();
    int filled() const { return filled_; }
    bool is_placed(int c) const;
    // The Board as the engine's passes leave it here, for the levels above.
    void copy_to(Board& board) const;

    // For a grid grown clue by clue from an empty one (load of an empty
    // puzzle): one more given, placed as a single is; false where the cell
    // holds another digit or has lost this one. Then settle places the
    // singles that follow, pass by pass until a pass finds none; false
    // where the Board's passes must decide.
    bool add_given(int c, int d);
    bool settle();
    // Whether digit d is still possible in cell c (a placed cell keeps its
    // own digit only).
    bool holds(int c, int d) const;
    // The i-th cell without a digit, counted x outer, y inner, from 0.
    int open_cell(int i) const;

private:
    // Hidden singles and units without room only among `digits`: a digit
    // whose flags a pass left as they were has neither (its singles were
    // placed in that pass).
    bool find_singles(Mask digits);
    bool note(int c, int d);

    std::array<Lanes, 10> cand{};   // per digit 1..9; a placed cell keeps its own digit
    Lanes placed{};
    int filled_ = 0;
    // The singles found for the next pass: their cells, and each cell's digit.
    std::array<std::uint8_t, 81> found{};
    std::array<std::uint8_t, 81> found_cells{};
    int found_count = 0;
};

}  // namespace kelno::fast
