#include "ladder/chain_reach.h"

#include "ladder/chain_links.h"

namespace kelno::ladder {

ChainReach::ChainReach(const CandidateGrid& grid, bool y_links, bool x_links)
    : first_(potential_keys + 1, 0), order_(potential_keys, -1), low_(potential_keys, 0),
      on_stack_(potential_keys, false), part_(potential_keys, -1) {
    for (int key = 0; key < potential_keys; ++key) {
        const int cell = key / 20;
        const int d = key / 2 % 10;
        const auto link = [&](int c, int digit, bool on) {
            links_.push_back(static_cast<std::int16_t>(potential_key(c, digit, on)));
        };
        if (d > 0 && grid.has(cell, d)) {
            if (key % 2 == 1) {
                for_each_off(grid, cell, d, y_links, [&](int c, int digit, int) { link(c, digit, false); });
            } else {
                for_each_on(grid, cell, d, y_links, x_links, [&](int c, int digit, int) { link(c, digit, true); });
            }
        }
        first_[static_cast<std::size_t>(key) + 1] = static_cast<int>(links_.size());
    }
    for (int key = 0; key < potential_keys; ++key) {
        const int cell = key / 20;
        const int d = key / 2 % 10;
        if (d > 0 && grid.has(cell, d) && order_[static_cast<std::size_t>(key)] < 0) visit(key);
    }
}

void ChainReach::visit(int key) {
    const auto k = static_cast<std::size_t>(key);
    order_[k] = low_[k] = visited_++;
    stack_.push_back(static_cast<std::int16_t>(key));
    on_stack_[k] = true;
    for (int i = first_[k]; i < first_[k + 1]; ++i) {
        const auto next = static_cast<std::size_t>(links_[static_cast<std::size_t>(i)]);
        if (order_[next] < 0) {
            visit(static_cast<int>(next));
            low_[k] = std::min(low_[k], low_[next]);
        } else if (on_stack_[next]) {
            low_[k] = std::min(low_[k], order_[next]);
        }
    }
    if (low_[k] != order_[k]) return;
    // Key k closes a part: its members are on the stack down to it, and
    // every part they link to outside it is closed already.
    const int part = static_cast<int>(reach_.size());
    reach_.emplace_back();
    joined_.push_back(part);
    Keys& reach = reach_.back();
    std::size_t member_from = stack_.size();
    while (stack_[member_from - 1] != key) --member_from;
    --member_from;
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
            const Keys& more = reach_[static_cast<std::size_t>(other)];
            for (std::size_t w = 0; w < reach.size(); ++w) reach[w] |= more[w];
        }
    }
    stack_.resize(member_from);
}

bool ChainReach::meet(std::span<const int> from) const {
    Keys common = reach_[static_cast<std::size_t>(part_[static_cast<std::size_t>(from.front())])];
    for (const int key : from.subspan(1)) {
        const Keys& reach = reach_[static_cast<std::size_t>(part_[static_cast<std::size_t>(key)])];
        for (std::size_t w = 0; w < common.size(); ++w) common[w] &= reach[w];
    }
    for (const std::uint64_t w : common)
        if (w != 0) return true;
    return false;
}

}  // namespace kelno::ladder
