// What one technique pass found, as values: each single, locked pattern,
// subset or fish with its unit or lines, its digits, the candidates of its
// pattern (those the step-through marks) and the placement or eliminations
// it makes. The step-through marks its patterns from them and the batch
// tool writes them out; the engine records them only when asked.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "solver/digit_mask.h"
#include "solver/grid_types.h"
#include "solver/unit_geometry.h"

namespace kelno {

enum class FindingKind : std::uint8_t {
    naked_single,
    hidden_single,
    locked_pointing,  // lc1: a box's candidates of a digit on one line
    locked_claiming,  // lc2: a line's candidates of a digit in one box
    naked_subset,
    hidden_subset,
    fish,
};

// A unit as the engine numbers it: kind of UnitKind, index 0..8 (boxes down
// the stacks first).
struct UnitRef {
    std::int8_t kind = column_unit;
    std::int8_t index = 0;
};

struct Finding {
    FindingKind kind = FindingKind::naked_single;
    std::int8_t technique = -1;  // index in the technique table; -1 for singles
    std::int8_t size = 1;        // n of a subset or fish
    // Singles (not naked) and subsets: their unit. Locked candidates: the
    // box, then the line.
    UnitRef unit{};
    UnitRef line{};
    // Fish: whether the base lines are rows, and the base and cover lines.
    bool base_rows = false;
    Mask base = 0;
    Mask cover = 0;
    Mask digits = 0;
    // A naked subset's n digits at its n cells, a fish's digit at every
    // crossing, a locked digit in the three cells of its segment.
    std::int8_t pattern_count = 0;
    std::array<Candidate, 16> pattern{};
    // Singles only; d = 0 for none.
    Candidate placement{0, 0, 0};
    // The candidates the pass removes, each held at the start of the pass.
    std::int8_t elimination_count = 0;
    std::array<Candidate, 20> eliminations{};

    void add_pattern(Candidate c) { pattern[static_cast<std::size_t>(pattern_count++)] = c; }
    void add_elimination(Candidate c) { eliminations[static_cast<std::size_t>(elimination_count++)] = c; }
};

// The grid a pass left, as small as the replay of the passes can read it:
// per cell its candidate flags (bit d for digit d, flags being 0 or 1 in a
// solve) and its placed digit in bits 12 to 15.
using PassGrid = std::array<std::array<std::uint16_t, 9>, 9>;

inline constexpr int placed_shift = 12;

inline CandGrid cand_grid(const PassGrid& grid) {
    CandGrid cand{};
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            cand[x][y][0] = static_cast<Int>(grid[x][y] >> placed_shift);
            for (int d = 1; d <= 9; ++d) cand[x][y][d] = static_cast<Int>((grid[x][y] >> d) & 1);
        }
    return cand;
}

// One committing pass of a solve: its findings, the grid it left and the
// number of cells placed in it.
struct PassRecord {
    std::vector<Finding> findings;
    PassGrid grid{};
    int placed = 0;
};

}  // namespace kelno
