#include "ladder/cycle_walk.h"

#include "ladder/chain_links.h"

namespace kelno::ladder {

CycleWalk::CycleWalk(const CandidateGrid& grid) : grid_(grid) {
    for (int cell = 0; cell < cell_count; ++cell) {
        const bool bivalue = count_of(grid.candidates(cell)) == 2;
        for (const int d : bits_of(grid.candidates(cell))) {
            bool conjugate = false;
            for (const int unit : units_of_cell[cell].unit) conjugate = conjugate || count_of(grid.positions(unit, d)) == 2;
            if (bivalue) add(linked_[rules_index({true, false})], cell, d);
            if (conjugate) add(linked_[rules_index({false, true})], cell, d);
            if (bivalue || conjugate) add(linked_[rules_index({true, true})], cell, d);
        }
    }
}

void CycleWalk::add(UnitPlaces& places, int cell, int d) {
    const CellUnits& units = units_of_cell[cell];
    for (std::size_t k = 0; k < 3; ++k) {
        Mask& at = places[static_cast<std::size_t>(units.unit[k])][static_cast<std::size_t>(d)];
        at = static_cast<Mask>(at | bit(units.position[k]));
    }
}

bool CycleWalk::holds(const UnitPlaces& places, int cell, int d) {
    const CellUnits& units = units_of_cell[cell];
    return (places[static_cast<std::size_t>(units.unit[0])][static_cast<std::size_t>(d)] & bit(units.position[0])) != 0;
}

void CycleWalk::start(const Potential& source, ChainRules rules) {
    cycles_.clear();
    ons_.fill(0);
    followed_ = {};
    closing_ = {};
    // A strong link is its own converse: the offs that turn the source on
    // are those its own off turns on.
    for_each_on(grid_, source.cell, source.digit, rules.y_links, rules.x_links,
                [&](int c, int d, int) { add(closing_, c, d); });
    pending_on_.clear();
    pending_off_.clear();
    line_of_ = -1;
}

void CycleWalk::mark_line(const Potentials& all, int p) {
    line_of_ = p;
    ++line_mark_;
    for (int q = all.first_parent(p); q >= 0; q = all.first_parent(q))
        on_line_[static_cast<std::size_t>(all[q].key())] = line_mark_;
}

void CycleWalk::follow(int cell, int d, int unit, int p) {
    add(followed_, cell, d);
    pending_off_.push_back(
        {static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d), static_cast<std::int8_t>(link_cause(unit)), p});
}

// A closing off met again closes one more cycle, unless it lies on the
// line of the on it follows from. A line holds only offs followed before,
// so only such an off needs the look.
void CycleWalk::follow_again(const Potentials& all, int cell, int d, int unit, int p) {
    if (line_of_ != p) mark_line(all, p);
    if (on_line_[static_cast<std::size_t>(potential_key(cell, d, false))] == line_mark_) return;
    pending_off_.push_back(
        {static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d), static_cast<std::int8_t>(link_cause(unit)), p});
}

// The offs of the on `p` worth following, in the order of for_each_off;
// only the closing ones for the last round.
void CycleWalk::follow_offs(const Potentials& all, int p, ChainRules rules, bool last) {
    const int cell = all[p].cell;
    const int d = all[p].digit;
    const UnitPlaces& linked = linked_[rules_index(rules)];
    if (rules.y_links) {
        for (const int other : bits_of(static_cast<Mask>(grid_.candidates(cell) & ~bit(d)))) {
            if (!holds(linked, cell, other)) continue;
            if (!last && !holds(followed_, cell, other)) {
                follow(cell, other, -1, p);
            } else if (holds(closing_, cell, other)) {
                follow_again(all, cell, other, -1, p);
            }
        }
    }
    const CellUnits& units = units_of_cell[cell];
    const std::array<Mask, 3> places = off_places(grid_, cell, d);
    for (std::size_t k = 0; k < 3; ++k) {
        const auto unit = static_cast<std::size_t>(units.unit[k]);
        const Mask followed = last ? all_positions : followed_[unit][static_cast<std::size_t>(d)];
        const auto fresh = static_cast<Mask>(places[k] & ~followed & linked[unit][static_cast<std::size_t>(d)]);
        const auto again = static_cast<Mask>(places[k] & followed & closing_[unit][static_cast<std::size_t>(d)]);
        for (const int q : bits_of(static_cast<Mask>(fresh | again))) {
            const int c = unit_cells[unit][static_cast<std::size_t>(q)];
            if ((fresh & bit(q)) != 0) {
                follow(c, d, static_cast<int>(unit), p);
            } else {
                follow_again(all, c, d, static_cast<int>(unit), p);
            }
        }
    }
}

// The ons an off turns on: a cycle where it is the source, at a length of
// four or more; a new on where it is met first, but in the last round. The
// off's potential is made once it turns one on.
void CycleWalk::turn_on(Potentials& all, const LaterOff& off, ChainRules rules, int source_key, int length,
                        bool last) {
    met_.clear();
    int made = -1;
    const auto parent = [&] {
        return made >= 0 ? made : made = all.add(off.cell, off.digit, false, off.parent, off.cause);
    };
    for_each_on(grid_, off.cell, off.digit, rules.y_links, rules.x_links, [&](int c, int d, int unit) {
        const int key = potential_key(c, d, true);
        for (const int k : met_)
            if (k == key) return;
        met_.push_back(key);
        if (key == source_key) {
            if (length >= 4) cycles_.push_back(all.add(c, d, true, parent(), link_cause(unit)));
            return;
        }
        if (last) return;
        std::uint64_t& word = ons_[static_cast<std::size_t>(key) / 64];
        const std::uint64_t held = std::uint64_t{1} << (static_cast<unsigned>(key) % 64);
        if ((word & held) != 0) return;
        word |= held;
        pending_on_.push_back(all.add(c, d, true, parent(), link_cause(unit)));
    });
}

// Each round goes one on step and one off step further, as long as a
// cycle of the off step's length is wanted. Its new ons are followed only
// if a cycle two longer is wanted too: else the round is the last, and
// only its closing offs are followed.
const std::vector<int>& CycleWalk::cycles_from(Potentials& all, int source, ChainRules rules,
                                               const ChainBound& bound) {
    start(all[source], rules);
    const int source_key = all[source].key();
    pending_on_.push_back(source);
    for (int length = 2; !pending_on_.empty() && !bound.hopeless(length); length += 2) {
        const bool last = bound.hopeless(length + 2);
        round_on_.swap(pending_on_);
        pending_on_.clear();
        for (const int p : round_on_) follow_offs(all, p, rules, last);
        round_off_.swap(pending_off_);
        pending_off_.clear();
        for (const LaterOff& off : round_off_) turn_on(all, off, rules, source_key, length, last);
    }
    return cycles_;
}

}  // namespace kelno::ladder
