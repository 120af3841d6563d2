// A job's grids in the written form a run asks for (--format).
#pragma once

#include <string>

#include "batch/record.h"
#include "solver/grid_types.h"

namespace kelno::batch {

// Whether the form takes several lines, a block in the output.
bool is_block_form(formats::Kind form);

// The solver's grid in `format`'s form: its placed digits as a line or a
// 9-line grid, its candidates (a placed digit the one candidate of its
// cell) as a candidate grid or a 729-character string. A block's lines are
// ended by the format's line end, all but the last.
std::string grid_in_form(const CandGrid& cand, const Format& format);

}  // namespace kelno::batch
