#include "ladder/cell_bits.h"
#include "ladder/searches.h"
#include "ladder/se_order.h"

namespace kelno::ladder {

namespace {

constexpr Technique fish_technique(int size) {
    return size == 2 ? Technique::x_wing : size == 3 ? Technique::swordfish : Technique::jellyfish;
}

// How many times each digit is placed.
std::array<int, 10> placed_counts(const CandidateGrid& grid) {
    std::array<int, 10> placed{};
    for (int cell = 0; cell < cell_count; ++cell) ++placed[static_cast<std::size_t>(grid.value(cell))];
    return placed;
}

// Lines of one kind: a column's positions are rows and a row's positions
// columns, so the base lines' positions name the cover lines.
Step fish_step(const CandidateGrid& grid, int size, int base_kind, Mask base, Mask cover, int d) {
    const int cover_kind = base_kind == column_unit ? row_unit : column_unit;
    Step step;
    step.technique = fish_technique(size);
    step.difficulty = info(step.technique).difficulty;
    step.digits = bit(d);
    for (const int i : bits_of(base)) step.units.push_back(static_cast<std::int8_t>(unit_number(base_kind, i)));
    for (const int i : bits_of(cover)) step.units.push_back(static_cast<std::int8_t>(unit_number(cover_kind, i)));
    for (const int i : bits_of(cover)) {
        const int line = unit_number(cover_kind, i);
        for (int p = 0; p < 9; ++p) {
            const int cell = unit_cells[line][p];
            if (!grid.has(cell, d)) continue;
            if ((base & bit(p)) != 0) {
                step.cells.push_back(static_cast<std::int8_t>(cell));
            } else {
                step.eliminations.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)});
            }
        }
    }
    return step;
}

// The lines of a kind, as positions, where d lost a place since the search
// last found nothing. A fish reads only its base lines' places of d: with
// none of them changed it is the fish it was, and finds nothing still.
std::array<Mask, 10> changed_lines(const PathChanges& since, int kind) {
    std::array<Mask, 10> lines{};
    for (int d = 1; d <= 9; ++d) {
        for (int i = 0; i < 9; ++i)
            if (since.of_digit(d).meets(unit_bits[unit_number(kind, i)]))
                lines[static_cast<std::size_t>(d)] = static_cast<Mask>(lines[static_cast<std::size_t>(d)] | bit(i));
    }
    return lines;
}

bool scan(const CandidateGrid& grid, int size, int base_kind, const std::array<int, 10>& placed,
          const PathChanges& since, StepSink& sink) {
    const std::array<Mask, 10> changed = changed_lines(since, base_kind);
    // The digits with room for a fish and a changed line, in order.
    std::array<int, 9> digits{};
    std::size_t count = 0;
    for (int d = 1; d <= 9; ++d)
        if (placed[static_cast<std::size_t>(d)] + 2 * size <= 9 && changed[static_cast<std::size_t>(d)] != 0)
            digits[count++] = d;
    return for_each_combination(size, 9, [&](Mask base) {
        for (std::size_t k = 0; k < count; ++k) {
            const int d = digits[k];
            if ((changed[static_cast<std::size_t>(d)] & base) == 0) continue;
            Mask cover = 0;
            bool each_two = true;
            for (const int i : bits_of(base)) {
                const Mask at = grid.positions(unit_number(base_kind, i), d);
                each_two = each_two && count_of(at) >= 2;
                cover = static_cast<Mask>(cover | at);
            }
            if (!each_two || count_of(cover) != size) continue;
            Step step = fish_step(grid, size, base_kind, base, cover, d);
            if (!step.eliminations.empty() && sink.add(std::move(step))) return true;
        }
        return false;
    });
}

}  // namespace

void find_fish(const CandidateGrid& grid, int size, const PathChanges& since, StepSink& sink) {
    const std::array<int, 10> placed = placed_counts(grid);
    if (scan(grid, size, column_unit, placed, since, sink)) return;
    scan(grid, size, row_unit, placed, since, sink);
}

void find_fish(const CandidateGrid& grid, int size, StepSink& sink) {
    find_fish(grid, size, PathChanges::everything(), sink);
}

}  // namespace kelno::ladder
