// The families' checks behind unproven(), each returning what does not hold
// (empty when the pattern proves the step), and the small readings of the
// grid they share.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ladder/candidate_grid.h"
#include "ladder/step.h"

namespace kelno::test::checks {

using ladder::CandidateGrid;
using ladder::CellDigit;
using ladder::Step;

inline std::string unless(bool ok, const std::string& what) { return ok ? std::string() : what; }

template <class Items, class Item>
bool contains(const Items& items, const Item& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

inline bool in_unit(int cell, int unit) { return contains(ladder::unit_cells[unit], cell); }

template <class Cells>
bool sees_all(int cell, const Cells& cells) {
    return std::all_of(cells.begin(), cells.end(), [cell](int c) { return ladder::sees(cell, c); });
}

// The units holding every one of the cells.
template <class Cells>
std::vector<int> units_holding(const Cells& cells) {
    std::vector<int> units;
    for (int u = 0; u < ladder::unit_count; ++u)
        if (std::all_of(cells.begin(), cells.end(), [u](int c) { return in_unit(c, u); })) units.push_back(u);
    return units;
}

// The cells of a unit where d is a candidate.
inline std::vector<int> places(const CandidateGrid& grid, int unit, int d) {
    std::vector<int> at;
    for (const int c : ladder::unit_cells[unit])
        if (grid.has(c, d)) at.push_back(c);
    return at;
}

// The only digit of a one-digit mask, or 0.
inline int only_digit(Mask m) { return count_of(m) == 1 ? lowest_bit(m) : 0; }

std::string singles(const CandidateGrid& grid, const Step& step);
std::string intersections(const CandidateGrid& grid, const Step& step);
std::string subsets(const CandidateGrid& grid, const Step& step);
std::string fish(const CandidateGrid& grid, const Step& step);
std::string wings(const CandidateGrid& grid, const Step& step);
std::string als_wings(const CandidateGrid& grid, const Step& step);
std::string aligned_exclusion(const CandidateGrid& grid, const Step& step);
std::string strong_link_chain(const CandidateGrid& grid, const Step& step);
std::string cycle_or_forcing_chain(const CandidateGrid& grid, const Step& step);
std::string unique_loop(const CandidateGrid& grid, const Step& step);
std::string bivalue_grave(const CandidateGrid& grid, const Step& step);
std::string branching_chain(const CandidateGrid& grid, const Step& step);
std::string w_wing(const CandidateGrid& grid, const Step& step);
std::string finned_fish(const CandidateGrid& grid, const Step& step);
std::string simple_colours(const CandidateGrid& grid, const Step& step);
std::string als_xz(const CandidateGrid& grid, const Step& step);
std::string als_xy_wing(const CandidateGrid& grid, const Step& step);
std::string sue_de_coq(const CandidateGrid& grid, const Step& step);
std::string grouped_aic(const CandidateGrid& grid, const Step& step);

}  // namespace kelno::test::checks
