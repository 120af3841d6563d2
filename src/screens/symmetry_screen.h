// The symmetry menu of create from a pattern and of the redundant clues.
#pragma once

#include <string>

#include "screens/console.h"

namespace kelno {

// Shows the ten symmetries, and with `pattern_choice` the choice of the
// current pattern, and returns the key taken: a digit, or "s" for that
// choice.
std::string choose_symmetry(Console& console, bool pattern_choice);

}  // namespace kelno
