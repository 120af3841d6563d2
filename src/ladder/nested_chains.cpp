#include "ladder/nested_chains.h"

#include <algorithm>
#include <array>

namespace kelno::ladder {

namespace {

// What a potential resting on `cause` needs of the grid: the candidates of
// its cell, or the places of its digit in its unit, that the outer chain
// took away.
void add_lost(const Potential& p, int cause, const CandidateGrid& start, const CandidateGrid& now,
              std::array<bool, cell_count * 10>& added, std::vector<CellDigit>& parents) {
    const auto lose = [&](int cell, int d) {
        const auto at = static_cast<std::size_t>(cell * 10 + d);
        if (added[at] || !start.has(cell, d) || now.has(cell, d)) return;
        added[at] = true;
        parents.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)});
    };
    if (cause == cell_cause) {
        for (int d = 1; d <= 9; ++d) lose(p.cell, d);
    } else {
        for (const int c : unit_cells[cause]) lose(c, p.digit);
    }
}

constexpr std::uint64_t mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001b3ULL; }

}  // namespace

RuleChain rule_chain(RankedStep step, const Potentials& all, std::span<const int> targets, int root_cause,
                     bool cycle, const CandidateGrid& outer_start, const CandidateGrid& now) {
    RuleChain chain{std::move(step), {}, 0xcbf29ce484222325ULL ^ (cycle ? 1u : 0u)};
    std::array<bool, cell_count * 10> added{};
    // Level by level from each target, as the chain is read back.
    for (const int target : targets) {
        std::array<bool, potential_keys> seen{};
        std::vector<int> level{target};
        while (!level.empty()) {
            std::vector<int> next;
            for (const int i : level) {
                const Potential& p = all[i];
                if (seen[static_cast<std::size_t>(p.key())]) continue;
                seen[static_cast<std::size_t>(p.key())] = true;
                chain.identity = mix(chain.identity, static_cast<std::uint64_t>(p.key()) + 1);
                const int cause = p.count == 0 ? root_cause : p.cause;
                if ((p.on || cycle) && cause != no_cause) add_lost(p, cause, outer_start, now, added, chain.parents);
                for (const int parent : all.parents(i)) next.push_back(parent);
            }
            level = std::move(next);
        }
        chain.identity = mix(chain.identity, 0);
    }
    return chain;
}

}  // namespace kelno::ladder
