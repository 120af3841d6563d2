// The checks of chains read link by link: the chains of strong links of
// one digit (their ends may be groups of cells), and the cycles and forcing
// chains of single candidates, whose links name cells only, so the check
// looks for digits that make every link real.
#include <functional>

#include "step_check_parts.h"

namespace kelno::test::checks {

namespace {

using ladder::ChainLink;
using ladder::Technique;
using Group = std::vector<std::int8_t>;

bool disjoint(const Group& a, const Group& b) {
    return std::none_of(a.begin(), a.end(), [&](int c) { return contains(b, c); });
}

// A group may take in a box's crossing cell that has lost the digit: it
// lies on the group's line all the same.
bool some_hold(const CandidateGrid& grid, const Group& g, int d) {
    return std::any_of(g.begin(), g.end(), [&](int c) { return grid.has(c, d); });
}

Group joined(const Group& a, const Group& b) {
    Group all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

// Not both groups hold d: they lie in one unit.
bool weak_groups(const CandidateGrid& grid, const Group& a, const Group& b, int d) {
    return disjoint(a, b) && some_hold(grid, a, d) && some_hold(grid, b, d) && !units_holding(joined(a, b)).empty();
}

// One of the groups holds d: they hold d's every place in a unit. They
// may share a box's crossing cell, which stays a place of both.
bool strong_groups(const CandidateGrid& grid, const Group& a, const Group& b, int d) {
    if (!some_hold(grid, a, d) || !some_hold(grid, b, d)) return false;
    const Group both = joined(a, b);
    for (const int u : units_holding(both)) {
        const std::vector<int> at = places(grid, u, d);
        if (std::all_of(at.begin(), at.end(), [&](int c) { return contains(both, c); })) return true;
    }
    return false;
}

int strong_link_count(Technique t) {
    return t == Technique::three_strong_links ? 3 : t == Technique::four_strong_links ? 4 : 2;
}

// A candidate of the chain: the cell, the digit the check gives it, and
// whether the chain takes it as true.
struct Node {
    int cell;
    int digit;
    bool on;
};

struct Rules {
    bool x_strong;
    bool y_links;
};

Rules rules_of(Technique t) {
    switch (t) {
    case Technique::x_cycle:
    case Technique::forcing_x_chain: return {true, false};
    case Technique::y_cycle: return {false, true};
    default: return {true, true};
    }
}

bool conjugates(const CandidateGrid& grid, int a, int b, int d) {
    for (const int u : units_holding(std::vector<int>{a, b})) {
        const std::vector<int> at = places(grid, u, d);
        if (at.size() == 2) return true;
    }
    return false;
}

// The digits `to` may take after `from`: an on candidate rules out the
// cell's others (Y) and its digit in the cells it sees (X); an off one
// leaves a bivalue cell's other digit (Y) or a conjugate place (X).
std::vector<int> next_digits(const CandidateGrid& grid, const Node& from, int to, bool to_on, Rules rules) {
    std::vector<int> digits;
    if (from.on == to_on) return digits;
    if (to == from.cell) {
        if (!rules.y_links) return digits;
        const Mask others = static_cast<Mask>(grid.candidates(to) & ~bit(from.digit));
        if (from.on) {
            for (const int d : bits_of(others)) digits.push_back(d);
        } else if (count_of(grid.candidates(to)) == 2) {
            digits.push_back(lowest_bit(others));
        }
        return digits;
    }
    if (!grid.has(to, from.digit)) return digits;
    const bool real = from.on ? ladder::sees(from.cell, to) : rules.x_strong && conjugates(grid, from.cell, to, from.digit);
    if (real) digits.push_back(from.digit);
    return digits;
}

// A cycle's candidates are all true or all false, its on ones against its
// off ones; a cell seeing (or holding as another digit) one of each side
// with the same digit loses it.
bool rules_out(const Node& n, CellDigit e) {
    if (n.cell == e.cell) return n.digit != e.digit;
    return n.digit == e.digit && ladder::sees(n.cell, e.cell);
}

bool cycle_proves(const std::vector<Node>& nodes, const Step& step) {
    for (const CellDigit& e : step.eliminations) {
        bool by_on = false, by_off = false;
        for (const Node& n : nodes) {
            if (n.cell == e.cell && n.digit == e.digit) return false;
            if (rules_out(n, e)) (n.on ? by_on : by_off) = true;
        }
        if (!by_on || !by_off) return false;
    }
    return step.placements.empty();
}

// A forcing chain from a candidate to its opposite: on to off removes it,
// off to on leaves its cell that digit only.
bool forcing_proves(const CandidateGrid& grid, const std::vector<Node>& nodes, const Step& step) {
    const Node& first = nodes.front();
    const Node& last = nodes.back();
    if (last.cell != first.cell || last.digit != first.digit || last.on == first.on) return false;
    for (const CellDigit& e : step.eliminations) {
        if (e.cell != first.cell) return false;
        if (first.on != (e.digit == first.digit)) return false;
        if (!grid.has(e.cell, e.digit)) return false;
    }
    return step.placements.empty();
}

}  // namespace

std::string strong_link_chain(const CandidateGrid& grid, const Step& step) {
    const int d = only_digit(step.digits);
    const auto& links = step.links;
    const int strong = strong_link_count(step.technique);
    if (d == 0 || static_cast<int>(links.size()) != 2 * strong - 1) return "not its number of links of one digit";
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (links[i].strong != (i % 2 == 0)) return "the links do not alternate strong and weak";
        for (const int named : {links[i].from_digit, links[i].to_digit})
            if (named != 0 && named != d) return "a link names another digit";
        if (i > 0 && links[i].from != links[i - 1].to) return "a link does not start where the one before ends";
        const bool real = links[i].strong ? strong_groups(grid, links[i].from, links[i].to, d)
                                          : weak_groups(grid, links[i].from, links[i].to, d);
        if (!real) return "link " + std::to_string(i + 1) + " is not in the grid";
    }
    const Group& start = links.front().from;
    const Group& end = links.back().to;
    const bool loop = weak_groups(grid, end, start, d);
    for (const CellDigit& e : step.eliminations) {
        if (e.digit != d) return "removes another digit";
        bool proven = sees_all(e.cell, start) && sees_all(e.cell, end);
        for (std::size_t i = 1; loop && i < links.size(); i += 2)
            proven = proven || (sees_all(e.cell, links[i].from) && sees_all(e.cell, links[i].to));
        if (!proven) return "removes a candidate that does not see both ends";
    }
    return unless(step.placements.empty(), "a chain of strong links places nothing");
}

std::string cycle_or_forcing_chain(const CandidateGrid& grid, const Step& step) {
    const auto& links = step.links;
    if (links.empty()) return "no links";
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (links[i].from.size() != 1 || links[i].to.size() != 1) return "a link between groups";
        if (i > 0 && links[i].from != links[i - 1].to) return "a link does not start where the one before ends";
        if (i > 0 && links[i].strong == links[i - 1].strong) return "the links do not alternate strong and weak";
    }
    const bool cycle = step.technique == Technique::x_cycle || step.technique == Technique::y_cycle ||
                       step.technique == Technique::xy_cycle;
    const Rules rules = rules_of(step.technique);
    std::vector<Node> nodes{{links.front().from.front(), 0, !links.front().strong}};
    int tried = 0;
    // Every way to give the chain's candidates digits, until one makes the
    // chain prove the step.
    const std::function<bool(std::size_t)> assign = [&](std::size_t i) {
        if (++tried > 100000) return false;
        if (i == links.size()) {
            if (cycle) {
                const Node& first = nodes.front();
                const Node& last = nodes.back();
                const bool closed = last.cell == first.cell && last.digit == first.digit && last.on == first.on;
                return closed && cycle_proves(std::vector<Node>(nodes.begin() + 1, nodes.end()), step);
            }
            return forcing_proves(grid, nodes, step);
        }
        const int to = links[i].to.front();
        for (const int d : next_digits(grid, nodes.back(), to, links[i].strong, rules)) {
            if (links[i].to_digit != 0 && links[i].to_digit != d) continue;
            nodes.push_back({to, d, links[i].strong});
            const bool proven = assign(i + 1);
            nodes.pop_back();
            if (proven) return true;
        }
        return false;
    };
    for (const int d : bits_of(grid.candidates(nodes.front().cell))) {
        // A link that names its digits holds the check to them.
        if (links.front().from_digit != 0 && links.front().from_digit != d) continue;
        nodes.front().digit = d;
        if (assign(0)) return {};
    }
    return "no digits make every link real and the chain prove the step";
}

}  // namespace kelno::test::checks
