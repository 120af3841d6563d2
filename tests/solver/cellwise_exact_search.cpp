// The exact search as it was before the digit-word search replaced it:
// candidate masks per cell, naked and hidden singles, locked candidates at
// the root, and a guess in the cell with the fewest candidates. Slower, but
// built on cells rather than digits, so the differential test holds the two
// against each other.
#include "cellwise_exact_search.h"

#include <bit>
#include <cstdint>

#include "solver/engine/candidate_bits.h"

namespace kelno::test {

namespace {

// Cells are numbered 9y + x. Units 0..8 are the rows, 9..17 the columns,
// 18..26 the boxes.

// Where a box meets a row or a column: its three cells, the six other cells
// of the line and the six other cells of the box.
struct Intersection {
    std::array<std::uint8_t, 3> cells{};
    std::array<std::uint8_t, 6> line_rest{};
    std::array<std::uint8_t, 6> box_rest{};
};

struct Geometry {
    std::array<std::array<std::uint8_t, 9>, 27> unit_cells{};
    std::array<std::array<std::uint8_t, 3>, 81> units_of{};
    std::array<std::array<std::uint8_t, 20>, 81> peers{};
    std::array<std::uint32_t, 81> unit_bits{};  // bit u for each unit of the cell
    std::array<Intersection, 54> intersections{};
};

constexpr bool in_unit(const Geometry& g, int cell, int u) { return (g.unit_bits[cell] >> u) & 1u; }

// Box b (unit 18 + b) meets line unit `line`.
constexpr Intersection intersection_of(const Geometry& g, int line, int b) {
    Intersection part;
    int inside = 0, line_rest = 0, box_rest = 0;
    for (const int cell : g.unit_cells[line]) {
        if (in_unit(g, cell, 18 + b)) part.cells[inside++] = static_cast<std::uint8_t>(cell);
        else part.line_rest[line_rest++] = static_cast<std::uint8_t>(cell);
    }
    for (const int cell : g.unit_cells[18 + b]) {
        if (!in_unit(g, cell, line)) part.box_rest[box_rest++] = static_cast<std::uint8_t>(cell);
    }
    return part;
}

constexpr Geometry geometry = [] {
    Geometry g;
    std::array<int, 27> filled{};
    for (int cell = 0; cell < 81; ++cell) {
        const int x = cell % 9, y = cell / 9;
        g.units_of[cell] = {static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(9 + x),
                            static_cast<std::uint8_t>(18 + 3 * (y / 3) + x / 3)};
        for (const int u : g.units_of[cell]) {
            g.unit_cells[u][filled[u]++] = static_cast<std::uint8_t>(cell);
            g.unit_bits[cell] |= 1u << u;
        }
    }
    for (int cell = 0; cell < 81; ++cell) {
        int count = 0;
        for (int other = 0; other < 81; ++other) {
            if (other == cell) continue;
            bool shares = false;
            for (const int u : g.units_of[cell]) {
                for (const int v : g.units_of[other]) shares = shares || u == v;
            }
            if (shares) g.peers[cell][count++] = static_cast<std::uint8_t>(other);
        }
    }
    int parts = 0;
    for (int line = 0; line < 18; ++line) {
        for (int b = 0; b < 9; ++b) {
            // A row meets the three boxes of its band, a column those of its stack.
            const bool meets = line < 9 ? b / 3 == line / 3 : b % 3 == (line - 9) / 3;
            if (meets) g.intersections[parts++] = intersection_of(g, line, b);
        }
    }
    return g;
}();

constexpr bool single_bit(Mask m) { return (m & (m - 1)) == 0; }

// One node of the search. Invariants, between placements: an empty cell's
// mask holds exactly the digits that no placed peer holds, and is never 0;
// a filled cell's mask is 0 and its value the placed digit's bit.
struct Board {
    std::array<Mask, 81> cand{};
    std::array<Mask, 81> value{};
    std::array<Mask, 27> placed{};  // the digits placed in each unit
    int empty = 81;
};

class Search {
public:
    ExactResult run(const Grid& puzzle);

private:
    bool place(Board& board, int cell, Mask digit);
    bool eliminate(Board& board, int cell, Mask digits);
    bool propagate(Board& board, bool with_locked_candidates);
    bool check_unit(Board& board, int u);
    int locked_candidates(Board& board);
    void branch(const Board& board);
    void record(const Board& board);

    // Cells that became naked singles and wait to be placed. Masks only
    // shrink and a placement that would empty one fails first, so a cell
    // enters at most once. Empty whenever the search branches, so one queue
    // serves every node.
    std::array<std::uint8_t, 81> pending{};
    int pending_count = 0;
    // Units that lost a candidate since their last hidden-single check; only
    // they can hold a new hidden single or a digit without a cell.
    std::uint32_t dirty = 0;
    ExactResult result;
};

// False when the digits were the cell's last candidates.
bool Search::eliminate(Board& board, int cell, Mask digits) {
    const Mask before = board.cand[cell];
    if ((before & digits) == 0) return true;
    const Mask after = static_cast<Mask>(before & ~digits);
    if (after == 0) return false;
    board.cand[cell] = after;
    dirty |= geometry.unit_bits[cell];
    if (single_bit(after)) pending[pending_count++] = static_cast<std::uint8_t>(cell);
    return true;
}

// False when the digit is no longer possible in the cell or when taking it
// leaves a peer without candidates.
bool Search::place(Board& board, int cell, Mask digit) {
    if ((board.cand[cell] & digit) == 0) return false;
    board.cand[cell] = 0;
    board.value[cell] = digit;
    dirty |= geometry.unit_bits[cell];
    --board.empty;
    for (const int u : geometry.units_of[cell]) board.placed[u] |= digit;
    for (const int peer : geometry.peers[cell]) {
        if (!eliminate(board, peer, digit)) return false;
    }
    return true;
}

// Places naked singles as they appear and checks each unit that lost a
// candidate for hidden singles, until neither finds anything; then, if asked,
// looks for locked candidates and starts again when they remove something.
// False on a contradiction.
bool Search::propagate(Board& board, bool with_locked_candidates) {
    for (;;) {
        while (pending_count > 0) {
            const int cell = pending[--pending_count];
            // A hidden single may have filled the cell since it was queued.
            if (board.value[cell] != 0) continue;
            if (!place(board, cell, board.cand[cell])) return false;
        }
        if (dirty == 0) {
            const int found = with_locked_candidates ? locked_candidates(board) : 0;
            if (found <= 0) return found == 0;
            continue;
        }
        const int u = std::countr_zero(dirty);
        dirty &= dirty - 1;
        if (!check_unit(board, u)) return false;
    }
}

// Places every digit that has one cell left in unit u. False when a digit
// has no cell left there.
bool Search::check_unit(Board& board, int u) {
    const auto& cells = geometry.unit_cells[u];
    Mask once = 0, twice = 0;
    for (const int cell : cells) {
        twice |= once & board.cand[cell];
        once |= board.cand[cell];
    }
    if ((once | board.placed[u]) != all_digits) return false;
    Mask singles = static_cast<Mask>(once & ~twice);
    while (singles != 0) {
        const Mask digit = static_cast<Mask>(singles & -singles);
        singles ^= digit;
        int target = -1;
        for (const int cell : cells) {
            if (board.cand[cell] & digit) target = cell;
        }
        // An earlier single of this unit may have taken the digit's cell.
        if (target < 0 || !place(board, target, digit)) return false;
    }
    return true;
}

// Removes the candidates of the first intersection that has some to spare: a
// digit that a box holds only where it meets a line cannot stand elsewhere on
// that line, and one that a line holds only there cannot stand elsewhere in
// that box. Returns 1 when it removed something, 0 when nothing, -1 on a
// contradiction.
int Search::locked_candidates(Board& board) {
    const auto union_of = [&board](const auto& cells) {
        Mask digits = 0;
        for (const int cell : cells) digits |= board.cand[cell];
        return digits;
    };
    for (const Intersection& part : geometry.intersections) {
        const Mask inside = union_of(part.cells), line = union_of(part.line_rest), box = union_of(part.box_rest);
        const Mask from_line = static_cast<Mask>(inside & ~box & line);
        const Mask from_box = static_cast<Mask>(inside & ~line & box);
        if ((from_line | from_box) == 0) continue;
        for (const int cell : part.line_rest) {
            if (!eliminate(board, cell, from_line)) return -1;
        }
        for (const int cell : part.box_rest) {
            if (!eliminate(board, cell, from_box)) return -1;
        }
        return 1;
    }
    return 0;
}

// Tries each candidate of the empty cell with the fewest, on a propagated
// board, until a second solution turns up.
void Search::branch(const Board& board) {
    if (board.empty == 0) {
        record(board);
        return;
    }
    // Some cell is empty, and empty cells have two candidates or more.
    int best = 0, best_count = 10;
    for (int cell = 0; cell < 81 && best_count > 2; ++cell) {
        const int count = count_of(board.cand[cell]);
        if (count != 0 && count < best_count) {
            best = cell;
            best_count = count;
        }
    }
    Mask options = board.cand[best];
    while (options != 0 && result.count < 2) {
        const Mask digit = static_cast<Mask>(options & -options);
        options ^= digit;
        Board next = board;
        pending_count = 0;
        dirty = 0;
        if (place(next, best, digit) && propagate(next, false)) branch(next);
    }
}

void Search::record(const Board& board) {
    if (++result.count > 1) return;
    for (int cell = 0; cell < 81; ++cell) {
        result.solution[cell % 9][cell / 9] = static_cast<Int>(std::countr_zero(board.value[cell]));
    }
}

ExactResult Search::run(const Grid& puzzle) {
    Board board;
    board.cand.fill(all_digits);
    for (int cell = 0; cell < 81; ++cell) {
        const int d = puzzle[cell % 9][cell / 9];
        if (d == 0) continue;
        if (d < 0 || d > 9 || !place(board, cell, bit(d))) return {};
    }
    // Locked candidates cost a scan of the whole grid: at the root they save
    // most of the branches of an easy puzzle, deeper down they cost more
    // than the branches they save.
    if (propagate(board, true)) branch(board);
    if (result.count != 1) result.solution = {};
    return result;
}

}  // namespace

ExactResult cellwise_count(const Grid& puzzle) { return Search().run(puzzle); }

}  // namespace kelno::test
