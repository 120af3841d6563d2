// Finned and sashimi fish: n base lines whose places of a digit lie in n
// cover lines but for some fins, all in one box. Either a fin holds the
// digit or the fish stands; the cells of the cover lines outside the base
// lines that share the fins' box lose the digit either way. Sashimi when
// a base line keeps only one place in the cover lines, so that without
// its fins the fish would not stand at all.
#include <optional>

#include "ladder/searches.h"
#include "ladder/victims.h"

namespace kelno::ladder {

namespace {

constexpr Technique finned_technique(int size, bool sashimi) {
    switch (size) {
    case 2: return sashimi ? Technique::sashimi_x_wing : Technique::finned_x_wing;
    case 3: return sashimi ? Technique::sashimi_swordfish : Technique::finned_swordfish;
    default: return sashimi ? Technique::sashimi_jellyfish : Technique::finned_jellyfish;
    }
}

struct Fish {
    int base_kind;
    Mask base;
    Mask cover;
    int d;
};

int cover_kind_of(int base_kind) { return base_kind == column_unit ? row_unit : column_unit; }

// The fins' cells, or nothing when they are none or span boxes; `sashimi`
// when a base line keeps a single place in the cover.
std::optional<std::vector<std::int8_t>> fins_of(const CandidateGrid& grid, const Fish& fish, bool& sashimi) {
    sashimi = false;
    int fin_box = -1;
    for (const int i : bits_of(fish.base)) {
        const int line = unit_number(fish.base_kind, i);
        const Mask at = grid.positions(line, fish.d);
        const int inside = count_of(static_cast<Mask>(at & fish.cover));
        if (inside == 0) return std::nullopt;
        sashimi = sashimi || inside == 1;
        for (const int p : bits_of(static_cast<Mask>(at & ~fish.cover))) {
            const int box = box_index_of(unit_cells[line][p]);
            if (fin_box >= 0 && box != fin_box) return std::nullopt;
            fin_box = box;
        }
    }
    if (fin_box < 0) return std::nullopt;
    std::vector<std::int8_t> fins;
    for (const int i : bits_of(fish.base)) {
        const int line = unit_number(fish.base_kind, i);
        for (const int p : bits_of(static_cast<Mask>(grid.positions(line, fish.d) & ~fish.cover)))
            fins.push_back(unit_cells[line][p]);
    }
    return fins;
}

Step finned_step(const CandidateGrid& grid, const Fish& fish, const std::vector<std::int8_t>& fins, bool sashimi) {
    const int size = count_of(fish.base);
    const int cover_kind = cover_kind_of(fish.base_kind);
    Step step;
    step.technique = finned_technique(size, sashimi);
    step.difficulty = info(step.technique).difficulty;
    step.digits = bit(fish.d);
    step.cells = fins;
    for (const int i : bits_of(fish.base)) step.units.push_back(static_cast<std::int8_t>(unit_number(fish.base_kind, i)));
    for (const int i : bits_of(fish.cover)) step.units.push_back(static_cast<std::int8_t>(unit_number(cover_kind, i)));
    CellBits losing = unit_bits[unit_number(box_unit, box_index_of(fins.front()))];
    CellBits cover;
    for (const int i : bits_of(fish.cover)) cover |= unit_bits[unit_number(cover_kind, i)];
    losing &= cover;
    for (const int i : bits_of(fish.base)) losing = losing.without(unit_bits[unit_number(fish.base_kind, i)]);
    remove_digit(step, grid, losing, fish.d);
    return step;
}

bool scan(const CandidateGrid& grid, int size, bool sashimi_only, int base_kind, StepSink& sink) {
    return for_each_combination(size, 9, [&](Mask base) {
        for (int d = 1; d <= 9; ++d) {
            Mask places = 0;
            bool open = true;
            for (const int i : bits_of(base)) {
                const Mask at = grid.positions(unit_number(base_kind, i), d);
                open = open && at != 0;
                places = static_cast<Mask>(places | at);
            }
            if (!open) continue;
            std::vector<int> spots;
            for (const int p : bits_of(places)) spots.push_back(p);
            if (static_cast<int>(spots.size()) <= size) continue;
            const bool done = for_each_combination(size, static_cast<int>(spots.size()), [&](Mask chosen) {
                Mask cover = 0;
                for (const int k : bits_of(chosen)) cover = static_cast<Mask>(cover | bit(spots[static_cast<std::size_t>(k)]));
                const Fish fish{base_kind, base, cover, d};
                bool sashimi = false;
                const auto fins = fins_of(grid, fish, sashimi);
                if (!fins || sashimi != sashimi_only) return false;
                Step step = finned_step(grid, fish, *fins, sashimi);
                return !step.eliminations.empty() && sink.add(std::move(step));
            });
            if (done) return true;
        }
        return false;
    });
}

}  // namespace

void find_finned_fish(const CandidateGrid& grid, int size, bool sashimi, StepSink& sink) {
    if (scan(grid, size, sashimi, column_unit, sink)) return;
    scan(grid, size, sashimi, row_unit, sink);
}

}  // namespace kelno::ladder
