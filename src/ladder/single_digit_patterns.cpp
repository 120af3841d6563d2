// Two strong links of one digit joined by a weak one, named as players
// name them: the skyscraper (two parallel lines, joined along a line), the
// 2-string kite (a row and a column, joined in a box), the empty rectangle
// (a box whose places lie on a cross, and a line) and the turbot fish
// (any other two plain links). One of the two far ends holds the digit, so
// a cell that sees both cannot.
#include "ladder/searches.h"
#include "ladder/strong_link_units.h"
#include "ladder/victims.h"

namespace kelno::ladder {

namespace {

int kind_of(const StrongLink& link) { return link.unit / 9; }

bool lines_of(const StrongLink& link) { return kind_of(link) != box_unit; }

bool disjoint(const CellGroup& a, const CellGroup& b) {
    for (const int x : a)
        for (const int y : b)
            if (x == y) return false;
    return true;
}

// Whether the pair, joined at `a` of the first link and `b` of the second,
// is the technique's pattern. A box of two places and a line joined along
// a line is both a turbot fish and the smallest empty rectangle.
bool is_pattern(Technique technique, const StrongLink& first, const CellGroup& a, const StrongLink& second,
                const CellGroup& b) {
    const bool in_box = shared_unit(a, b) / 9 == box_unit;
    const bool plain = !first.grouped && !second.grouped;
    const bool lines = lines_of(first) && lines_of(second);
    const bool parallel = lines && kind_of(first) == kind_of(second);
    const bool skyscraper = plain && parallel && !in_box;
    const bool kite = plain && lines && !parallel && in_box;
    switch (technique) {
    case Technique::skyscraper: return skyscraper;
    case Technique::two_string_kite: return kite;
    case Technique::turbot_fish: return plain && !skyscraper && !kite;
    default: {
        const StrongLink& line = lines_of(first) ? first : second;
        return lines_of(first) != lines_of(second) && !line.grouped && !in_box;
    }
    }
}

CellBits places_of(const StrongLink& link) {
    CellBits cells;
    for (const int p : bits_of(link.places)) cells.set(unit_cells[link.unit][p]);
    return cells;
}

std::vector<std::int8_t> cells_of(const CellGroup& g) { return {g.begin(), g.end()}; }

Step pattern_step(const CandidateGrid& grid, Technique technique, int d, const StrongLink& first, int e,
                  const StrongLink& second, int f) {
    const CellGroup& far1 = first.ends[static_cast<std::size_t>(1 - e)];
    const CellGroup& far2 = second.ends[static_cast<std::size_t>(1 - f)];
    const CellGroup& near1 = first.ends[static_cast<std::size_t>(e)];
    const CellGroup& near2 = second.ends[static_cast<std::size_t>(f)];
    Step step;
    step.technique = technique;
    step.difficulty = info(technique).difficulty;
    step.digits = bit(d);
    for (const CellGroup* g : {&far1, &near1, &near2, &far2})
        for (const int c : *g) step.cells.push_back(static_cast<std::int8_t>(c));
    step.units = {first.unit, second.unit};
    step.links = {{cells_of(far1), cells_of(near1), true},
                  {cells_of(near1), cells_of(near2), false},
                  {cells_of(near2), cells_of(far2), true}};
    CellBits losing = seen_by_every(far1);
    losing &= seen_by_every(far2);
    CellBits pattern = places_of(first);
    pattern |= places_of(second);
    remove_digit(step, grid, losing.without(pattern), d);
    return step;
}

}  // namespace

void find_single_digit_patterns(const CandidateGrid& grid, Technique technique, StepSink& sink) {
    for (int d = 1; d <= 9; ++d) {
        const std::vector<StrongLink> links = strong_links_of(grid, d);
        for (std::size_t i = 0; i < links.size(); ++i) {
            for (std::size_t j = i + 1; j < links.size(); ++j) {
                if (places_of(links[i]).meets(places_of(links[j]))) continue;
                for (const int e : {0, 1}) {
                    for (const int f : {0, 1}) {
                        const CellGroup& a = links[i].ends[static_cast<std::size_t>(e)];
                        const CellGroup& b = links[j].ends[static_cast<std::size_t>(f)];
                        if (shared_unit(a, b) < 0 || !disjoint(a, b)) continue;
                        if (!is_pattern(technique, links[i], a, links[j], b)) continue;
                        Step step = pattern_step(grid, technique, d, links[i], e, links[j], f);
                        if (!step.eliminations.empty() && sink.add(std::move(step))) return;
                    }
                }
            }
        }
    }
}

}  // namespace kelno::ladder
