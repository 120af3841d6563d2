#include "ladder/nested_chains.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kelno::ladder {

namespace {

// What a potential resting on `cause` needs of the grid: the candidates of
// its cell, or the places of its digit in its unit, that the outer chain
// took away, ascending.
void add_lost(const RuleNeed& p, const CandidateGrid& start, const CandidateGrid& now,
              std::array<bool, cell_count * 10>& added, std::vector<CellDigit>& parents) {
    const auto lose = [&](int cell, int d) {
        const auto at = static_cast<std::size_t>(cell * 10 + d);
        if (added[at]) return;
        added[at] = true;
        parents.push_back({static_cast<std::int8_t>(cell), static_cast<std::int8_t>(d)});
    };
    if (p.cause == cell_cause) {
        for (const int d : bits_of(static_cast<Mask>(start.candidates(p.cell) & ~now.candidates(p.cell))))
            lose(p.cell, d);
    } else {
        const Mask lost = static_cast<Mask>(start.positions(p.cause, p.digit) & ~now.positions(p.cause, p.digit));
        for (const int at : bits_of(lost)) lose(unit_cells[p.cause][at], p.digit);
    }
}

constexpr std::uint64_t mix(std::uint64_t h, std::uint64_t v) { return (h ^ v) * 0x100000001b3ULL; }

}  // namespace

std::vector<CellDigit> lost_parents(std::span<const RuleNeed> needs, const CandidateGrid& outer_start,
                                    const CandidateGrid& now) {
    std::vector<CellDigit> parents;
    std::array<bool, cell_count * 10> added{};
    for (const RuleNeed& need : needs) add_lost(need, outer_start, now, added, parents);
    return parents;
}

RuleChain rule_chain(RankedStep step, const Potentials& all, std::span<const int> targets, int root_cause,
                     bool cycle, const CandidateGrid& outer_start, const CandidateGrid& now) {
    RuleChain chain{std::move(step), {}, 0xcbf29ce484222325ULL ^ (cycle ? 1u : 0u), {}};
    // Level by level from each target, as the chain is read back; the
    // room is kept from one chain to the next, a key seen when its entry
    // holds the target's mark.
    thread_local std::array<unsigned, potential_keys> seen{};
    thread_local unsigned mark = 0;
    thread_local std::vector<int> level, next;
    for (const int target : targets) {
        if (++mark == 0) {
            seen.fill(0);
            mark = 1;
        }
        level.assign(1, target);
        while (!level.empty()) {
            next.clear();
            for (const int i : level) {
                const Potential& p = all[i];
                if (seen[static_cast<std::size_t>(p.key())] == mark) continue;
                seen[static_cast<std::size_t>(p.key())] = mark;
                chain.identity = mix(chain.identity, static_cast<std::uint64_t>(p.key()) + 1);
                const int cause = p.count == 0 ? root_cause : p.cause;
                if ((p.on || cycle) && cause != no_cause)
                    chain.needs.push_back({p.cell, p.digit, static_cast<std::int8_t>(cause)});
                for (const int parent : all.parents(i)) next.push_back(parent);
            }
            std::swap(level, next);
        }
        chain.identity = mix(chain.identity, 0);
    }
    chain.parents = lost_parents(chain.needs, outer_start, now);
    return chain;
}

}  // namespace kelno::ladder
