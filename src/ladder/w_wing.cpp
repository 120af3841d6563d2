// The W-Wing: two cells holding the same two digits x and y, apart, and a
// strong link on x whose one end every cell of sees the first and whose
// other end sees the second. Were neither cell y, both would be x and the
// link would hold no x; so one of them is y, and cells seeing both lose y.
#include "ladder/searches.h"
#include "ladder/strong_link_units.h"
#include "ladder/victims.h"

namespace kelno::ladder {

namespace {

bool all_see(const CellGroup& group, int cell) {
    for (const int c : group)
        if (c == cell || !sees(c, cell)) return false;
    return true;
}

Step w_wing_step(const CandidateGrid& grid, int a, int b, int x, const CellGroup& to_a, const CellGroup& to_b) {
    const int y = lowest_bit(static_cast<Mask>(grid.candidates(a) & ~bit(x)));
    Step step;
    step.technique = Technique::w_wing;
    step.difficulty = info(step.technique).difficulty;
    step.digits = static_cast<Mask>(bit(x) | bit(y));
    step.cells = {static_cast<std::int8_t>(a), static_cast<std::int8_t>(b)};
    const auto digit = static_cast<std::int8_t>(x);
    step.links = {{{static_cast<std::int8_t>(a)}, {to_a.begin(), to_a.end()}, false, digit, digit},
                  {{to_a.begin(), to_a.end()}, {to_b.begin(), to_b.end()}, true, digit, digit},
                  {{to_b.begin(), to_b.end()}, {static_cast<std::int8_t>(b)}, false, digit, digit}};
    CellBits losing = peer_bits[a];
    losing &= peer_bits[b];
    remove_digit(step, grid, losing, y);
    return step;
}

bool pincers_with_link(const CandidateGrid& grid, int a, int b, int x, const std::vector<StrongLink>& links,
                       StepSink& sink) {
    for (const StrongLink& link : links) {
        for (const int e : {0, 1}) {
            const CellGroup& to_a = link.ends[static_cast<std::size_t>(e)];
            const CellGroup& to_b = link.ends[static_cast<std::size_t>(1 - e)];
            if (!all_see(to_a, a) || !all_see(to_b, b)) continue;
            Step step = w_wing_step(grid, a, b, x, to_a, to_b);
            if (!step.eliminations.empty() && sink.add(std::move(step))) return true;
        }
    }
    return false;
}

}  // namespace

void find_w_wings(const CandidateGrid& grid, StepSink& sink) {
    std::array<std::vector<StrongLink>, 10> links;
    for (int d = 1; d <= 9; ++d) links[static_cast<std::size_t>(d)] = strong_links_of(grid, d);
    for (int i = 0; i < cell_count; ++i) {
        const int a = reading_cell(i);
        const Mask m = grid.candidates(a);
        if (count_of(m) != 2) continue;
        for (int j = i + 1; j < cell_count; ++j) {
            const int b = reading_cell(j);
            if (grid.candidates(b) != m || sees(a, b)) continue;
            for (const int x : bits_of(m))
                if (pincers_with_link(grid, a, b, x, links[static_cast<std::size_t>(x)], sink)) return;
        }
    }
}

}  // namespace kelno::ladder
