// The techniques of the second ladder that generate --se and create --se
// keep puzzles for, by the names rate --scale se writes in its hardest
// column. A puzzle needs one when its SE path takes a step of it: the path
// takes the easiest step there is, so at that point no easier step was
// left, and without the technique the path goes on only by a step as hard
// or harder. A name stands for every technique of the ladder written so
// (hidden_single: in a box and in a line).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "batch/options.h"
#include "ladder/se_path.h"

namespace kelno::batch {

// "xy_wing,nishio_forcing_chain" into `names`: an empty message when every
// name is one of the scale's techniques that a path of ER in `band` can take.
std::string read_se_needs(std::string_view text, SeRange band, std::vector<std::string>& names);

// Whether every comma-separated name of `text` is one of the scale's
// techniques.
bool names_se_techniques(std::string_view text);

// Whether the path takes a step of every technique named.
bool path_needs(const ladder::SeRating& rating, const std::vector<std::string>& names);

// The names with their techniques' lowest difficulties, for --help.
std::string se_needs_table();

}  // namespace kelno::batch
