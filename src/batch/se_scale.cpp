#include "batch/se_scale.h"

#include <cctype>

#include "solver/exact/exact_search.h"
#include "solver/grid_text.h"

namespace kelno::batch {

SePuzzle se_puzzle(const Grid& puzzle, bool uniqueness) {
    SePuzzle result;
    const long solutions = count_solutions(puzzle).count;
    if (solutions == 0) return result;
    std::optional<ladder::CandidateGrid> grid = ladder::CandidateGrid::from_puzzle(grid_to_text(puzzle));
    if (!grid) return result;
    result.state = solutions > 1 ? SeState::multiple : SeState::solved;
    if (solutions == 1 || !uniqueness) result.grid = std::move(grid);
    return result;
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
