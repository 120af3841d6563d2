// Grouped alternating inference chains. A node is a digit in one cell, or
// in a group of cells of one box and one line that a strong link ends in.
// Strong links: a bivalue cell's two digits, a unit's digit in two places
// or two groups. Weak links: two digits of one cell, one digit in two
// nodes that all see each other. A chain that starts and ends with strong
// links, alternating, proves that one of its two ends is true: should the
// first be false, each strong link turns the next true, each weak link the
// next false. So a cell seeing both ends loses their digit; ends of two
// digits in cells that see each other take each the other's digit out.
// Inside a chain an almost locked set links its digits: should its cells
// lack one digit (every holder of it seen by a true node), they hold each
// other, so its holders of each other digit hold it. Chains through such a
// set rate a tenth more, so that those without come first.
#include <algorithm>

#include <map>

#include "ladder/almost_locked_sets.h"
#include "ladder/chain_potentials.h"
#include "ladder/ranked_steps.h"
#include "ladder/searches.h"
#include "ladder/victims.h"

namespace kelno::ladder {

namespace {

struct Node {
    std::vector<std::int8_t> cells;
    CellBits members;
    CellBits seen;  // the cells that see all of them
    int d = 0;
};

class ChainGraph {
public:
    explicit ChainGraph(const CandidateGrid& grid) : grid_(grid) {
        for (int i = 0; i < cell_count; ++i) {
            const int cell = reading_cell(i);
            for (const int d : bits_of(grid.candidates(cell))) node_of({static_cast<std::int8_t>(cell)}, d);
        }
        for (int u = 0; u < unit_count; ++u)
            for (int d = 1; d <= 9; ++d) join_in_unit(u, d);
        for (int i = 0; i < cell_count; ++i) join_in_cell(i);
        plain_count_ = static_cast<int>(nodes_.size());
        for (const Als& set : all_als(grid))
            if (set.cells.size() >= 2 && static_cast<int>(set.cells.size()) <= largest_set) join_in_set(set);
        join_weak();
    }

    const std::vector<Node>& nodes() const { return nodes_; }
    // The nodes of cells and groups; those past them are the sets' holders.
    int plain_count() const { return plain_count_; }
    const std::vector<int>& strong(int n) const { return strong_[static_cast<std::size_t>(n)]; }
    const std::vector<int>& through_set(int n) const { return through_set_[static_cast<std::size_t>(n)]; }
    const std::vector<int>& weak(int n) const { return weak_[static_cast<std::size_t>(n)]; }
    bool plain_strong(int a, int b) const {
        const auto& list = strong(a);
        return std::find(list.begin(), list.end(), b) != list.end();
    }

private:
    // The node of a digit in cells (only those that hold it), made once.
    int node_of(std::vector<std::int8_t> cells, int d) {
        std::erase_if(cells, [&](int c) { return !grid_.has(c, d); });
        std::sort(cells.begin(), cells.end());
        const auto [at, made] = index_.try_emplace({d, cells}, static_cast<int>(nodes_.size()));
        if (!made) return at->second;
        Node node{cells, {}, seen_by_every(cells), d};
        for (const int c : cells) node.members.set(c);
        nodes_.push_back(std::move(node));
        strong_.emplace_back();
        through_set_.emplace_back();
        return at->second;
    }

    static void link(std::vector<std::vector<int>>& lists, int a, int b) {
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
            auto& list = lists[static_cast<std::size_t>(from)];
            if (std::find(list.begin(), list.end(), to) == list.end()) list.push_back(to);
        }
    }

    void add_strong(int a, int b) { link(strong_, a, b); }

    void join_in_set(const Als& set) {
        std::vector<int> holders;
        for (const int d : bits_of(set.digits)) {
            std::vector<std::int8_t> cells;
            for (const int c : set.cells)
                if (set.holders[static_cast<std::size_t>(d)].has(c)) cells.push_back(static_cast<std::int8_t>(c));
            holders.push_back(node_of(cells, d));
        }
        for (std::size_t i = 0; i < holders.size(); ++i)
            for (std::size_t j = i + 1; j < holders.size(); ++j) link(through_set_, holders[i], holders[j]);
    }

    // By digit, then the two digits of each cell.
    void join_weak() {
        weak_.resize(nodes_.size());
        std::array<std::vector<int>, 10> by_digit;
        for (std::size_t n = 0; n < nodes_.size(); ++n) by_digit[static_cast<std::size_t>(nodes_[n].d)].push_back(static_cast<int>(n));
        for (const std::vector<int>& same : by_digit)
            for (const int a : same)
                for (const int b : same)
                    if (a != b && sees_all(nodes_[static_cast<std::size_t>(a)], nodes_[static_cast<std::size_t>(b)]))
                        weak_[static_cast<std::size_t>(a)].push_back(b);
        for (int a = 0; a < plain_count_; ++a)
            for (int b = 0; b < plain_count_; ++b)
                if (a != b && in_one_cell(nodes_[static_cast<std::size_t>(a)], nodes_[static_cast<std::size_t>(b)]))
                    weak_[static_cast<std::size_t>(a)].push_back(b);
    }

    // A node's cells: one, or several of one box and one line.
    static bool one_node(const std::vector<std::int8_t>& cells) {
        const auto all_in = [&](int kind) {
            for (const int c : cells)
                if (unit_of(c, kind) != unit_of(cells.front(), kind)) return false;
            return true;
        };
        return cells.size() == 1 || (all_in(box_unit) && (all_in(row_unit) || all_in(column_unit)));
    }

    // Every split of the digit's places in the unit into two nodes: a box's
    // places on a row and a column of it split both ways, as each is read.
    void join_in_unit(int unit, int d) {
        const Mask at = grid_.positions(unit, d);
        if (count_of(at) < 2) return;
        const Mask first = static_cast<Mask>(at & -at);
        for (Mask part = static_cast<Mask>((at - 1) & at); ; part = static_cast<Mask>((part - 1) & at)) {
            const Mask one = static_cast<Mask>(part | first);
            if (one != at) {
                std::vector<std::int8_t> a, b;
                for (const int p : bits_of(at)) ((one & bit(p)) != 0 ? a : b).push_back(unit_cells[unit][p]);
                if (one_node(a) && one_node(b)) add_strong(node_of(a, d), node_of(b, d));
            }
            if (part == 0) break;
        }
    }

    void join_in_cell(int i) {
        const int cell = reading_cell(i);
        const Mask m = grid_.candidates(cell);
        if (count_of(m) != 2) return;
        const int x = lowest_bit(m);
        const int y = lowest_bit(static_cast<Mask>(m & (m - 1)));
        add_strong(node_of({static_cast<std::int8_t>(cell)}, x), node_of({static_cast<std::int8_t>(cell)}, y));
    }

    // Not both: one digit in nodes apart that all see each other, or two
    // digits of one cell.
    static bool sees_all(const Node& a, const Node& b) {
        return !a.members.meets(b.members) && !b.members.without(a.seen).any();
    }
    static bool in_one_cell(const Node& a, const Node& b) {
        return a.d != b.d && a.cells.size() == 1 && a.cells == b.cells;
    }

    // Sets of more cells add more nodes and links than chains gain.
    static constexpr int largest_set = 5;

    const CandidateGrid& grid_;
    std::vector<Node> nodes_;
    std::map<std::pair<int, std::vector<std::int8_t>>, int> index_;
    int plain_count_ = 0;
    std::vector<std::vector<int>> strong_;
    std::vector<std::vector<int>> through_set_;
    std::vector<std::vector<int>> weak_;
};

// One of two nodes holds its digit: what that removes.
void remove_for_ends(const CandidateGrid& grid, const Node& s, const Node& t, Step& step) {
    if (s.d == t.d) {
        CellBits losing = s.seen;
        losing &= t.seen;
        remove_digit(step, grid, losing, s.d);
        return;
    }
    if (s.cells.size() != 1 || t.cells.size() != 1) return;
    const int a = s.cells.front();
    const int b = t.cells.front();
    if (a == b) {
        for (const int d : bits_of(static_cast<Mask>(grid.candidates(a) & ~bit(s.d) & ~bit(t.d)))) {
            CellBits only;
            only.set(a);
            remove_digit(step, grid, only, d);
        }
        return;
    }
    if (!sees(a, b)) return;
    CellBits at_a, at_b;
    at_a.set(a);
    at_b.set(b);
    remove_digit(step, grid, at_a, t.d);
    remove_digit(step, grid, at_b, s.d);
}

// From `start` off: the shortest alternating walk to every node turned on,
// as the state (node, on) each was reached from.
class Walk {
public:
    Walk(const ChainGraph& graph, int start) : parent_(2 * graph.nodes().size(), -1) {
        const int first = 2 * start;
        parent_[static_cast<std::size_t>(first)] = first;
        std::vector<int> pending{first};
        for (std::size_t i = 0; i < pending.size(); ++i) {
            const int state = pending[i];
            const bool on = state % 2 == 1;
            const auto visit = [&](const std::vector<int>& nexts) {
                for (const int next : nexts) {
                    const int to = 2 * next + (on ? 0 : 1);
                    if (parent_[static_cast<std::size_t>(to)] >= 0) continue;
                    parent_[static_cast<std::size_t>(to)] = state;
                    pending.push_back(to);
                }
            };
            visit(on ? graph.weak(state / 2) : graph.strong(state / 2));
            if (!on) visit(graph.through_set(state / 2));
        }
    }

    bool reached_on(int node) const { return parent_[static_cast<std::size_t>(2 * node + 1)] >= 0; }

    // The nodes from the start to `node`, turned on at the end.
    std::vector<int> path_to(int node) const {
        std::vector<int> states{2 * node + 1};
        while (parent_[static_cast<std::size_t>(states.back())] != states.back())
            states.push_back(parent_[static_cast<std::size_t>(states.back())]);
        std::reverse(states.begin(), states.end());
        for (int& s : states) s /= 2;
        return states;
    }

private:
    std::vector<int> parent_;
};

// The chain along `path`, its ends' removals already in `step`.
void chain_step(const ChainGraph& graph, const std::vector<int>& path, Step& step) {
    const std::vector<Node>& nodes = graph.nodes();
    step.technique = Technique::grouped_aic;
    bool through_set = false;
    for (std::size_t i = 1; i < path.size(); i += 2) through_set = through_set || !graph.plain_strong(path[i - 1], path[i]);
    step.difficulty = info(step.technique).difficulty + length_difficulty(static_cast<int>(path.size())) + through_set;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Node& node = nodes[static_cast<std::size_t>(path[i])];
        step.digits = static_cast<Mask>(step.digits | bit(node.d));
        step.cells.insert(step.cells.end(), node.cells.begin(), node.cells.end());
        if (i == 0) continue;
        const Node& before = nodes[static_cast<std::size_t>(path[i - 1])];
        step.links.push_back({before.cells, node.cells, i % 2 == 1, static_cast<std::int8_t>(before.d),
                              static_cast<std::int8_t>(node.d)});
    }
}

}  // namespace

void find_grouped_aics(const CandidateGrid& grid, StepSink& sink) {
    const ChainGraph graph(grid);
    // Chains start at a cell or group and may end at a set's holders.
    const int starts = graph.plain_count();
    const int count = static_cast<int>(graph.nodes().size());
    std::vector<RankedStep> found;
    for (int s = 0; s < starts; ++s) {
        const Walk walk(graph, s);
        for (int t = s + 1; t < count; ++t) {
            if (!walk.reached_on(t)) continue;
            Step step;
            remove_for_ends(grid, graph.nodes()[static_cast<std::size_t>(s)], graph.nodes()[static_cast<std::size_t>(t)], step);
            if (step.eliminations.empty()) continue;
            const std::vector<int> path = walk.path_to(t);
            // A lone strong link is an intersection or a subset, not a chain.
            if (path.size() < 4) continue;
            chain_step(graph, path, step);
            found.push_back({std::move(step), static_cast<int>(path.size()), 0});
        }
    }
    hand_over(found, sink);
}

}  // namespace kelno::ladder
