// What each potential implies through single implications, on a grid that
// does not change: the static chains' graph (chain_links.h), its strongly
// connected parts found once and their reach joined as bits of keys. A walk
// from a potential reaches exactly that set, so a search can skip a walk
// whose goal it cannot reach.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "ladder/candidate_grid.h"
#include "ladder/chain_potentials.h"

namespace kelno::ladder {

class ChainReach {
public:
    ChainReach(const CandidateGrid& grid, bool y_links, bool x_links);

    // Whether a chain from the potential of key `from` reaches that of key
    // `to`; both must be candidates of the grid.
    bool reaches(int from, int to) const {
        const Keys& reach = reach_[static_cast<std::size_t>(part_[static_cast<std::size_t>(from)])];
        return ((reach[static_cast<std::size_t>(to) / 64] >> (static_cast<unsigned>(to) % 64)) & 1u) != 0;
    }

    // Whether some key is reached from every one of `from` (candidates of
    // the grid).
    bool meet(std::span<const int> from) const;

private:
    using Keys = std::array<std::uint64_t, (potential_keys + 63) / 64>;

    void visit(int key);

    // The links out of each key: those of key k at [first_[k], first_[k + 1]).
    std::vector<std::int16_t> links_;
    std::vector<int> first_;
    // Tarjan's walk: each key's order of visit and lowest order reached.
    std::vector<int> order_;
    std::vector<int> low_;
    std::vector<std::int16_t> stack_;
    std::vector<bool> on_stack_;
    int visited_ = 0;
    // Each key's part, and each part's reach: its own keys and every key a
    // part after it reaches (parts are numbered as they are closed, each
    // after every part it reaches).
    std::vector<int> part_;
    std::vector<Keys> reach_;
    // For each part, the last part whose reach took its reach in.
    std::vector<int> joined_;
};

}  // namespace kelno::ladder
