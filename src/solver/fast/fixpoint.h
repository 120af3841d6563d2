// Running a group of techniques on the board until none of them removes
// anything: it stops where the engine's passes stop, whatever order finds it
// (README.md, "Why the ends agree"). The searches of one size run only once
// the singles and every smaller size are exhausted, and each only where the
// grid changed since it last looked.
#pragma once

#include <array>

#include "solver/fast/board.h"
#include "solver/techniques.h"

namespace kelno::fast {

struct Techniques {
    bool locked_candidates = false;
    // Subsets and fish of sizes 2 up to this; below 2 none.
    int largest_size = 0;
    // Searches of size n only in units with 2n open cells or more, and fish
    // only of digits open in 2n lines or more; the same end as long as the
    // grid holds no contradiction (README.md, "Why the ends agree").
    bool only_wide = false;
    // Techniques of the table left out, bit t for technique t. The wide
    // units' argument needs every technique of a size, so a group with one
    // left out is run with only_wide off.
    unsigned off = 0;
};

// The searches of techniques 0 up to `highest` of the technique table:
// both kinds of locked candidates once the second is on, and the subsets
// and fish of each size whose three techniques are all on. The rating's
// levels end where a size ends, so these are exactly their techniques.
constexpr Techniques techniques_up_to(int highest, bool only_wide) {
    int largest = 0;
    for (int n = 2; n <= 4 && fish_technique(n) <= highest; ++n) largest = n;
    return {highest >= technique_of_letter('g'), largest, only_wide};
}

// The techniques of the generation pass at a solver_level: singles; also
// locked candidates; also every subset and fish, only in the wide units.
inline Techniques techniques_of_level(Int level) {
    if (level <= 0) return {false, 0, false};
    if (level == 1) return {true, 0, false};
    return {true, 4, true};
}

class Fixpoint {
public:
    // False when the grid met a contradiction on the way.
    bool run(Board& board, Techniques techniques);
    // Also stops, early, once every cell of `goal` is placed.
    bool run_until_placed(Board& board, Techniques techniques, const CellSet& goal);

private:
    // What each search has still to look at: the units for the locked
    // candidates, and per size the units of the subsets and the digits of
    // the fish. Everything at first; a search that finds nothing on a unit
    // finds nothing there again until the unit changes.
    struct Pending {
        std::uint32_t units = all_units;
        Mask digits = all_digits;
    };
    void collect(Board& board);
    Pending take(int search);
    bool removes(Board& board, Techniques techniques);
    static std::uint32_t wide_units(const Board& board, int n);
    static Mask wide_digits(const Board& board, int n);
    static std::uint32_t locked_units(unsigned off);

    std::array<Pending, 4> pending{};  // locked candidates, sizes 2, 3, 4
};

}  // namespace kelno::fast
