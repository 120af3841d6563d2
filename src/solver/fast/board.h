// The fast core's grid: one candidate mask per cell, the placed digit of each
// cell, and what changed since each search last looked. It keeps no marks,
// previews, would-help flags or counts that its callers do not read.
#pragma once

#include <array>
#include <cstdint>

#include "solver/grid_types.h"
#include "solver/fast/tables.h"

namespace kelno::fast {

// A set of cells, 81 bits in two words.
struct CellSet {
    std::uint64_t low = 0;   // cells 0..63
    std::uint32_t high = 0;  // cells 64..80

    static CellSet all() { return {~0ull, (1u << 17) - 1}; }
    // Without a branch: the cells added come in no order a predictor learns.
    void add(int c) {
        const std::uint64_t b = 1ull << (c & 63);
        low |= c < 64 ? b : 0;
        high |= static_cast<std::uint32_t>(c < 64 ? 0 : b);
    }
    bool empty() const { return (low | high) == 0; }
    bool has(int c) const { return c < 64 ? ((low >> c) & 1) != 0 : ((high >> (c - 64)) & 1) != 0; }
    bool meets(const CellSet& other) const { return ((low & other.low) | (high & other.high)) != 0; }
    CellSet without(const CellSet& other) const { return {low & ~other.low, high & ~other.high}; }
    bool operator==(const CellSet&) const = default;
    // In ascending order: x outer, y inner.
    template <class Act>
    void for_each(Act act) const {
        for (const int c : bits_of(low)) act(c);
        for (const int c : bits_of(high)) act(64 + c);
    }
};

constexpr std::uint32_t all_units = (1u << 27) - 1;

struct Board {
    std::array<Mask, 81> cell{};
    // bit(d) for a cell where digit d is placed, 0 for an empty cell.
    std::array<Mask, 81> placed{};
    // where[u][d]: the positions of digit d's flags in unit u (bit i for the
    // cell unit_cells[u][i]), kept with every change of the cell masks.
    std::array<std::array<Mask, 10>, 27> where{};
    int filled = 0;
    // The cells of each unit without a placed digit, and the placed cells
    // of each digit.
    std::array<std::uint8_t, 27> open{};
    std::array<std::uint8_t, 10> placed_of_digit{};
    bool contradiction = false;
    // Work left for the singles: the cells whose mask changed (naked
    // singles, empty cells), and per unit the digits that came down to one
    // position or none (hidden singles, units without room for a digit). A
    // digit of a unit that has not come down since the singles last looked
    // holds nothing new for them.
    CellSet changed_cells;
    std::array<Mask, 27> thin{};
    std::uint32_t thin_units = 0;
    // Units and digits that lost a flag since the searches last took them.
    std::uint32_t touched_units = 0;
    Mask touched_digits = 0;
    // Removals so far (of one flag or more): a search made progress when it
    // moved this.
    int removed = 0;

    // The grid that placing every given would leave, as the engine builds it.
    void load(const Grid& puzzle);

    void remove(int c, Mask m) {
        const Mask gone = static_cast<Mask>(cell[c] & m);
        if (gone == 0) return;
        cell[c] = static_cast<Mask>(cell[c] ^ gone);
        changed_cells.add(c);
        touched_units |= units_of[c];
        touched_digits = static_cast<Mask>(touched_digits | gone);
        ++removed;
        const CellPlace& at = cell_places[c];
        for (const int d : bits_of(static_cast<Mask>(gone))) {
            for (int k = 0; k < 3; ++k) {
                Mask& w = where[at.unit[k]][d];
                w = static_cast<Mask>(w & ~at.position[k]);
                note_if_thin(at.unit[k], d, w);
            }
        }
    }

    // As the engine places a digit: the cell keeps only the flag of its digit
    // (none if that was already gone) and every peer loses the digit. The
    // peers holding it are read from the unit masks.
    void place(int c, int d) {
        placed[c] = bit(d);
        ++filled;
        ++placed_of_digit[d];
        const CellPlace& at = cell_places[c];
        for (const std::uint8_t u : at.unit) --open[u];
        remove(c, static_cast<Mask>(~bit(d)));
        touched_digits = static_cast<Mask>(touched_digits | bit(d));
        for (int k = 0; k < 3; ++k) {
            const std::uint8_t u = at.unit[k];
            for (const int p : bits_of(static_cast<Mask>(where[u][d] & ~at.position[k]))) remove_held(unit_cells[u][p], d);
        }
        // The digit's one position in its units is now where it is placed,
        // which tells the singles nothing (unless the cell had lost it).
        if (cell[c] == 0) return;
        for (const std::uint8_t u : at.unit) thin[u] = static_cast<Mask>(thin[u] & ~bit(d));
    }

    int flag_count() const {
        int count = 0;
        for (const Mask m : cell) count += count_of(m);
        return count;
    }

    // The masks against each other and the placed digits: where[][] and the
    // cell masks hold the same flags, a placed cell holds no flag but its
    // own, no peer holds it, and the counts of placed cells are right.
    // Checked after every step in the sanitizer build.
    void check_invariant() const;

private:
    // remove(c, bit(d)) for a cell that holds d, the digit already among
    // the touched ones.
    void remove_held(int c, int d) {
        cell[c] = static_cast<Mask>(cell[c] ^ bit(d));
        changed_cells.add(c);
        touched_units |= units_of[c];
        ++removed;
        const CellPlace& at = cell_places[c];
        for (int k = 0; k < 3; ++k) {
            Mask& w = where[at.unit[k]][d];
            w = static_cast<Mask>(w & ~at.position[k]);
            note_if_thin(at.unit[k], d, w);
        }
    }
    void load_where_from_cells();
    // Without a branch: whether a removal leaves one position or none is
    // as good as random.
    void note_if_thin(int u, int d, Mask w) {
        const unsigned thin_now = at_most_one_bit(w);
        thin[u] = static_cast<Mask>(thin[u] | (thin_now << d));
        thin_units |= thin_now << u;
    }
};

// The cells of a puzzle's clues.
inline CellSet clue_cells(const Grid& puzzle) {
    CellSet cells;
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (puzzle[x][y] != 0) cells.add(cell_of(x, y));
        }
    }
    return cells;
}

inline bool all_placed(const Board& board, const CellSet& cells) {
    bool all = true;
    cells.for_each([&](int c) { all = all && board.placed[c] != 0; });
    return all;
}

#ifdef KELNO_CHECK_FAST_CORE
inline void check(const Board& board) { board.check_invariant(); }
#else
inline void check(const Board&) {}
#endif

}  // namespace kelno::fast
