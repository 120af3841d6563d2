// Unique rectangles and loops. Cells holding only the same two digits
// around a loop that enters every unit it touches exactly twice, at cells
// of opposite parity, could swap the two digits: a puzzle with one
// solution cannot end so, and the cells with further candidates (the
// loop's way out) must take one of them. The types say how that is used.
#include <algorithm>

#include "ladder/cell_bits.h"
#include "ladder/ranked_steps.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

using Loop = std::vector<std::int8_t>;

constexpr std::array<int, 3> kinds_in_order{box_unit, row_unit, column_unit};

// The loops through a cell holding only the pair, but for those through
// the cells holding only the pair before it in reading order: a valid
// loop is found from each of its cells and either way round, with the
// same steps, so those were found from the first of them.
class LoopSearch {
public:
    LoopSearch(const CandidateGrid& grid, int v1, int v2, const CellBits& searched)
        : grid_(grid), v1_(v1), v2_(v2), pair_(static_cast<Mask>(bit(v1) | bit(v2))), searched_(searched) {}

    std::vector<Loop> from(int cell) {
        found_.clear();
        extend(cell, 2, 0, -1);
        return found_;
    }

private:
    // At most two cells with further candidates, or any number when they
    // all add the same one digit. A cell in a unit that holds a cell of the
    // same parity already can only end in a loop that is not valid.
    void extend(int cell, int extra_allowed, Mask extra, int last_kind) {
        auto& taken = units_taken_[loop_.size() % 2];
        for (const int kind : kinds_in_order)
            if (taken[unit_of(cell, kind)]) return;
        for (const int kind : kinds_in_order) taken[unit_of(cell, kind)] = true;
        loop_.push_back(static_cast<std::int8_t>(cell));
        in_loop_[cell] = true;
        for (const int kind : kinds_in_order) {
            if (kind == last_kind) continue;
            const int unit = unit_of(cell, kind);
            for (const int p : bits_of(static_cast<Mask>(grid_.positions(unit, v1_) & grid_.positions(unit, v2_)))) {
                const int next = unit_cells[unit][p];
                if (next == loop_.front() && loop_.size() >= 4) {
                    found_.push_back(loop_);
                    continue;
                }
                const Mask m = grid_.candidates(next);
                if (in_loop_[next] || searched_.has(next)) continue;
                const Mask more = static_cast<Mask>(extra | (m & ~pair_));
                const bool two = count_of(m) == 2;
                if (two || count_of(more) == 1 || extra_allowed > 0) extend(next, extra_allowed - (two ? 0 : 1), more, kind);
            }
        }
        loop_.pop_back();
        in_loop_[cell] = false;
        for (const int kind : kinds_in_order) taken[unit_of(cell, kind)] = false;
    }

    const CandidateGrid& grid_;
    int v1_;
    int v2_;
    Mask pair_;
    const CellBits& searched_;
    Loop loop_;
    std::array<bool, cell_count> in_loop_{};
    // The units holding a cell of the loop at an even place, at an odd one.
    std::array<std::array<bool, unit_count>, 2> units_taken_{};
    std::vector<Loop> found_;
};

// Every unit a cell of the loop lies in holds exactly two of its cells, one
// at an even place of the loop and one at an odd place.
bool is_valid_loop(const Loop& loop) {
    std::array<std::array<bool, unit_count>, 2> visited{};
    for (std::size_t i = 0; i < loop.size(); ++i) {
        for (const int kind : kinds_in_order) {
            bool& seen = visited[i % 2][unit_of(loop[i], kind)];
            if (seen) return false;
            seen = true;
        }
    }
    return visited[0] == visited[1];
}

int loop_difficulty(std::size_t size) {
    int difficulty = 45;
    if (size >= 10) difficulty += 3;
    if (size >= 8) {
        difficulty += 2;
    } else if (size >= 6) {
        difficulty += 1;
    }
    return difficulty;
}

struct LoopFacts {
    const CandidateGrid& grid;
    const Loop& loop;
    int v1;
    int v2;
};

Step loop_step(const LoopFacts& f, Technique technique, int extra_difficulty) {
    Step step;
    step.technique = technique;
    step.difficulty = loop_difficulty(f.loop.size()) + extra_difficulty;
    step.digits = static_cast<Mask>(bit(f.v1) | bit(f.v2));
    step.cells = f.loop;
    return step;
}

void remove(Step& step, int cell, int d) {
    const CellDigit removed{static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)};
    if (std::find(step.eliminations.begin(), step.eliminations.end(), removed) == step.eliminations.end())
        step.eliminations.push_back(removed);
}

// The cells that see every cell of a group and hold d lose it.
void remove_seen_by_all(const CandidateGrid& grid, Step& step, const std::vector<int>& group, int d) {
    for (int i = 0; i < cell_count; ++i) {
        const int cell = reading_cell(i);
        if (!grid.has(cell, d)) continue;
        if (std::all_of(group.begin(), group.end(), [cell](int c) { return sees(cell, c); })) remove(step, cell, d);
    }
}

// Type 1: the one cell with more candidates cannot be either digit.
Step type1(const LoopFacts& f, int way_out) {
    Step step = loop_step(f, Technique::unique_loop_1, 0);
    for (const int d : {f.v1, f.v2})
        if (f.grid.has(way_out, d)) remove(step, way_out, d);
    return step;
}

// Type 2: the cells with more candidates all add one digit; one of them
// holds it, so cells that see them all do not.
Step type2(const LoopFacts& f, const std::vector<int>& ways_out) {
    Step step = loop_step(f, Technique::unique_loop_2, 0);
    const Mask pair = static_cast<Mask>(bit(f.v1) | bit(f.v2));
    const int d = lowest_bit(static_cast<Mask>(f.grid.candidates(ways_out.front()) & ~pair));
    remove_seen_by_all(f.grid, step, ways_out, d);
    return step;
}

// The units both ways out lie in, boxes first.
std::vector<int> shared_units(int c1, int c2) {
    std::vector<int> units;
    for (const int kind : kinds_in_order)
        if (unit_of(c1, kind) == unit_of(c2, kind)) units.push_back(unit_of(c1, kind));
    return units;
}

int position_in(int unit, int cell) {
    for (int p = 0; p < 9; ++p)
        if (unit_cells[unit][p] == cell) return p;
    return -1;
}

// Type 3, naked: the two ways out act as one cell holding their further
// digits; with n - 1 other cells of a unit they form a naked subset.
void type3_naked(const LoopFacts& f, int c1, int c2, Mask extra, int unit, int degree, std::vector<Step>& out) {
    const int p1 = position_in(unit, c1);
    const int p2 = position_in(unit, c2);
    for_each_combination(degree, 9, [&](Mask at) {
        if ((at & bit(p1)) == 0 || (at & bit(p2)) != 0) return false;
        Mask naked = static_cast<Mask>(extra & f.grid.candidates(c1) & f.grid.candidates(c2));
        Mask common = 0;
        std::vector<int> others;
        for (const int p : bits_of(at)) {
            const int cell = unit_cells[unit][p];
            const Mask m = p == p1 ? extra : f.grid.candidates(cell);
            if (count_of(m) < 2) return false;
            common = static_cast<Mask>(common | m);
            if (p == p1) continue;
            naked = static_cast<Mask>(naked | m);
            others.push_back(cell);
        }
        if (count_of(naked) != degree || count_of(common) != degree) return false;
        Step step = loop_step(f, Technique::unique_loop_3_naked, degree - 1);
        for (const int d : bits_of(common)) {
            std::vector<int> holders;
            for (const int c : others)
                if (f.grid.has(c, d)) holders.push_back(c);
            for (const int c : {c1, c2})
                if (f.grid.has(c, d)) holders.push_back(c);
            remove_seen_by_all(f.grid, step, holders, d);
        }
        if (!step.eliminations.empty()) out.push_back(std::move(step));
        return false;
    });
}

// Type 3, hidden: the loop's two digits and n - 2 others have no places in
// the unit but n cells, one of the ways out among them.
void type3_hidden(const LoopFacts& f, int c1, int c2, Mask extra, int unit, int degree, std::vector<Step>& out) {
    const int p1 = position_in(unit, c1);
    const int p2 = position_in(unit, c2);
    const Mask pair = static_cast<Mask>(bit(f.v1) | bit(f.v2));
    std::vector<int> rest;
    for (int d = 1; d <= 9; ++d)
        if ((pair & bit(d)) == 0 && (extra & bit(d)) == 0) rest.push_back(d);
    if (degree - 2 > static_cast<int>(rest.size())) return;
    for_each_combination(degree - 2, static_cast<int>(rest.size()), [&](Mask chosen) {
        Mask hidden = pair;
        for (const int i : bits_of(chosen)) hidden = static_cast<Mask>(hidden | bit(rest[i]));
        Mask at = 0;
        for (const int d : bits_of(hidden)) {
            const Mask places = static_cast<Mask>(f.grid.positions(unit, d) & ~bit(p2));
            if (places == 0) return false;
            at = static_cast<Mask>(at | places);
        }
        if (count_of(at) != degree) return false;
        at = static_cast<Mask>(at & ~bit(p1) & ~bit(p2));
        Step step = loop_step(f, Technique::unique_loop_3_hidden, count_of(at) - 1);
        for (const int p : bits_of(at)) {
            const int cell = unit_cells[unit][p];
            for (const int d : bits_of(static_cast<Mask>(f.grid.candidates(cell) & ~hidden))) remove(step, cell, d);
        }
        if (!step.eliminations.empty()) out.push_back(std::move(step));
        return false;
    });
}

void type3(const LoopFacts& f, int c1, int c2, Mask extra, std::vector<Step>& out) {
    for (int degree = 2; degree <= 7; ++degree) {
        for (const int unit : shared_units(c1, c2)) {
            const int open = f.grid.open_in(unit);
            if (2 * degree <= open && degree >= count_of(extra)) type3_naked(f, c1, c2, extra, unit, degree, out);
            if (2 * degree < open) type3_hidden(f, c1, c2, extra, unit, degree, out);
        }
    }
}

// Type 4: in a unit of both ways out, one digit of the loop has no other
// place; they hold it, so neither holds the other digit.
void type4(const LoopFacts& f, int c1, int c2, std::vector<Step>& out) {
    const auto locked = [&](int d) {
        for (const int unit : shared_units(c1, c2)) {
            const Mask ways = static_cast<Mask>(bit(position_in(unit, c1)) | bit(position_in(unit, c2)));
            if ((f.grid.positions(unit, d) & ~ways) == 0) return true;
        }
        return false;
    };
    int removed = 0;
    if (locked(f.v1)) {
        removed = f.v2;
    } else if (locked(f.v2)) {
        removed = f.v1;
    } else {
        return;
    }
    Step step = loop_step(f, Technique::unique_loop_4, 0);
    for (const int c : {c1, c2})
        if (f.grid.has(c, removed)) remove(step, c, removed);
    if (!step.eliminations.empty()) out.push_back(std::move(step));
}

void steps_of_loop(const LoopFacts& f, std::vector<Step>& out) {
    std::vector<int> ways_out;
    for (const int c : f.loop)
        if (count_of(f.grid.candidates(c)) > 2) ways_out.push_back(c);
    const Mask pair = static_cast<Mask>(bit(f.v1) | bit(f.v2));
    if (ways_out.size() == 1) {
        out.push_back(type1(f, ways_out.front()));
    } else if (ways_out.size() > 2) {
        out.push_back(type2(f, ways_out));
    } else if (ways_out.size() == 2) {
        const int c1 = ways_out[0];
        const int c2 = ways_out[1];
        const Mask extra = static_cast<Mask>((f.grid.candidates(c1) | f.grid.candidates(c2)) & ~pair);
        if (count_of(extra) == 1) {
            out.push_back(type2(f, ways_out));
        } else {
            type3(f, c1, c2, extra, out);
        }
        type4(f, c1, c2, out);
    }
}

// The same type on the same cells (and for type 3 the same subset, which
// its removals tell) is one step, whichever cell the loop was entered from.
bool same_step(const Step& a, const Step& b) {
    if (a.technique != b.technique || a.cells.size() != b.cells.size()) return false;
    const bool same_cells = std::all_of(a.cells.begin(), a.cells.end(), [&](std::int8_t c) {
        return std::find(b.cells.begin(), b.cells.end(), c) != b.cells.end();
    });
    const bool subset = a.technique == Technique::unique_loop_3_naked || a.technique == Technique::unique_loop_3_hidden;
    return same_cells && (!subset || a.eliminations == b.eliminations);
}

int type_of(Technique t) {
    switch (t) {
    case Technique::unique_loop_1: return 1;
    case Technique::unique_loop_2: return 2;
    case Technique::unique_loop_4: return 4;
    default: return 3;
    }
}

// Whether the loops of a pair of digits are the loops they were when the
// search last found nothing, with the same steps: the loops go through the
// cells holding both digits and read, besides the cells losing a
// candidate, only those and the units holding two of them. So none of
// those cells may have changed, nor have held both digits before.
bool loops_unchanged(const CandidateGrid& grid, Mask pair, const PathChanges& since) {
    const int v1 = lowest_bit(pair);
    const int v2 = lowest_bit(static_cast<Mask>(pair & (pair - 1)));
    const auto had = [&](int cell, int d) { return grid.has(cell, d) || since.of_digit(d).has(cell); };
    CellBits holding;
    for (int c = 0; c < cell_count; ++c) {
        if (!since.cells().has(c)) {
            if ((grid.candidates(c) & pair) == pair) holding.set(c);
        } else if (had(c, v1) && had(c, v2)) {
            return false;
        }
    }
    for (int u = 0; u < unit_count; ++u) {
        CellBits in_unit = unit_bits[u];
        in_unit &= holding;
        if (in_unit.several() && unit_bits[u].meets(since.cells())) return false;
    }
    return true;
}

// Whether a loop's steps read a changed cell: one of its own, or for two
// ways out one of the units they share.
bool reads_changes(const CandidateGrid& grid, const Loop& loop, const CellBits& changed) {
    std::vector<int> ways_out;
    for (const int c : loop) {
        if (changed.has(c)) return true;
        if (count_of(grid.candidates(c)) > 2) ways_out.push_back(c);
    }
    if (ways_out.size() != 2) return false;
    for (const int unit : shared_units(ways_out[0], ways_out[1]))
        if (unit_bits[unit].meets(changed)) return true;
    return false;
}

}  // namespace

void find_unique_loops(const CandidateGrid& grid, const PathChanges& since, StepSink& sink) {
    std::vector<Step> found;
    // By pair of digits, as bits: 0 not yet known, 1 unchanged, 2 changed.
    std::array<std::uint8_t, 1024> pairs{};
    for (int i = 0; i < cell_count; ++i) {
        const int cell = reading_cell(i);
        const Mask m = grid.candidates(cell);
        if (count_of(m) != 2) continue;
        if (pairs[m] == 0) pairs[m] = loops_unchanged(grid, m, since) ? 1 : 2;
        if (pairs[m] == 1) continue;
        const int v1 = lowest_bit(m);
        const int v2 = lowest_bit(static_cast<Mask>(m & (m - 1)));
        CellBits searched;
        for (int j = 0; j < i; ++j)
            if (grid.candidates(reading_cell(j)) == m) searched.set(reading_cell(j));
        LoopSearch search(grid, v1, v2, searched);
        for (const Loop& loop : search.from(cell)) {
            if (!is_valid_loop(loop) || !reads_changes(grid, loop, since.cells())) continue;
            std::vector<Step> steps;
            steps_of_loop({grid, loop, v1, v2}, steps);
            for (Step& step : steps) {
                if (step.eliminations.empty()) continue;
                const bool known = std::any_of(found.begin(), found.end(), [&](const Step& s) { return same_step(s, step); });
                if (!known) found.push_back(std::move(step));
            }
        }
    }
    std::vector<RankedStep> ranked;
    for (Step& step : found) {
        const int type = type_of(step.technique);
        ranked.push_back({std::move(step), 0, type});
    }
    hand_over(ranked, sink);
}

void find_unique_loops(const CandidateGrid& grid, StepSink& sink) {
    find_unique_loops(grid, PathChanges::everything(), sink);
}

}  // namespace kelno::ladder
