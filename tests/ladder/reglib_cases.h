// The cases of the public technique library (tests/data/hodoku_reglib_1.3.txt):
// a candidate grid, the technique and the exact eliminations or placements
// it must find there. Its header defines the line format.
#pragma once

#include <string>
#include <vector>

#include "ladder/candidate_grid.h"
#include "ladder/step.h"

namespace kelno::test {

struct ReglibCase {
    std::string code;  // "0300", or "0300-x" for a case that must find nothing
    int line = 0;
    ladder::CandidateGrid grid;
    std::vector<ladder::CellDigit> eliminations;
    std::vector<ladder::CellDigit> placements;
};

// The cases whose code, without its variant, is `code`.
std::vector<ReglibCase> reglib_cases(const std::string& code);

// Sorted, so that two lists compare as sets.
std::vector<ladder::CellDigit> sorted(std::vector<ladder::CellDigit> list);

}  // namespace kelno::test
