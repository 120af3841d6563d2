// The checks of the forcing chains that branch or end in a contradiction.
// Their steps name the branching cell (cell chains), the unit (region
// chains) or only the decided candidate (contradictions, and a candidate's
// two values both forcing it); the check follows each branch on its own
// with singles, the nested chains also with the rules they apply inside
// (locked places, pairs, X-Wings), and asks that every branch reach the
// claim or a contradiction.
#include "step_check_parts.h"

namespace kelno::test::checks {

namespace {

using ladder::Technique;

// A digit lost from every place of a unit, or a cell left empty.
bool broken(const CandidateGrid& g) {
    for (int c = 0; c < ladder::cell_count; ++c)
        if (g.value(c) == 0 && g.candidates(c) == 0) return true;
    for (int u = 0; u < ladder::unit_count; ++u) {
        Mask present = 0;
        for (const int c : ladder::unit_cells[u])
            present = static_cast<Mask>(present | g.candidates(c) | (g.value(c) != 0 ? bit(g.value(c)) : 0));
        if (present != all_digits) return true;
    }
    return false;
}

bool place_a_single(CandidateGrid& g) {
    for (int c = 0; c < ladder::cell_count; ++c) {
        if (g.value(c) == 0 && count_of(g.candidates(c)) == 1) {
            g.place(c, lowest_bit(g.candidates(c)));
            return true;
        }
    }
    for (int u = 0; u < ladder::unit_count; ++u) {
        for (int d = 1; d <= 9; ++d) {
            const std::vector<int> at = places(g, u, d);
            if (at.size() == 1) {
                g.place(at.front(), d);
                return true;
            }
        }
    }
    return false;
}

bool remove_all(CandidateGrid& g, const std::vector<CellDigit>& removals) {
    for (const CellDigit& r : removals) g.eliminate(r.cell, r.digit);
    return !removals.empty();
}

// A digit's places in a unit: the cells seeing them all lose it.
std::vector<CellDigit> locked_places(const CandidateGrid& g) {
    std::vector<CellDigit> out;
    for (int u = 0; u < ladder::unit_count; ++u) {
        for (int d = 1; d <= 9; ++d) {
            const std::vector<int> at = places(g, u, d);
            if (at.size() < 2) continue;
            for (int c = 0; c < ladder::cell_count; ++c)
                if (g.has(c, d) && sees_all(c, at)) out.push_back({static_cast<std::int8_t>(c), static_cast<std::int8_t>(d)});
        }
    }
    return out;
}

// Two cells seeing each other with the same two candidates, and two
// digits with the same two places in a unit.
std::vector<CellDigit> pairs(const CandidateGrid& g) {
    std::vector<CellDigit> out;
    for (int a = 0; a < ladder::cell_count; ++a) {
        const Mask m = g.candidates(a);
        if (count_of(m) != 2) continue;
        for (const int b : ladder::peers[a]) {
            if (b < a || g.candidates(b) != m) continue;
            for (int c = 0; c < ladder::cell_count; ++c)
                for (const int d : bits_of(m))
                    if (g.has(c, d) && ladder::sees(c, a) && ladder::sees(c, b)) out.push_back({static_cast<std::int8_t>(c), static_cast<std::int8_t>(d)});
        }
    }
    for (int u = 0; u < ladder::unit_count; ++u) {
        for (int d = 1; d <= 9; ++d) {
            const std::vector<int> at = places(g, u, d);
            for (int e = d + 1; at.size() == 2 && e <= 9; ++e) {
                if (places(g, u, e) != at) continue;
                for (const int c : at)
                    for (const int x : bits_of(static_cast<Mask>(g.candidates(c) & ~bit(d) & ~bit(e)))) out.push_back({static_cast<std::int8_t>(c), static_cast<std::int8_t>(x)});
            }
        }
    }
    return out;
}

// Two lines of a kind with a digit's places on the same two cross lines.
std::vector<CellDigit> x_wings(const CandidateGrid& g) {
    std::vector<CellDigit> out;
    for (const int kind : {column_unit, row_unit}) {
        const int cross = kind == column_unit ? row_unit : column_unit;
        for (int d = 1; d <= 9; ++d) {
            for (int i = 0; i < 9; ++i) {
                const Mask a = g.positions(unit_number(kind, i), d);
                if (count_of(a) != 2) continue;
                for (int j = i + 1; j < 9; ++j) {
                    if (g.positions(unit_number(kind, j), d) != a) continue;
                    for (const int p : bits_of(a))
                        for (const int c : places(g, unit_number(cross, p), d))
                            if (!in_unit(c, unit_number(kind, i)) && !in_unit(c, unit_number(kind, j)))
                                out.push_back({static_cast<std::int8_t>(c), static_cast<std::int8_t>(d)});
                }
            }
        }
    }
    return out;
}

// Everything the branch's grid gives by the level's reasoning; false on a
// contradiction.
bool settle(CandidateGrid& g, bool nested) {
    for (;;) {
        if (broken(g)) return false;
        if (place_a_single(g)) continue;
        if (!nested) return true;
        if (!remove_all(g, locked_places(g)) && !remove_all(g, pairs(g)) && !remove_all(g, x_wings(g))) return true;
    }
}

struct Branches {
    const CandidateGrid& grid;
    const Step& step;
    bool nested;

    bool reach_claim(CandidateGrid g) const {
        if (!settle(g, nested)) return true;
        // A placed cell has no candidates left: its digit stays.
        return std::none_of(step.eliminations.begin(), step.eliminations.end(),
                            [&](CellDigit e) { return g.has(e.cell, e.digit) || g.value(e.cell) == e.digit; });
    }
    bool on(int cell, int d) const {
        CandidateGrid g = grid;
        g.place(cell, d);
        return reach_claim(g);
    }
    bool off(int cell, int d) const {
        CandidateGrid g = grid;
        g.eliminate(cell, d);
        return reach_claim(g);
    }
    bool contradicted(int cell, int d) const {
        CandidateGrid g = grid;
        g.place(cell, d);
        return !settle(g, nested);
    }

    bool cell_branches(int cell) const {
        const Mask m = grid.candidates(cell);
        if (count_of(m) < 2) return false;
        for (const int d : bits_of(m))
            if (!on(cell, d)) return false;
        return true;
    }
    bool region_branches(int unit) const {
        for (int d = 1; d <= 9; ++d) {
            const std::vector<int> at = places(grid, unit, d);
            if (at.size() >= 2 && std::all_of(at.begin(), at.end(), [&](int c) { return on(c, d); })) return true;
        }
        return false;
    }
    // Each removed candidate, taken as true, ends in a contradiction.
    bool contradictions() const {
        return std::all_of(step.eliminations.begin(), step.eliminations.end(),
                           [&](CellDigit e) { return contradicted(e.cell, e.digit); });
    }
    // Some candidate forces the claim both when true and when false.
    bool both_values() const {
        for (int c = 0; c < ladder::cell_count; ++c)
            for (const int d : bits_of(grid.candidates(c)))
                if (count_of(grid.candidates(c)) >= 2 && on(c, d) && off(c, d)) return true;
        return false;
    }
};

}  // namespace

std::string branching_chain(const CandidateGrid& grid, const Step& step) {
    if (!step.placements.empty()) return "a forcing chain decides by removals";
    const Branches branches{grid, step, step.technique == Technique::dynamic_forcing_chain_plus};
    if (step.units.size() == 1) return unless(branches.region_branches(step.units.front()), "a place of the unit does not force the claim");
    if (step.cells.size() == 2) return unless(branches.cell_branches(step.cells[1]), "a candidate of the cell does not force the claim");
    const bool proven = branches.contradictions() || (step.technique != Technique::nishio_forcing_chain && branches.both_values());
    return unless(proven, "neither a contradiction nor both values of a candidate force the claim");
}

}  // namespace kelno::test::checks
