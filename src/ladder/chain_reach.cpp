#include "ladder/chain_reach.h"

#include <algorithm>
#include <memory>

#include "ladder/chain_links.h"

namespace kelno::ladder {

namespace {

// What only the making of a graph needs, kept from one graph to the next
// for the room it took: a search makes one for every grid it meets.
struct Making {
    // The links out of each node: those of node n at [first[n], first[n + 1]).
    std::vector<std::int16_t> links;
    std::vector<int> first;
    // Tarjan's walk: each node's order of visit and lowest order reached.
    std::vector<int> order;
    std::vector<int> low;
    std::vector<std::int16_t> stack;
    std::vector<bool> on_stack;
    int visited = 0;
    // For each part, the last part whose reach took its reach in.
    std::vector<int> joined;

    bool leaf(std::size_t node) const { return first[node] == first[node + 1]; }
};

thread_local Making making;

// The rooms of the graphs no search holds.
thread_local std::vector<std::vector<int>> spare_parts;
thread_local std::vector<std::vector<std::uint64_t>> spare_reaches;

template <class T>
std::vector<T> take(std::vector<std::vector<T>>& spare) {
    if (spare.empty()) return {};
    std::vector<T> room = std::move(spare.back());
    spare.pop_back();
    room.clear();
    return room;
}

}  // namespace

ChainReach::ChainReach(const CandidateGrid& grid, bool y_links, bool x_links)
    : part_(take(spare_parts)), reach_(take(spare_reaches)) {
    Making& m = making;
    std::vector<std::int16_t> keys;
    keys.reserve(2 * cell_count * 9);
    node_of_.fill(-1);
    for (int cell = 0; cell < cell_count; ++cell)
        for (const int d : bits_of(grid.candidates(cell)))
            for (const bool on : {false, true}) {
                node_of_[static_cast<std::size_t>(potential_key(cell, d, on))] = static_cast<std::int16_t>(keys.size());
                keys.push_back(static_cast<std::int16_t>(potential_key(cell, d, on)));
            }
    const std::size_t nodes = keys.size();
    words_ = (nodes + 63) / 64;
    m.links.clear();
    m.first.assign(nodes + 1, 0);
    const auto link = [&](int c, int d, bool on) {
        m.links.push_back(node_of_[static_cast<std::size_t>(potential_key(c, d, on))]);
    };
    for (std::size_t n = 0; n < nodes; ++n) {
        const int key = keys[n];
        const int cell = key / 20;
        const int d = key / 2 % 10;
        if (key % 2 == 1) {
            for_each_off(grid, cell, d, y_links, [&](int c, int digit, int) { link(c, digit, false); });
        } else {
            for_each_on(grid, cell, d, y_links, x_links, [&](int c, int digit, int) { link(c, digit, true); });
        }
        m.first[n + 1] = static_cast<int>(m.links.size());
    }
    m.order.assign(nodes, -1);
    m.low.assign(nodes, 0);
    m.on_stack.assign(nodes, false);
    m.stack.clear();
    m.visited = 0;
    m.joined.clear();
    // A leaf is no part: a part's reach takes in its bit alone, so Tarjan's
    // walk never visits it.
    part_.assign(nodes, -1);
    reach_.reserve(nodes * words_);
    for (std::size_t n = 0; n < nodes; ++n)
        if (m.order[n] < 0 && !m.leaf(n)) visit(static_cast<int>(n));
}

ChainReach::~ChainReach() {
    spare_parts.push_back(std::move(part_));
    spare_reaches.push_back(std::move(reach_));
}

void ChainReach::visit(int node) {
    Making& m = making;
    const auto n = static_cast<std::size_t>(node);
    m.order[n] = m.low[n] = m.visited++;
    m.stack.push_back(static_cast<std::int16_t>(node));
    m.on_stack[n] = true;
    for (int i = m.first[n]; i < m.first[n + 1]; ++i) {
        const auto next = static_cast<std::size_t>(m.links[static_cast<std::size_t>(i)]);
        if (m.leaf(next)) continue;
        if (m.order[next] < 0) {
            visit(static_cast<int>(next));
            m.low[n] = std::min(m.low[n], m.low[next]);
        } else if (m.on_stack[next]) {
            m.low[n] = std::min(m.low[n], m.order[next]);
        }
    }
    if (m.low[n] == m.order[n]) close_part(node);
}

// The node closes a part: its members are on the stack down to it, and
// every part they link to outside it is closed already.
void ChainReach::close_part(int node) {
    Making& m = making;
    const int part = static_cast<int>(m.joined.size());
    m.joined.push_back(part);
    reach_.resize(reach_.size() + words_, 0);
    std::uint64_t* reach = reach_.data() + static_cast<std::size_t>(part) * words_;
    std::size_t member_from = m.stack.size() - 1;
    while (m.stack[member_from] != node) --member_from;
    for (std::size_t s = member_from; s < m.stack.size(); ++s) {
        const auto member = static_cast<std::size_t>(m.stack[s]);
        m.on_stack[member] = false;
        part_[member] = part;
        reach[member / 64] |= std::uint64_t{1} << (member % 64);
    }
    for (std::size_t s = member_from; s < m.stack.size(); ++s) {
        const auto member = static_cast<std::size_t>(m.stack[s]);
        for (int i = m.first[member]; i < m.first[member + 1]; ++i) {
            const auto next = static_cast<std::size_t>(m.links[static_cast<std::size_t>(i)]);
            if (m.leaf(next)) {
                reach[next / 64] |= std::uint64_t{1} << (next % 64);
                continue;
            }
            const auto other = static_cast<std::size_t>(part_[next]);
            // Each part once: many links lead into the same one.
            if (m.joined[other] == part) continue;
            m.joined[other] = part;
            const std::uint64_t* more = reach_.data() + other * words_;
            for (std::size_t w = 0; w < words_; ++w) reach[w] |= more[w];
        }
    }
    m.stack.resize(member_from);
}

bool ChainReach::meet(std::span<const int> from) const {
    // What a leaf reaches is itself.
    for (const int key : from)
        if (leaf(key)) return std::all_of(from.begin(), from.end(), [&](int other) { return reaches(other, key); });
    // 729 candidates on and off: 23 words at most.
    std::array<std::uint64_t, (2 * 729 + 63) / 64> common{};
    std::copy(reach_of(from.front()), reach_of(from.front()) + words_, common.begin());
    for (const int key : from.subspan(1)) {
        const std::uint64_t* reach = reach_of(key);
        for (std::size_t w = 0; w < words_; ++w) common[w] &= reach[w];
    }
    return std::any_of(common.begin(), common.end(), [](std::uint64_t w) { return w != 0; });
}

}  // namespace kelno::ladder
