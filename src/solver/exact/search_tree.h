// The tree both exact searches walk. On a propagated board a guess picks one
// of a digit's permutations in a band or a stack and tries each, the
// preferred one first, until enough solutions turn up: each on a copy of
// the board but the last, which takes the board itself (no caller reads it
// again). Once every digit has one permutation left in every band and stack,
// each of its cells is alone in its row, so the board is solved.
#pragma once

#include "solver/exact/band_tables.h"
#include "solver/exact/grid_words.h"
#include "solver/exact/exact_search.h"

namespace kelno::exact {

// A guess: digit d's permutations in band `area` (0..2) or stack area - 3,
// those that fit `matrix`.
struct Guess {
    int area, d;
    Bits matrix;
};

// Which digit a guess takes in its area (the band or stack with the fewest
// permutations left in all): of those with a choice left, the one with the
// fewest, which on a puzzle with few solutions comes soonest to a
// contradiction; or the one with the most, which on a puzzle with many
// solutions fixes more of the grid at each guess, where nearly every guess
// leads to one. The first such digit in either case.
enum class DigitOrder { fewest_first, most_first };

// No puzzle with fewer than 17 givens has only one solution (McGuire,
// Tugemann and Civario, 2012): a count of one with fewer takes the most
// permutations first. Either order counts all the solutions of every
// subtree it enters, so the count is the same; only the time differs: on
// the 17-clue puzzles cut to 7 to 16 givens (scripts/sparse-puzzles.sh) the
// most first takes 12% to 27% less, on the hardest puzzles it would take
// 14% more.
inline constexpr int most_first_below = 17;

// The cells of band b that one permutation (`entries`) of a guess in `area`
// leaves to its digit: its triads in a band, its columns in a stack.
inline Bits kept_cells(int area, int b, Bits entries) {
    if (area < 3) return tables.triad_cells[entries];
    const Bits dropped = (Bits{7} & ~(entries >> (3 * b))) << (3 * (area - 3));
    return ~cells_in_columns(dropped);
}

// `Moves` is one search's propagation, over its own `Moves::Board`:
//   void start(Board&, const GridWords&);  the words a search starts from
//   bool propagate(Board&);                false on a contradiction
//   bool solved(const Board&);
//   Guess choose(const Board&, DigitOrder); on a propagated, unsolved board
//   void keep_only(Board&, int area, int d, Bits entries);
//   GridWords words(const Board&);
template <class Moves>
class SearchTree {
public:
    // The puzzle's solutions up to two; with `avoid` (one of them), a
    // solution other than it, its permutations tried first, so that the one
    // found mostly differs in few cells: the deepest choices are the first
    // taken back.
    ExactResult run(const Grid& puzzle, const Grid* avoid) {
        GridWords words;
        if (!starting_words(puzzle, words)) return {};
        if (avoid != nullptr) prefer(*avoid);
        if (avoid == nullptr && givens(puzzle) < most_first_below) order = DigitOrder::most_first;
        typename Moves::Board board;
        moves.start(board, words);
        if (moves.propagate(board)) branch(board);
        if (result.count == 1) result.solution = solution_grid(first);
        return result;
    }

private:
    using Board = typename Moves::Board;

    void prefer(const Grid& known) {
        avoided = solved_words(known);
        preferred = permutation_matrices(avoided);
        avoiding = true;
        enough = 1;
    }

    void branch(Board& board) {
        if (moves.solved(board)) {
            record(moves.words(board));
            return;
        }
        guess(board, moves.choose(board, order));
    }

    static int givens(const Grid& puzzle) {
        int count = 0;
        for (const auto& column : puzzle) {
            for (const Int value : column) count += value != 0;
        }
        return count;
    }

    void guess(Board& board, const Guess& choice) {
        ++result.guesses;
        int left = tables.permutation_count[choice.matrix];
        const Bits first_choice = preferred[choice.d][choice.area];
        const bool first_fits = first_choice != 0 && (choice.matrix & first_choice) == first_choice;
        if (first_fits && !try_permutation(board, choice, first_choice, left)) return;
        // The fitting ones by a table, in their order: a test of each of the
        // six would be a branch the processor mostly guesses wrong.
        for (const int p : bits_of(tables.fitting[choice.matrix])) {
            const Bits entries = tables.permutation_entries[p];
            if (first_fits && entries == first_choice) continue;
            if (!try_permutation(board, choice, entries, left)) return;
        }
    }

    // False when the guess is over: enough solutions found, or the last
    // permutation tried.
    bool try_permutation(Board& board, const Guess& choice, Bits entries, int& left) {
        if (result.count >= enough) return false;
        if (--left == 0) {
            moves.keep_only(board, choice.area, choice.d, entries);
            if (moves.propagate(board)) branch(board);
            return false;
        }
        Board next = board;
        moves.keep_only(next, choice.area, choice.d, entries);
        if (moves.propagate(next)) branch(next);
        return true;
    }

    // The first solution is kept as words; the grid is written out only if
    // no second one turns up, which on puzzles with several solutions it
    // mostly does.
    void record(const GridWords& words) {
        if (avoiding && words == avoided) return;
        if (++result.count == 1) first = words;
    }

    Moves moves;
    ExactResult result;
    GridWords first{}, avoided{};
    // The avoided solution's permutations, tried first; all 0 when there is
    // none.
    AreaMatrices preferred{};
    bool avoiding = false;
    // The search ends when it has found this many solutions.
    int enough = 2;
    DigitOrder order = DigitOrder::fewest_first;
};

}  // namespace kelno::exact
