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
    void add(int c) {
        if (c < 64) {
            low |= 1ull << c;
        } else {
            high |= 1u << (c - 64);
        }
    }
    bool empty() const { return (low | high) == 0; }
    // In ascending order: x outer, y inner.
    template <class Act>
    void for_each(Act act) const {
        for (std::uint64_t m = low; m != 0; m &= m - 1) act(__builtin_ctzll(m));
        for (std::uint32_t m = high; m != 0; m &= m - 1) act(64 + __builtin_ctz(m));
    }
};

constexpr std::uint32_t all_units = (1u << 27) - 1;

struct Board {
    std::array<Mask, 81> cell{};
    // bit(d) for a cell where digit d is placed, 0 for an empty cell.
    std::array<Mask, 81> placed{};
    int filled = 0;
    // The cells of each unit without a placed digit, and the placed cells
    // of each digit.
    std::array<std::uint8_t, 27> open{};
    std::array<std::uint8_t, 10> placed_of_digit{};
    bool contradiction = false;
    // Work left for the singles: cells whose mask changed (naked singles,
    // empty cells) and the units holding them (hidden singles, units without
    // room for a digit). A cell or unit that did not change since the singles
    // last looked at it holds nothing new for them.
    CellSet changed_cells;
    std::uint32_t changed_units = 0;
    // Units and digits that lost a flag since the searches last took them.
    std::uint32_t touched_units = 0;
    Mask touched_digits = 0;
    // Flags removed so far: a search made progress when it moved this.
    int removed = 0;

    // The grid that placing every given would leave, as the engine builds it.
    void load(const Grid& puzzle);

    void remove(int c, Mask m) {
        const Mask gone = static_cast<Mask>(cell[c] & m);
        if (gone == 0) return;
        cell[c] = static_cast<Mask>(cell[c] ^ gone);
        note_change(c, gone);
    }

    // As the engine places a digit: the cell keeps only the flag of its digit
    // (none if that was already gone) and every peer loses the digit.
    void place(int c, int d) {
        placed[c] = bit(d);
        ++filled;
        ++placed_of_digit[d];
        for (std::uint32_t u = units_of[c]; u != 0; u &= u - 1) --open[__builtin_ctz(u)];
        remove(c, static_cast<Mask>(~bit(d)));
        for (const std::uint8_t p : peers[c]) remove(p, bit(d));
    }

    int flag_count() const {
        int count = 0;
        for (const Mask m : cell) count += count_of(m);
        return count;
    }

    // The masks against the placed digits: a placed cell holds no flag but
    // its own, no peer holds it, and `filled` counts the placed cells.
    // Checked after every step in the sanitizer build.
    void check_invariant() const;

private:
    void note_change(int c, Mask gone) {
        changed_cells.add(c);
        changed_units |= units_of[c];
        touched_units |= units_of[c];
        touched_digits = static_cast<Mask>(touched_digits | gone);
        removed += count_of(gone);
    }
};

#ifdef KELNO_CHECK_FAST_CORE
inline void check(const Board& board) { board.check_invariant(); }
#else
inline void check(const Board&) {}
#endif

}  // namespace kelno::fast
