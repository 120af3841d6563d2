/*
 * Solves a sudoku by repeating passes over a flag grid until a pass changes nothing or a
 * contradiction shows. cand[x][y][d] is 1 while digit d is possible in the cell, and slot 0 holds
 * the placed digit. A technique pass reads cand, gathers removals in cand_next and singles in
 * single_found, and commits both at the end, so its steps do not see each other's finds. A
 * generation pass runs the same searches but changes cand at once, so later steps build on earlier
 * ones. take_single and take_target are where the two ways part, steered by the flag generating.
 */
#include "plain_engine.h"

#include "solver/techniques.h"
#include "solver/unit_geometry.h"

namespace kelno::test {

namespace {

// The three kinds of subset search; subset_search derives the technique number from them.
constexpr int naked = 0, hidden = 1, fish = 2;

// The candidate that cross value v of element w stands for in a search.
Candidate pair(int family, int kind, int u, int v, int w) {
    auto c = [](int x, int y, int d) {
        return Candidate{static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), static_cast<std::int8_t>(d)};
    };
    // Naked: w is a cell of the unit and v a digit. Hidden swaps the roles: w is a digit and v a
    // position. One search can then serve both, and fish too.
    if (family == naked) return c(subset_cell(kind, u, w).x, subset_cell(kind, u, w).y, v);
    if (family == hidden) return c(subset_cell(kind, u, v).x, subset_cell(kind, u, v).y, w);
    return kind == 0 ? c(w, v, u) : c(v, w, u);  // fish: u is the digit, kind 1 on rows
}

}  // namespace

void PlainEngine::solve() {
    init_candidates();
    // 729 is 81 cells times 9 flags, the count before anything is removed. In flag counting, an
    // empty puzzle still has 729 after its first pass and stops there.
    solve_count = 729;
    // Starting at -1 leaves the last pass out of the count: three passes give 2.
    pass_count = -1;
    // When counting, solve_count is the number of placed cells instead of the number of set flags.
    // A pass that removes candidates but places no digit then ends the loop. A solved grid gives
    // 81 either way.
    const bool counting = solver_mode == 2 || activity == 7;
    do {
        previous_count = solve_count;
        if (solver_mode != 0) {
            generation_pass();
        } else {
            technique_pass();
        }
        ++pass_count;
        solve_count = 0;
        empty_count = 0;
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                if (!counting) {
                    for (int d = 1; d <= 9; ++d) solve_count += cand[x][y][d];
                } else if (cand[x][y][0] != 0) {
                    ++solve_count;
                } else {
                    empty_cells[empty_count++] = empty_cell_code(x, y);
                }
            }
        }
    } while (solve_count != previous_count && contradiction != 1);
}

void PlainEngine::init_candidates() {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            cand[x][y][0] = 0;
            single_found[x][y] = 0;
            for (int d = 1; d <= 9; ++d) cand[x][y][d] = cand_next[x][y][d] = 1;
        }
    }
    // Givens go in after every flag is set; placed during the reset, their removals would be
    // overwritten by cells reached later.
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (puzzle[x][y] == 0) continue;
            cand[x][y][0] = puzzle[x][y];
            place(x, y, puzzle[x][y]);
        }
    }
}

// Clears the other digits of the cell, and d from its column, row and box. It neither writes slot
// 0, which is the caller's task, nor sets the cell's own flag d. Two equal givens in one row
// therefore clear each other's flag, and check_consistency finds the row without that digit.
void PlainEngine::place(int x, int y, int d) {
    for (int e = 1; e <= 9; ++e) {
        if (e != d) cand[x][y][e] = 0;
    }
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            const bool column = i == x, row = j == y, box = i / 3 == x / 3 && j / 3 == y / 3;
            if ((column || row || box) && !(column && row)) cand[i][j][d] = 0;
        }
    }
}

void PlainEngine::check_consistency() {
    // Judged afresh after each committing pass, so an earlier verdict does not linger.
    contradiction = 0;
    for (const Unit& unit : scan_units) {
        for (int d = 1; d <= 9; ++d) {
            int count = 0;
            for (const Cell c : unit) count += cand[c.x][c.y][d];
            if (count == 0) contradiction = 1;
        }
    }
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            int flags = 0;
            for (int d = 1; d <= 9; ++d) flags += cand[x][y][d];
            // Slot 0 is tested because this check concerns unplaced cells with no digit left; a
            // placed cell's digit is covered by the unit counts above.
            if (cand[x][y][0] == 0 && flags == 0) contradiction = 1;
        }
    }
}

void PlainEngine::technique_pass() {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            for (int d = 1; d <= 9; ++d) {
                cand_next[x][y][d] = cand[x][y][d];
                aux_grid[x][y][d] = 0;
            }
        }
    }
    // A preview skips this step and returns before the commit, which leaves single_found, cand and
    // contradiction untouched.
    if (preview_only == 0) find_singles();
    for (auto& row : tech) row[1] = 0;
    // The technique whose finds are to be marked in aux_grid; -1 matches no technique, so nothing
    // is marked.
    marked = activity == 1 && key.size() == 1 ? technique_of_letter(key[0]) : -1;
    locked_candidates();
    subset_phase();
    if (preview_only == 1) return;
    // Slot 0 is left out of the copy. The copy must precede the placements, since place clears
    // flags in cand and a later copy would bring them back.
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            for (int d = 1; d <= 9; ++d) cand[x][y][d] = cand_next[x][y][d];
        }
    }
    // single_found is reset by init_candidates, not by each pass, so singles of earlier passes are
    // placed again here.
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int value = single_found[x][y];
            if (value == 0) continue;
            cand[x][y][0] = static_cast<Int>(value < 0 ? -value : value);
            place(x, y, cand[x][y][0]);
        }
    }
    check_consistency();
}

void PlainEngine::generation_pass() {
    generating = true;
    find_singles();
    if (solver_level >= 1) {
        // Counted after the singles have been placed; locked_candidates fills no cell, so the
        // counts still hold in subset_phase.
        count_empty_cells();
        locked_candidates();
        if (solver_level >= 2) subset_phase();
    }
    generating = false;
    check_consistency();
}

void PlainEngine::count_empty_cells() {
    column_empty_count = row_empty_count = box_empty_count = {};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (cand[x][y][0] != 0) continue;
            ++column_empty_count[x];
            ++row_empty_count[y];
            ++box_empty_count[3 * (x / 3) + y / 3];
        }
    }
}

// Looks for hidden singles unit by unit, then for naked singles cell by cell. A cell that is both
// ends with the negative value in a technique pass, because the second search writes last.
void PlainEngine::find_singles() {
    for (const Unit& unit : scan_units) {
        std::array<int, 10> count{};
        for (const Cell c : unit) {
            for (int d = 1; d <= 9; ++d) count[d] += cand[c.x][c.y][d];
        }
        for (int d = 1; d <= 9; ++d) {
            if (count[d] != 1) continue;
            for (const Cell c : unit) {
                // The flag is read again because, in a generation pass, a placement made for an
                // earlier digit may have cleared it since the count.
                if (cand[c.x][c.y][d] == 1 && cand[c.x][c.y][0] != d) take_single(c.x, c.y, d);
            }
        }
    }
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            if (cand[x][y][0] != 0) continue;
            int flags = 0, last = 0;
            for (int d = 1; d <= 9; ++d) {
                if (cand[x][y][d] == 1) ++flags, last = d;
            }
            if (flags == 1) take_single(x, y, -last);
        }
    }
}

// The sign tells how the single was found: 7 is a hidden single, -7 a naked one. Only the absolute
// value is placed.
void PlainEngine::take_single(int x, int y, int value) {
    if (!generating) {
        single_found[x][y] = static_cast<Int>(value);
        return;
    }
    cand[x][y][0] = static_cast<Int>(value < 0 ? -value : value);
    place(x, y, cand[x][y][0]);
}

// Handles one removal for technique t and returns true when the caller should mark the pattern
// behind it. Generation ignores the switches and marks nothing.
bool PlainEngine::take_target(int t, int x, int y, int d) {
    Int& flag = cand[x][y][d];
    if (generating) {
        flag = 0;
        return false;
    }
    if (tech[t][0] != 1) {
        // A switched-off technique removes nothing but records that it would have helped, if the
        // candidate is still there.
        if (flag != 0) tech[t][1] = 1;
        return false;
    }
    cand_next[x][y][d] = 0;
    // Tests cand, not cand_next, so a candidate already removed by another technique in this pass
    // still counts as a find.
    return flag != 0 && t == marked;
}

// Each scan walks nine groups of nine cells, three segments of three; a
// digit in one segment only is cleared from the segment's line (lc1) or box
// (lc2) outside the group.
void PlainEngine::locked_candidates() {
    // Scans 0 and 1 cut boxes into their columns and rows; scans 2 and 3 cut whole columns and
    // rows into their three box parts.
    for (int scan = 0; scan < 4; ++scan) {
        for (int g = 0; g < 9; ++g) {
            auto cell = [&](int i) {
                if (scan == 0) return box_cell(g, i);
                if (scan == 1) return Cell{static_cast<std::int8_t>(3 * (g % 3) + i % 3), static_cast<std::int8_t>(3 * (g / 3) + i / 3)};
                if (scan == 2) return Cell{static_cast<std::int8_t>(g), static_cast<std::int8_t>(i)};
                return Cell{static_cast<std::int8_t>(i), static_cast<std::int8_t>(g)};
            };
            std::array<int, 10> code{};
            for (int d = 1; d <= 9; ++d) {
                for (int s = 0; s < 3; ++s) {
                    int held = 0;
                    for (int k = 0; k < 3; ++k) held += cand[cell(3 * s + k).x][cell(3 * s + k).y][d];
                    // The segments add 1, 3 and 5. Two or more give 4, 6, 8 or 9 and none gives 0,
                    // so 1, 3 or 5 means exactly one segment; code 3 yields s = 1, the middle one.
                    if (held != 0) code[d] += 2 * s + 1;
                }
            }
            for (int d = 1; d <= 9; ++d) {
                if (code[d] != 1 && code[d] != 3 && code[d] != 5) continue;
                const int s = (code[d] - 1) / 2;
                const Cell first = cell(3 * s), last = cell(3 * s + 2);
                bool mark = false;
                // The row scan walks the box row by row, the others column by column.
                for (int a = 0; a < 9; ++a) {
                    for (int b = 0; b < 9; ++b) {
                        const int x = scan == 3 ? b : a, y = scan == 3 ? a : b;
                        const bool in_segment = x >= first.x && x <= last.x && y >= first.y && y <= last.y;
                        const bool same_box = x / 3 == first.x / 3 && y / 3 == first.y / 3;
                        const bool on_line = scan == 0 || scan == 2 ? x == first.x : y == first.y;
                        const bool target = scan < 2 ? on_line && !same_box : same_box && !on_line;
                        // take_target stands before the || so that it runs for every target, even
                        // once mark is true.
                        if (target && !in_segment) mark = take_target(scan < 2 ? 0 : 1, x, y, d) || mark;
                    }
                }
                if (!mark) continue;
                for (int k = 0; k < 3; ++k) aux_grid[cell(3 * s + k).x][cell(3 * s + k).y][d] = 1;
            }
        }
    }
}

void PlainEngine::subset_phase() {
    for (int n = 2; n <= 4; ++n) {
        for (int u = 0; u < 9; ++u) {
            const std::array<int, 3> empty{column_empty_count[u], row_empty_count[u], box_empty_count[u]};
            for (int family : {naked, hidden}) {
                for (int kind = 0; kind < 3; ++kind) {
                    // The counts are fresh only while generating, so a technique pass searches
                    // every unit. With m empty cells, a set of n leaves a complement of m - n:
                    // with 5 empty cells, a naked triple mirrors a hidden pair, already sought at
                    // the smaller size.
                    if (!generating || empty[kind] >= 2 * n) subset_search(family, kind, u, n);
                }
            }
        }
        for (int d = 1; d <= 9; ++d) {
            for (int on_rows = 0; on_rows <= 1; ++on_rows) subset_search(fish, on_rows, d, n);
        }
    }
}

// Every set of n valid elements in lexicographic order by nested loops; the
// cover set from the flags as they stand; every target of a find taken.
void PlainEngine::subset_search(int family, int kind, int u, int n) {
    // Numbers 0 and 1 belong to locked candidates. From 2 on, each size takes three in the order
    // naked, hidden, fish: pairs 2 to 4, triples 5 to 7, quads 8 to 10.
    const int t = family == naked ? 3 * n - 4 : family == hidden ? 3 * n - 3 : 3 * n - 2;
    // Digits run from 1 and positions from 0, so the bases of elements and cover values depend on
    // the family.
    const int eb = family == hidden ? 1 : 0, cb = family == naked ? 1 : 0;
    auto flag = [&](int v, int w) {
        const Candidate c = pair(family, kind, u, v, w);
        return cand[c.x][c.y][c.d];
    };
    std::array<int, 10> count{};
    for (int w = eb; w < eb + 9; ++w) {
        for (int v = cb; v < cb + 9; ++v) count[w] += flag(v, w);
    }
    // An element with one candidate, such as a placed cell, is a single and stays out; one with
    // more than n cannot fit a cover of n. The counts are not refreshed as a generation pass
    // clears flags.
    auto valid = [&](int w) { return count[w] >= 2 && count[w] <= n; };
    std::array<int, 4> combo{};
    auto evaluate = [&] {
        std::array<bool, 10> cover{};
        int members = 0;
        for (int v = cb; v < cb + 9; ++v) {
            for (int j = 0; j < n; ++j) cover[v] = cover[v] || flag(v, combo[j]) == 1;
            members += cover[v];
        }
        // Two cells holding just 4 and 7 cover two digits, so both go from the unit's other cells.
        // With 4, 7 and 4, 8 the cover is three and no pair exists.
        if (members != n) return;
        bool mark = false;
        for (int v = cb; v < cb + 9; ++v) {
            for (int w = eb; w < eb + 9 && cover[v]; ++w) {
                bool inside = false;
                for (int j = 0; j < n; ++j) inside = inside || combo[j] == w;
                const Candidate c = pair(family, kind, u, v, w);
                if (!inside) mark = take_target(t, c.x, c.y, c.d) || mark;
            }
        }
        // Marks all n by n crossings of the set, including those where a cell lacks one of the
        // covered digits.
        for (int v = cb; v < cb + 9 && mark; ++v) {
            for (int j = 0; j < n && cover[v]; ++j) {
                const Candidate c = pair(family, kind, u, v, combo[j]);
                aux_grid[c.x][c.y][c.d] = 1;
            }
        }
    };
    for (combo[0] = eb; combo[0] < eb + 9; ++combo[0]) {
        if (!valid(combo[0])) continue;
        for (combo[1] = combo[0] + 1; combo[1] < eb + 9; ++combo[1]) {
            if (!valid(combo[1])) continue;
            // Deeper slots of combo stay unused for this size; evaluate reads the first n.
            if (n == 2) { evaluate(); continue; }
            for (combo[2] = combo[1] + 1; combo[2] < eb + 9; ++combo[2]) {
                if (!valid(combo[2])) continue;
                if (n == 3) { evaluate(); continue; }
                for (combo[3] = combo[2] + 1; combo[3] < eb + 9; ++combo[3]) {
                    if (valid(combo[3])) evaluate();
                }
            }
        }
    }
}

}  // namespace kelno::test
