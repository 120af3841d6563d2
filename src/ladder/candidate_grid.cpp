/*
 * Reads a puzzle line into a grid and places digits, keeping the candidates by cell and by unit in
 * step through eliminate.
 */
#include "ladder/candidate_grid.h"

namespace kelno::ladder {

std::optional<CandidateGrid> CandidateGrid::from_puzzle(std::string_view line) {
    // Only the first 81 characters are read; longer text is accepted and its rest ignored.
    if (line.size() < cell_count) return std::nullopt;
    CandidateGrid grid;
    grid.candidates_.fill(all_digits);
    for (auto& unit : grid.places_)
        for (int d = 1; d <= 9; ++d) unit[d] = all_positions;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            const char c = line[static_cast<std::size_t>(9 * row + column)];
            if (c == '0' || c == '.') continue;
            if (c < '1' || c > '9') return std::nullopt;
            const int cell = cell_of(column, row);
            // An earlier given in the same column, row or box has already taken this digit away,
            // so the two clash.
            if (!grid.has(cell, c - '0')) return std::nullopt;
            grid.place(cell, c - '0');
        }
    }
    return grid;
}

int CandidateGrid::open_in(int unit) const {
    int open = 0;
    for (const int cell : unit_cells[unit]) open += values_[cell] == 0;
    return open;
}

// The cell must be empty, as open_ drops on each call. Its own candidates go too, d included, so
// has() is false for a placed digit.
void CandidateGrid::place(int cell, int d) {
    for (const int other : bits_of(candidates_[cell])) eliminate(cell, other);
    values_[cell] = static_cast<std::int8_t>(d);
    --open_;
    for (const int peer : peers[cell]) eliminate(peer, d);
}

}  // namespace kelno::ladder
