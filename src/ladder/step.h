// One step of the ladder as a value: what it is, how hard, the pattern that
// proves it and what it places or removes. Difficulties are in tenths of the
// SE scale (23 is 2.3), so that comparing two steps is exact.
#pragma once

#include <cstdint>
#include <vector>

#include "ladder/techniques.h"
#include "solver/digit_mask.h"

namespace kelno::ladder {

struct CellDigit {
    std::int8_t cell;
    std::int8_t digit;
    friend bool operator==(const CellDigit&, const CellDigit&) = default;
};

// One link of a chain: from a group of cells to another, strong (one of
// the two holds the digit) or weak (not both do).
struct ChainLink {
    std::vector<std::int8_t> from;
    std::vector<std::int8_t> to;
    bool strong;
    // The digits at the two ends, for chains whose links change digit;
    // 0 where the step's one digit holds throughout.
    std::int8_t from_digit = 0;
    std::int8_t to_digit = 0;
};

// A candidate of a forcing chain's line of implications, assumed or
// implied on (the cell holds the digit) or off (it does not); `nested`
// when a step that a nested chain applies inside it (chain_rules.h) took
// it, not a single implication.
struct ChainNode {
    std::int8_t cell;
    std::int8_t digit;
    bool on;
    bool nested = false;
    friend bool operator==(const ChainNode&, const ChainNode&) = default;
};

struct Step {
    Technique technique{};
    int difficulty = 0;
    Mask digits = 0;
    // The cells and units of the pattern in the order the technique names
    // them: a subset's cells and its unit, a fish's base lines then its
    // cover lines, a wing's pivot then its pincers.
    std::vector<std::int8_t> cells;
    std::vector<std::int8_t> units;
    std::vector<ChainLink> links;
    // A branching forcing chain's lines, each from its assumption, along
    // the first candidate each implication rests on, to the candidate it
    // decides or that clashes with another line's end.
    std::vector<std::vector<ChainNode>> branches;
    std::vector<CellDigit> placements;
    std::vector<CellDigit> eliminations;
};

// What a search does with each step it finds: keep the first, or every one.
class StepSink {
public:
    explicit StepSink(bool first_only = true) : first_only_(first_only) {}
    // True when the search may stop.
    bool add(Step step) {
        steps_.push_back(std::move(step));
        return first_only_;
    }
    // Whether the search may keep only the step it would hand over first.
    bool first_only() const { return first_only_; }
    const std::vector<Step>& steps() const { return steps_; }
    bool empty() const { return steps_.empty(); }

private:
    bool first_only_;
    std::vector<Step> steps_;
};

}  // namespace kelno::ladder
