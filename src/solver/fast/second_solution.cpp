#include "solver/fast/second_solution.h"

#include "solver/fast/singles.h"

namespace kelno::fast {

namespace {

// Far more than the grids of the clue removal need (a second solution is
// mostly a few guesses away, and 64 nodes answer as many questions); a grid
// that needs more goes on to the level's searches.
constexpr int node_budget = 256;

class Search {
public:
    explicit Search(const Grid& s) : solution(s) {}

    // Tries digit d in cell c, then completes the grid by guesses.
    bool try_digit(const Board& board, int c, int d) {
        if (++nodes > node_budget) return false;
        Board next = board;
        next.place(c, d);
        return propagate_singles(next) && complete(next);
    }

    CellSet differing;

private:
    // Guesses in the empty cell with the fewest flags.
    bool complete(const Board& board) {
        if (board.filled == 81) {
            record(board);
            return true;
        }
        int best = -1;
        for (int c = 0; c < 81; ++c) {
            if (board.placed[c] == 0 && (best < 0 || count_of(board.cell[c]) < count_of(board.cell[best]))) best = c;
        }
        // The known solution's digit first: the nearer the second solution
        // stays to it, the smaller the set learned, and the more puzzles
        // the set tells about.
        const int known = solution[best / 9][best % 9];
        if ((board.cell[best] & bit(known)) != 0 && try_digit(board, best, known)) return true;
        for (const int d : bits_of(static_cast<Mask>(board.cell[best] & ~bit(known)))) {
            if (try_digit(board, best, d)) return true;
        }
        return false;
    }

    void record(const Board& board) {
        for (int c = 0; c < 81; ++c) {
            if (board.placed[c] != bit(solution[c / 9][c % 9])) differing.add(c);
        }
    }

    const Grid& solution;
    int nodes = 0;
};

}  // namespace

CellSet second_solution(const Board& board, const Grid& solution, const CellSet& cells) {
    Search search(solution);
    bool found = false;
    cells.for_each([&](int c) {
        if (found || board.placed[c] != 0) return;
        const Mask others = static_cast<Mask>(board.cell[c] & ~bit(solution[c / 9][c % 9]));
        for (const int d : bits_of(others)) {
            found = search.try_digit(board, c, d);
            if (found) break;
        }
    });
    return found ? search.differing : CellSet{};
}

}  // namespace kelno::fast
