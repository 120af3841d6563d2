// What each potential implies through single implications, on a grid that
// does not change: the static chains' graph (chain_links.h), its strongly
// connected parts found once and their reach joined as bits. A walk from a
// potential reaches exactly that set, so a search can skip a walk whose
// goal it cannot reach.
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
    ~ChainReach();
    ChainReach(const ChainReach&) = delete;
    ChainReach& operator=(const ChainReach&) = delete;

    // Whether a chain from the potential of key `from` reaches that of key
    // `to`; both must be candidates of the grid.
    bool reaches(int from, int to) const {
        const int node = node_of_[static_cast<std::size_t>(to)];
        if (leaf(from)) return node_of_[static_cast<std::size_t>(from)] == node;
        return ((reach_of(from)[static_cast<std::size_t>(node) / 64] >> (node % 64)) & 1u) != 0;
    }
    // Whether some potential is reached from every one of `from`
    // (candidates of the grid).
    bool meet(std::span<const int> from) const;

private:
    // A node that links nowhere belongs to no part: it reaches itself alone.
    bool leaf(int key) const { return part_[static_cast<std::size_t>(node_of_[static_cast<std::size_t>(key)])] < 0; }
    // The bits of the nodes a key's part reaches, for a key of no leaf.
    const std::uint64_t* reach_of(int key) const {
        const int part = part_[static_cast<std::size_t>(node_of_[static_cast<std::size_t>(key)])];
        return reach_.data() + static_cast<std::size_t>(part) * words_;
    }
    void visit(int node);
    void close_part(int node);

    // The grid's candidates on and off, as nodes numbered in key order.
    std::array<std::int16_t, potential_keys> node_of_{};
    std::size_t words_ = 0;  // of a node set
    // Each node's part (-1 for a leaf), and each part's reach (words_ words
    // a part): its
    // own nodes and every node a part closed before it reaches (a part is
    // closed after every part it reaches). Their room is kept from one
    // graph to the next.
    std::vector<int> part_;
    std::vector<std::uint64_t> reach_;
};

}  // namespace kelno::ladder
