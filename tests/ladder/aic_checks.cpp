// The check of grouped alternating inference chains, read link by link:
// each node a digit in a cell or a group of cells, strong links that leave
// one of their nodes true (a bivalue cell, a unit's every place, or two
// digits' holders in an almost locked set), weak links that leave one
// false, and the ends, one of which is true, ruling out each removal.
#include "step_check_parts.h"

namespace kelno::test::checks {

namespace {

using Group = std::vector<std::int8_t>;

struct Node {
    const Group& cells;
    int digit;
};

// Should the node be true, (cell, d) is false: the node's digit in a group
// the cell sees all of, or another digit in the cell itself.
bool excludes(const Node& n, int cell, int d) {
    if (n.cells.size() == 1 && n.cells.front() == cell) return n.digit != d;
    return n.digit == d && sees_all(cell, n.cells);
}

Group holders(const CandidateGrid& grid, const Group& set, int d) {
    Group at;
    for (const int c : set)
        if (grid.has(c, d)) at.push_back(static_cast<std::int8_t>(c));
    return at;
}

bool same_cells(Group a, Group b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// An almost locked set of one of the units holding both nodes whose
// holders of the two digits are the nodes: lacking the one, it holds the
// other.
bool set_links(const CandidateGrid& grid, const Node& a, const Node& b) {
    Group both = a.cells;
    both.insert(both.end(), b.cells.begin(), b.cells.end());
    for (const int u : units_holding(both)) {
        std::vector<int> open;
        for (const int c : ladder::unit_cells[u])
            if (grid.value(c) == 0) open.push_back(c);
        for (unsigned m = 1; m < (1u << open.size()); ++m) {
            Group set;
            Mask digits = 0;
            for (std::size_t i = 0; i < open.size(); ++i) {
                if ((m >> i & 1u) == 0) continue;
                set.push_back(static_cast<std::int8_t>(open[i]));
                digits = static_cast<Mask>(digits | grid.candidates(open[i]));
            }
            if (count_of(digits) != static_cast<int>(set.size()) + 1) continue;
            if (same_cells(holders(grid, set, a.digit), a.cells) && same_cells(holders(grid, set, b.digit), b.cells)) return true;
        }
    }
    return false;
}

bool strong(const CandidateGrid& grid, const Node& a, const Node& b) {
    if (a.cells.size() == 1 && a.cells == b.cells)
        return a.digit != b.digit && grid.candidates(a.cells.front()) == static_cast<Mask>(bit(a.digit) | bit(b.digit));
    if (a.digit == b.digit) {
        Group both = a.cells;
        both.insert(both.end(), b.cells.begin(), b.cells.end());
        for (const int u : units_holding(both)) {
            const std::vector<int> at = places(grid, u, a.digit);
            if (std::all_of(at.begin(), at.end(), [&](int c) { return contains(both, c); })) return true;
        }
    }
    return set_links(grid, a, b);
}

// Every candidate of a node is in the grid.
bool real(const CandidateGrid& grid, const Node& n) {
    return !n.cells.empty() && std::all_of(n.cells.begin(), n.cells.end(), [&](int c) { return grid.has(c, n.digit); });
}

}  // namespace

std::string grouped_aic(const CandidateGrid& grid, const Step& step) {
    const auto& links = step.links;
    if (links.size() < 3 || links.size() % 2 == 0) return "not an odd number of links";
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Node from{links[i].from, links[i].from_digit};
        const Node to{links[i].to, links[i].to_digit};
        if (!real(grid, from) || !real(grid, to)) return "a node is not in the grid";
        if (i > 0 && (links[i].from != links[i - 1].to || links[i].from_digit != links[i - 1].to_digit))
            return "a link does not start where the one before ends";
        if (links[i].strong != (i % 2 == 0)) return "the links do not alternate strong and weak";
        const bool holds = links[i].strong ? strong(grid, from, to)
                                           : std::all_of(to.cells.begin(), to.cells.end(), [&](int c) { return excludes(from, c, to.digit); });
        if (!holds) return "link " + std::to_string(i + 1) + " is not in the grid";
    }
    const Node start{links.front().from, links.front().from_digit};
    const Node end{links.back().to, links.back().to_digit};
    for (const CellDigit& e : step.eliminations)
        if (!excludes(start, e.cell, e.digit) || !excludes(end, e.cell, e.digit)) return "removes what an end does not rule out";
    return unless(step.placements.empty(), "a chain places nothing");
}

}  // namespace kelno::test::checks
