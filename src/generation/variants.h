// Variants: the puzzle with one given changed that the solver, with every
// technique, still completes.
#pragma once

#include <functional>

#include "solver/engine/engine.h"
#include "solver/fast/trial_base.h"

namespace kelno {

// Calls `found` with each variant of `puzzle`, in the order of the search
// (the givens column by column, each digit from 1 up), and returns how many
// there were. The engine's puzzle holds the variant during the call and is
// `puzzle` afterwards. `trial_base` is the fast core's memory of the puzzle
// the digits are tried in, kept by the caller.
int variants(Engine& engine, fast::TrialBase& trial_base, const Grid& puzzle,
             const std::function<void(const Grid&)>& found);

}  // namespace kelno
