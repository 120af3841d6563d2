// What the fast core keeps from one question of the generation features to
// the next, held by whoever asks them: the board of the puzzle a search
// tries digits in (create from a pattern, the variants), and the
// unavoidable sets of the solution the clue removal takes clues from.
#pragma once

#include "solver/fast/solves.h"
#include "solver/fast/trial_base.h"

namespace kelno {

struct GeneratorMemory {
    fast::TrialBase trial_base;
    fast::RemovalMemory removal_memory;
};

}  // namespace kelno
