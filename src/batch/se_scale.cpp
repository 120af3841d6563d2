#include "batch/se_scale.h"

#include <cctype>

#include "solver/digit_mask.h"
#include "solver/exact/exact_search.h"
#include "solver/grid_bits.h"
#include "solver/grid_text.h"

namespace kelno::batch {

namespace {

// The record's cells run row by row; the ladder's numbering is 9x + y.
int ladder_cell(int reading_index) { return cell_of(reading_index % 9, reading_index / 9); }

// Takes from `grid` every candidate the player has taken; false when one of
// them is the solution's digit.
bool take_candidates(ladder::CandidateGrid& grid, const formats::CandidateMasks& candidates, const ExactResult& exact) {
    for (int i = 0; i < 81; ++i) {
        const int cell = ladder_cell(i);
        if (grid.value(cell) != 0) continue;
        const int x = cell_x(cell), y = cell_y(cell);
        const Int digit = exact.count == 1 ? exact.solution[x][y] : 0;
        if (digit != 0 && (candidates[i] & (1u << digit)) == 0) return false;
        for (const int d : bits_of(grid.candidates(cell)))
            if ((candidates[i] & (1u << d)) == 0) grid.eliminate(cell, d);
    }
    return true;
}

}  // namespace

SePuzzle se_puzzle(const Grid& puzzle, const formats::CandidateMasks* candidates) {
    SePuzzle result;
    const ExactResult exact = count_solutions(puzzle);
    const long solutions = exact.count;
    if (solutions == 0) return result;
    std::optional<ladder::CandidateGrid> grid = ladder::CandidateGrid::from_puzzle(grid_to_text(puzzle));
    if (!grid || (candidates != nullptr && !take_candidates(*grid, *candidates, exact))) return result;
    result.state = solutions > 1 ? SeState::multiple : SeState::solved;
    // A puzzle of several solutions is not rated: without a contradiction
    // to find, the nested chains search on for minutes a puzzle.
    if (solutions == 1) result.grid = std::move(grid);
    return result;
}

std::optional<ladder::SeRating> er_in(const Grid& puzzle, SeRange range) {
    const SePuzzle rated = se_puzzle(puzzle, nullptr);
    if (!rated.grid || rated.state != SeState::solved) return std::nullopt;
    ladder::SeRating rating = ladder::rate_se(*rated.grid);
    if (!rating.solved || rating.er < range.low || rating.er > range.high) return std::nullopt;
    return rating;
}

std::string state_word(SeState state) {
    switch (state) {
    case SeState::solved: return "solved";
    case SeState::stuck: return "stuck";
    case SeState::multiple: return "multiple";
    case SeState::invalid: break;
    }
    return "invalid";
}

std::string se_number(int tenths) {
    return std::to_string(tenths / 10) + '.' + static_cast<char>('0' + tenths % 10);
}

std::string technique_key(ladder::Technique technique) {
    std::string key;
    for (const char c : ladder::info(technique).name) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (c == '+') {
            key += "plus";
        } else if (!key.empty() && key.back() != '_') {
            key += '_';
        }
    }
    while (!key.empty() && key.back() == '_') key.pop_back();
    return key;
}

}  // namespace kelno::batch
