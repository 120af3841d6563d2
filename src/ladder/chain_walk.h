// The walk of the cycles and forcing chains from one candidate
// (chains.cpp): breadth first from the candidate assumed on or off, each
// on followed where it is first met, it finds the bidirectional cycles
// back to an on source (an off turning it on again) and the first forcing
// chain to the source's opposite, both as long as they are wanted: from an
// on, one walk serves both, as a forcing chain's walk meets the ons in the
// same order with the same parents. The grid does not change while the
// walks of one search run, so its sets are kept from one walk to the next
// for the room they took.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ladder/candidate_grid.h"
#include "ladder/chain_potentials.h"
#include "ladder/ranked_steps.h"

namespace kelno::ladder {

// What a chain must beat to be wanted: its kind's base difficulty and sort
// key against what the search keeps. A longer chain of a kind is never
// wanted before a shorter one, so a walk stops at the first length that
// is hopeless.
struct ChainBound {
    const RankedSteps& kept;
    int base;
    int key;

    // Whether no chain of `complexity` potentials or more is wanted.
    bool hopeless(int complexity) const {
        return !kept.wanted(base + length_difficulty(complexity), complexity, key);
    }
};

class ChainWalk {
public:
    explicit ChainWalk(const CandidateGrid& grid);

    // Walks from `source`, a potential of `all` with no parent, for the
    // cycles that `cycles` wants (from an on only) and the forcing chain
    // that `forcing` wants (none for a null bound). Every potential has one
    // parent, so what a round finds has as many potentials as the round's
    // length.
    void walk(Potentials& all, int source, ChainRules rules, const ChainBound* cycles, const ChainBound* forcing);
    // The ends of the cycles found, in the order found.
    const std::vector<int>& cycles() const { return cycles_; }
    // The end of the forcing chain found, or -1.
    int opposite() const { return opposite_; }

private:
    // An off before its potential is made: the candidate, the on it
    // follows from and the link's cause; or a source, made already.
    struct LaterOff {
        std::int8_t cell;
        std::int8_t digit;
        std::int8_t cause;
        int parent;
        int made = -1;
    };
    // A candidate's offs kept as each of its units' places, so that a
    // unit's places of a digit are looked up in one word.
    using UnitPlaces = std::array<std::array<Mask, 10>, unit_count>;

    void start(const Potential& source, ChainRules rules, bool cycles);
    void follow_offs(Potentials& all, int p, ChainRules rules, bool last);
    void seek_off(Potentials& all, int p, bool y_links);
    void follow_again(const Potentials& all, int cell, int d, int unit, int p);
    void follow(int cell, int d, int unit, int p);
    void turn_on(Potentials& all, const LaterOff& off, ChainRules rules, int length, bool last);
    void mark_line(const Potentials& all, int p);
    static void add(UnitPlaces& places, int cell, int d);
    static bool holds(const UnitPlaces& places, int cell, int d);

    static std::size_t rules_index(ChainRules rules) { return rules.x_links ? (rules.y_links ? 2 : 1) : 0; }

    // What each candidate's off turns on (chain_links.h's for_each_on), by
    // cell * 10 + digit: its cell's other digit if it has two, and the
    // digit's other place in each unit that has two, each cell once (the
    // first unit's).
    struct StrongLinks {
        std::int8_t other_digit = 0;
        std::int8_t count = 0;
        std::array<std::int8_t, 3> cell{};
        std::array<std::int8_t, 3> unit{};
    };

    const CandidateGrid& grid_;
    std::array<StrongLinks, cell_count * 10> strong_{};
    // The offs that turn some candidate on, by rules_index: no other off
    // is worth following.
    std::array<UnitPlaces, 3> linked_{};
    std::vector<int> cycles_;
    int opposite_ = -1;
    // The source, and whether its opposite is looked for in the round: an
    // off (from an on source) as the ons' offs are followed, an on (from
    // an off source) as the offs turn theirs on.
    std::int8_t source_cell_ = 0;
    std::int8_t source_digit_ = 0;
    int source_key_ = 0;
    bool cycling_ = false;
    bool seeking_off_ = false;
    bool seeking_on_ = false;
    // The ons met, by key.
    std::array<std::uint64_t, (potential_keys + 63) / 64> ons_{};
    // An off turns on the same candidates however often the walk meets it:
    // all of them are met the first time but the source, which it turns on
    // only if it is one of the source's strong links (a closing off). Any
    // other off is followed the first time only.
    UnitPlaces followed_{};
    UnitPlaces closing_{};
    std::vector<int> pending_on_;
    std::vector<int> round_on_;
    std::vector<LaterOff> pending_off_;
    std::vector<LaterOff> round_off_;
    // The keys on the first parents before the potential line_of_, each
    // marked with line_mark_: a cycle closes only through an off that is
    // not on its line already.
    std::array<unsigned, potential_keys> on_line_{};
    unsigned line_mark_ = 0;
    int line_of_ = -1;
};

}  // namespace kelno::ladder
