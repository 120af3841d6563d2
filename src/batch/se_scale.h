// The SE difficulty scale for the batch tool: a puzzle rated, explained or
// hinted on the second ladder. Each of these first counts the puzzle's
// solutions, since the ladder's uniqueness techniques hold only for a puzzle
// with exactly one.
#pragma once

#include <optional>
#include <string>

#include "batch/options.h"
#include "formats/record.h"
#include "ladder/se_path.h"
#include "solver/grid_types.h"

namespace kelno::batch {

enum class SeState { solved, stuck, invalid, multiple };

struct SePuzzle {
    SeState state = SeState::invalid;
    // The grid the ladder starts from, when the puzzle has one solution
    // (or several, with the uniqueness techniques left out).
    std::optional<ladder::CandidateGrid> grid;
};

// A puzzle with no solution or clashing givens is invalid; one with several
// is "multiple", with no grid. The state is solved until the ladder says
// otherwise. A
// candidate grid's `candidates` start the ladder where the player is; they
// are invalid when they have lost a digit of the one solution.
SePuzzle se_puzzle(const Grid& puzzle, const formats::CandidateMasks* candidates);

// The ladder's rating of a puzzle of one solution whose ER lies in `range`;
// nothing for any other puzzle.
std::optional<ladder::SeRating> er_in(const Grid& puzzle, SeRange range);

std::string state_word(SeState state);
// Tenths of the scale as people write them: 72 is "7.2".
std::string se_number(int tenths);
// The technique's name as one word for a column: "Dynamic Forcing Chain (+)"
// is dynamic_forcing_chain_plus.
std::string technique_key(ladder::Technique technique);

}  // namespace kelno::batch
