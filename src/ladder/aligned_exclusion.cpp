// Aligned pair exclusion: two cells each take one of their candidates; a
// pair of choices is impossible when the two cells see each other and the
// choices are equal, or when a bivalue cell seeing both would be left with
// nothing. A candidate of either cell that no possible pair uses goes.
#include <algorithm>

#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

// The bivalue cells a cell sees, or nothing when it sees a naked single.
struct Excluders {
    int cell;
    std::vector<int> bivalue;
};

std::vector<Excluders> cells_with_excluders(const CandidateGrid& grid) {
    std::vector<Excluders> all;
    for (int i = 0; i < cell_count; ++i) {
        const int cell = reading_cell(i);
        if (count_of(grid.candidates(cell)) < 2) continue;
        Excluders e{cell, {}};
        bool sees_single = false;
        for (int j = 0; j < cell_count; ++j) {
            const int other = reading_cell(j);
            if (!sees(cell, other)) continue;
            const int n = count_of(grid.candidates(other));
            sees_single = sees_single || n == 1;
            if (n == 2) e.bivalue.push_back(other);
        }
        if (!sees_single && !e.bivalue.empty()) all.push_back(std::move(e));
    }
    return all;
}

bool pair_possible(const CandidateGrid& grid, int a, int b, int da, int db, const std::vector<int>& excluders) {
    if (da == db && sees(a, b)) return false;
    const Mask taken = static_cast<Mask>(bit(da) | bit(db));
    return std::none_of(excluders.begin(), excluders.end(),
                        [&](int c) { return (grid.candidates(c) & ~taken) == 0; });
}

}  // namespace

void find_aligned_pair_exclusion(const CandidateGrid& grid, StepSink& sink) {
    const std::vector<Excluders> cells = cells_with_excluders(grid);
    // Pairs in the referee's order: the second cell outer, the first inner.
    for (std::size_t second = 1; second < cells.size(); ++second) {
        for (std::size_t first = 0; first < second; ++first) {
            const int a = cells[first].cell;
            const int b = cells[second].cell;
            std::vector<int> common;
            for (const int c : cells[first].bivalue)
                if (std::find(cells[second].bivalue.begin(), cells[second].bivalue.end(), c) != cells[second].bivalue.end())
                    common.push_back(c);
            if (common.size() < 2) continue;
            Mask used_a = 0, used_b = 0;
            for (const int da : bits_of(grid.candidates(a)))
                for (const int db : bits_of(grid.candidates(b)))
                    if (pair_possible(grid, a, b, da, db, common)) {
                        used_a = static_cast<Mask>(used_a | bit(da));
                        used_b = static_cast<Mask>(used_b | bit(db));
                    }
            Step step;
            step.technique = Technique::aligned_pair_exclusion;
            step.difficulty = info(step.technique).difficulty;
            step.cells = {static_cast<std::int8_t>(a), static_cast<std::int8_t>(b)};
            for (const int c : common) step.cells.push_back(static_cast<std::int8_t>(c));
            for (const auto& [cell, used] : {std::pair{a, used_a}, std::pair{b, used_b}})
                for (const int d : bits_of(static_cast<Mask>(grid.candidates(cell) & ~used)))
                    step.eliminations.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)});
            step.digits = 0;
            for (const CellDigit& e : step.eliminations) step.digits = static_cast<Mask>(step.digits | bit(e.digit));
            if (!step.eliminations.empty() && sink.add(std::move(step))) return;
        }
    }
}

}  // namespace kelno::ladder
