#include "ladder/chain_reach.h"

#include <algorithm>

#include "ladder/chain_links.h"

namespace kelno::ladder {

ChainReach::ChainReach(const CandidateGrid& grid, bool y_links, bool x_links) {
    std::vector<std::int16_t> keys;
    node_of_.fill(-1);
    for (int cell = 0; cell < cell_count; ++cell)
        for (const int d : bits_of(grid.candidates(cell)))
            for (const bool on : {false, true}) {
                node_of_[static_cast<std::size_t>(potential_key(cell, d, on))] = static_cast<std::int16_t>(keys.size());
                keys.push_back(static_cast<std::int16_t>(potential_key(cell, d, on)));
            }
    const std::size_t nodes = keys.size();
    words_ = (nodes + 63) / 64;
    first_.assign(nodes + 1, 0);
    const auto link = [&](int c, int d, bool on) {
        links_.push_back(node_of_[static_cast<std::size_t>(potential_key(c, d, on))]);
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
        first_[n + 1] = static_cast<int>(links_.size());
    }
    order_.assign(nodes, -1);
    low_.assign(nodes, 0);
    on_stack_.assign(nodes, false);
    part_.assign(nodes, -1);
    for (std::size_t n = 0; n < nodes; ++n)
        if (order_[n] < 0) visit(static_cast<int>(n));
}

void ChainReach::visit(int node) {
    const auto n = static_cast<std::size_t>(node);
    order_[n] = low_[n] = visited_++;
    stack_.push_back(static_cast<std::int16_t>(node));
    on_stack_[n] = true;
    for (int i = first_[n]; i < first_[n + 1]; ++i) {
        const auto next = static_cast<std::size_t>(links_[static_cast<std::size_t>(i)]);
        if (order_[next] < 0) {
            visit(static_cast<int>(next));
            low_[n] = std::min(low_[n], low_[next]);
        } else if (on_stack_[next]) {
            low_[n] = std::min(low_[n], order_[next]);
        }
    }
    if (low_[n] != order_[n]) return;
    // The node closes a part: its members are on the stack down to it, and
    // every part they link to outside it is closed already.
    const int part = static_cast<int>(joined_.size());
    joined_.push_back(part);
    reach_.resize(reach_.size() + words_, 0);
    std::uint64_t* reach = reach_.data() + static_cast<std::size_t>(part) * words_;
    std::size_t member_from = stack_.size() - 1;
    while (stack_[member_from] != node) --member_from;
    for (std::size_t m = member_from; m < stack_.size(); ++m) {
        const auto member = static_cast<std::size_t>(stack_[m]);
        on_stack_[member] = false;
        part_[member] = part;
        reach[member / 64] |= std::uint64_t{1} << (member % 64);
    }
    for (std::size_t m = member_from; m < stack_.size(); ++m) {
        const auto member = static_cast<std::size_t>(stack_[m]);
        for (int i = first_[member]; i < first_[member + 1]; ++i) {
            const int other = part_[static_cast<std::size_t>(links_[static_cast<std::size_t>(i)])];
            // Each part once: many links lead into the same one.
            if (joined_[static_cast<std::size_t>(other)] == part) continue;
            joined_[static_cast<std::size_t>(other)] = part;
            const std::uint64_t* more = reach_.data() + static_cast<std::size_t>(other) * words_;
            for (std::size_t w = 0; w < words_; ++w) reach[w] |= more[w];
        }
    }
    stack_.resize(member_from);
}

bool ChainReach::meet(std::span<const int> from) const {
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
