// Simple colouring: the units where a digit has two places chain its cells
// into clusters, each coloured in two colours, one of which holds the digit
// in every cell and the other in none. A cell of the digit outside that
// sees both colours cannot hold it (the trap); a colour with two cells in
// one unit is the false one, and all its cells lose the digit (the wrap).
#include "ladder/searches.h"
#include "ladder/victims.h"

namespace kelno::ladder {

namespace {

// Each cell's partners: the other place of d in every unit where d has two.
std::array<std::vector<int>, cell_count> conjugates(const CandidateGrid& grid, int d) {
    std::array<std::vector<int>, cell_count> partners;
    for (int u = 0; u < unit_count; ++u) {
        const Mask at = grid.positions(u, d);
        if (count_of(at) != 2) continue;
        const int a = unit_cells[u][lowest_bit(at)];
        const int b = unit_cells[u][lowest_bit(static_cast<Mask>(at & (at - 1)))];
        partners[a].push_back(b);
        partners[b].push_back(a);
    }
    return partners;
}

struct Cluster {
    std::array<std::vector<std::int8_t>, 2> colours;
    std::array<CellBits, 2> cells;
};

// The cluster of `start`, coloured by the parity of its distance.
Cluster cluster_of(int start, const std::array<std::vector<int>, cell_count>& partners,
                   std::array<bool, cell_count>& seen) {
    Cluster cluster;
    std::vector<std::pair<int, int>> pending{{start, 0}};
    seen[start] = true;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const auto [cell, colour] = pending[i];
        cluster.colours[static_cast<std::size_t>(colour)].push_back(static_cast<std::int8_t>(cell));
        cluster.cells[static_cast<std::size_t>(colour)].set(cell);
        for (const int next : partners[cell]) {
            if (seen[next]) continue;
            seen[next] = true;
            pending.emplace_back(next, 1 - colour);
        }
    }
    return cluster;
}

Step colour_step(Technique technique, const Cluster& cluster, int d) {
    Step step;
    step.technique = technique;
    step.difficulty = info(technique).difficulty;
    step.digits = bit(d);
    step.cells = cluster.colours[0];
    step.cells.insert(step.cells.end(), cluster.colours[1].begin(), cluster.colours[1].end());
    step.links = {{cluster.colours[0], cluster.colours[1], true}};
    return step;
}

// The colour two of whose cells share a unit, or -1.
int clashing_colour(const Cluster& cluster) {
    for (std::size_t k = 0; k < 2; ++k)
        for (const int c : cluster.colours[k])
            if (peer_bits[c].meets(cluster.cells[k])) return static_cast<int>(k);
    return -1;
}

Step trap_or_wrap(const CandidateGrid& grid, Technique technique, const Cluster& cluster, int d) {
    Step step = colour_step(technique, cluster, d);
    if (technique == Technique::simple_colours_wrap) {
        const int clash = clashing_colour(cluster);
        if (clash >= 0) remove_digit(step, grid, cluster.cells[static_cast<std::size_t>(clash)], d);
        return step;
    }
    CellBits sees_first;
    CellBits sees_second;
    for (const int c : cluster.colours[0]) sees_first |= peer_bits[c];
    for (const int c : cluster.colours[1]) sees_second |= peer_bits[c];
    sees_first &= sees_second;
    CellBits pattern = cluster.cells[0];
    pattern |= cluster.cells[1];
    remove_digit(step, grid, sees_first.without(pattern), d);
    return step;
}

}  // namespace

void find_simple_colours(const CandidateGrid& grid, Technique technique, StepSink& sink) {
    for (int d = 1; d <= 9; ++d) {
        const auto partners = conjugates(grid, d);
        std::array<bool, cell_count> seen{};
        for (int i = 0; i < cell_count; ++i) {
            const int start = reading_cell(i);
            if (seen[start] || partners[start].empty()) continue;
            Step step = trap_or_wrap(grid, technique, cluster_of(start, partners, seen), d);
            if (!step.eliminations.empty() && sink.add(std::move(step))) return;
        }
    }
}

}  // namespace kelno::ladder
