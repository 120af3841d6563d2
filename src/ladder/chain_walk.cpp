#include "ladder/chain_walk.h"

#include "ladder/chain_links.h"

namespace kelno::ladder {

ChainWalk::ChainWalk(const CandidateGrid& grid) : grid_(grid) {
    for (int cell = 0; cell < cell_count; ++cell) {
        const bool bivalue = count_of(grid.candidates(cell)) == 2;
        for (const int d : bits_of(grid.candidates(cell))) {
            StrongLinks& links = strong_[static_cast<std::size_t>(cell * 10 + d)];
            if (bivalue) links.other_digit = static_cast<std::int8_t>(lowest_bit(static_cast<Mask>(grid.candidates(cell) & ~bit(d))));
            for_each_on(grid, cell, d, false, true, [&](int c, int, int unit) {
                for (int k = 0; k < links.count; ++k)
                    if (links.cell[static_cast<std::size_t>(k)] == c) return;
                links.cell[static_cast<std::size_t>(links.count)] = static_cast<std::int8_t>(c);
                links.unit[static_cast<std::size_t>(links.count)] = static_cast<std::int8_t>(unit);
                ++links.count;
            });
            if (bivalue) add(linked_[rules_index({true, false})], cell, d);
            if (links.count > 0) add(linked_[rules_index({false, true})], cell, d);
            if (bivalue || links.count > 0) add(linked_[rules_index({true, true})], cell, d);
        }
    }
}

void ChainWalk::add(UnitPlaces& places, int cell, int d) {
    const CellPlaces& units = units_of_cell[cell];
    for (std::size_t k = 0; k < 3; ++k) {
        Mask& at = places[static_cast<std::size_t>(units.unit[k])][static_cast<std::size_t>(d)];
        at = static_cast<Mask>(at | bit(units.position[k]));
    }
}

bool ChainWalk::holds(const UnitPlaces& places, int cell, int d) {
    const CellPlaces& units = units_of_cell[cell];
    return (places[static_cast<std::size_t>(units.unit[0])][static_cast<std::size_t>(d)] & bit(units.position[0])) != 0;
}

void ChainWalk::start(const Potential& source, ChainRules rules, bool cycles) {
    cycles_.clear();
    opposite_ = -1;
    source_cell_ = source.cell;
    source_digit_ = source.digit;
    source_key_ = source.key();
    cycling_ = cycles;
    ons_.fill(0);
    followed_ = {};
    closing_ = {};
    // A strong link is its own converse: the offs that turn the source on
    // are those its own off turns on.
    if (cycles)
        for_each_on(grid_, source.cell, source.digit, rules.y_links, rules.x_links,
                    [&](int c, int d, int) { add(closing_, c, d); });
    pending_on_.clear();
    pending_off_.clear();
    line_of_ = -1;
}

void ChainWalk::mark_line(const Potentials& all, int p) {
    line_of_ = p;
    ++line_mark_;
    for (int q = all.first_parent(p); q >= 0; q = all.first_parent(q))
        on_line_[static_cast<std::size_t>(all[q].key())] = line_mark_;
}

void ChainWalk::follow(int cell, int d, int unit, int p) {
    add(followed_, cell, d);
    pending_off_.push_back(
        {static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d), static_cast<std::int8_t>(link_cause(unit)), p});
}

// A closing off met again closes one more cycle, unless it lies on the
// line of the on it follows from. A line holds only offs followed before,
// so only such an off needs the look.
void ChainWalk::follow_again(const Potentials& all, int cell, int d, int unit, int p) {
    if (line_of_ != p) mark_line(all, p);
    if (on_line_[static_cast<std::size_t>(potential_key(cell, d, false))] == line_mark_) return;
    pending_off_.push_back(
        {static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d), static_cast<std::int8_t>(link_cause(unit)), p});
}

// A forcing chain from an on source ends where an on first turns the
// source off: through the first link of for_each_off's order that does.
void ChainWalk::seek_off(Potentials& all, int p, bool y_links) {
    const int cell = all[p].cell;
    const int d = all[p].digit;
    int unit = no_cause;
    if (cell == source_cell_) {
        if (!y_links || d == source_digit_) return;
        unit = -1;
    } else if (d == source_digit_) {
        for (std::size_t k = 0; k < 3 && unit == no_cause; ++k)
            if (units_of_cell[cell].unit[k] == units_of_cell[source_cell_].unit[k]) unit = units_of_cell[cell].unit[k];
        if (unit == no_cause) return;
    } else {
        return;
    }
    opposite_ = all.add(source_cell_, source_digit_, false, p, link_cause(unit));
    seeking_off_ = false;
}

// The offs of the on `p` worth following, in the order of for_each_off;
// only the closing ones for the last round.
void ChainWalk::follow_offs(Potentials& all, int p, ChainRules rules, bool last) {
    if (seeking_off_) seek_off(all, p, rules.y_links);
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
    const CellPlaces& units = units_of_cell[cell];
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

// The ons an off turns on: a cycle where it is an on source, at a length
// of four or more; the forcing chain's end where it is an off source's
// opposite; a new on where it is met first, but in the last round. The
// off's potential is made once it turns one on.
void ChainWalk::turn_on(Potentials& all, const LaterOff& off, ChainRules rules, int length, bool last) {
    int made = off.made;
    const auto parent = [&] {
        return made >= 0 ? made : made = all.add(off.cell, off.digit, false, off.parent, off.cause);
    };
    const auto turn = [&](int c, int d, int unit) {
        const int key = potential_key(c, d, true);
        if (key == source_key_) {
            if (cycling_ && length >= 4) cycles_.push_back(all.add(c, d, true, parent(), link_cause(unit)));
            return;
        }
        if (seeking_on_ && c == source_cell_ && d == source_digit_) {
            opposite_ = all.add(c, d, true, parent(), link_cause(unit));
            seeking_on_ = false;
            return;
        }
        if (last) return;
        std::uint64_t& word = ons_[static_cast<std::size_t>(key) / 64];
        const std::uint64_t held = std::uint64_t{1} << (static_cast<unsigned>(key) % 64);
        if ((word & held) != 0) return;
        word |= held;
        pending_on_.push_back(all.add(c, d, true, parent(), link_cause(unit)));
    };
    const StrongLinks& links = strong_[static_cast<std::size_t>(off.cell * 10 + off.digit)];
    if (rules.y_links && links.other_digit != 0) turn(off.cell, links.other_digit, -1);
    if (!rules.x_links) return;
    for (int k = 0; k < links.count; ++k)
        turn(links.cell[static_cast<std::size_t>(k)], off.digit, links.unit[static_cast<std::size_t>(k)]);
}

// Each round goes one on step and one off step further (an off source
// starts with its off step), as long as a cycle of the off step's length,
// or a forcing chain ending in the round, is wanted. Its new ons are
// followed only if a cycle or forcing chain two longer is wanted too: else
// the round is the last, and only its closing offs are followed.
void ChainWalk::walk(Potentials& all, int source, ChainRules rules, const ChainBound* cycles,
                     const ChainBound* forcing) {
    const Potential& s = all[source];
    const bool from_on = s.on;
    start(s, rules, cycles != nullptr);
    // An on source's opposite is an off, found in the on step of the round
    // of offs of `length` potentials; an off source's an on, found in its
    // off step, one longer.
    const auto seeking = [&](int length) {
        return forcing != nullptr && opposite_ < 0 && !forcing->hopeless(from_on ? length : length + 1);
    };
    const auto wanted = [&](int length) {
        return (cycles != nullptr && !cycles->hopeless(length)) || seeking(length);
    };
    int length = 2;
    if (from_on) {
        pending_on_.push_back(source);
    } else {
        add(followed_, s.cell, s.digit);
        seeking_on_ = seeking(0);
        pending_off_.push_back({s.cell, s.digit, no_cause, -1, source});
        round_off_.swap(pending_off_);
        pending_off_.clear();
        for (const LaterOff& off : round_off_) turn_on(all, off, rules, 1, !wanted(1));
        length = 3;
    }
    for (; !pending_on_.empty() && wanted(length); length += 2) {
        const bool last = !wanted(length + 2);
        seeking_off_ = from_on && seeking(length);
        seeking_on_ = !from_on && seeking(length);
        round_on_.swap(pending_on_);
        pending_on_.clear();
        // An on sought in the round's off step may follow from any off.
        for (const int p : round_on_) follow_offs(all, p, rules, last && !seeking_on_);
        round_off_.swap(pending_off_);
        pending_off_.clear();
        for (const LaterOff& off : round_off_) turn_on(all, off, rules, length, last);
    }
}

}  // namespace kelno::ladder
