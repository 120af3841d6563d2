// The graph of single implications the forcing chains skip their walks by,
// read against plain walks over the same links, and the depths of a
// completion's potentials, which bound the chains' complexity and where a
// completion may stop: on the grids of the scale's path of hard puzzles of
// the bank, where chains have the most to reach.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ladder/chain_links.h"
#include "ladder/chain_potentials.h"
#include "ladder/chain_reach.h"
#include "ladder/se_path.h"
#include "test_data.h"

namespace kelno::test {
namespace {

using ladder::CandidateGrid;
using ladder::PotentialSet;
using ladder::Potentials;
using ladder::potential_key;

// Grids along the paths of the bank's hardest puzzles (it is sorted by
// rating): the start and every fifth step's grid.
std::vector<CandidateGrid> path_grids() {
    std::vector<std::string> puzzles = read_puzzles("sudoku_exchange_by_se.txt");
    puzzles.erase(puzzles.begin(), puzzles.end() - 6);
    std::vector<CandidateGrid> grids;
    for (const std::string& puzzle : puzzles) {
        CandidateGrid grid = *CandidateGrid::from_puzzle(puzzle);
        const ladder::SeRating rating = ladder::rate_se(grid);
        for (std::size_t i = 0; i < rating.steps.size(); ++i) {
            if (i % 5 == 0) grids.push_back(grid);
            ladder::apply(grid, rating.steps[i]);
        }
    }
    return grids;
}

// Every key a walk of single implications from `from` meets, itself too.
std::vector<bool> walk_from(const CandidateGrid& grid, int from, bool y_links) {
    std::vector<bool> met(ladder::potential_keys, false);
    std::vector<int> todo{from};
    met[static_cast<std::size_t>(from)] = true;
    const auto meet = [&](int c, int d, bool on) {
        const int key = potential_key(c, d, on);
        if (met[static_cast<std::size_t>(key)]) return;
        met[static_cast<std::size_t>(key)] = true;
        todo.push_back(key);
    };
    while (!todo.empty()) {
        const int key = todo.back();
        todo.pop_back();
        const int cell = key / 20;
        const int d = key / 2 % 10;
        if (key % 2 == 1) {
            ladder::for_each_off(grid, cell, d, y_links, [&](int c, int digit, int) { meet(c, digit, false); });
        } else {
            ladder::for_each_on(grid, cell, d, y_links, true, [&](int c, int digit, int) { meet(c, digit, true); });
        }
    }
    return met;
}

std::vector<int> candidate_keys(const CandidateGrid& grid) {
    std::vector<int> keys;
    for (int cell = 0; cell < ladder::cell_count; ++cell)
        for (const int d : bits_of(grid.candidates(cell)))
            for (const bool on : {false, true}) keys.push_back(potential_key(cell, d, on));
    return keys;
}

TEST(ChainReach, ReachesWhatAWalkMeets) {
    const std::vector<CandidateGrid> grids = path_grids();
    ASSERT_GE(grids.size(), 20u);
    int reached = 0, unreached = 0;
    for (const CandidateGrid& grid : grids) {
        const std::vector<int> keys = candidate_keys(grid);
        for (const bool y_links : {false, true}) {
            const ladder::ChainReach reach(grid, y_links, true);
            for (const int from : keys) {
                const std::vector<bool> met = walk_from(grid, from, y_links);
                for (const int to : keys) {
                    ASSERT_EQ(reach.reaches(from, to), met[static_cast<std::size_t>(to)])
                        << "from " << from << " to " << to << " y_links " << y_links;
                    ++(met[static_cast<std::size_t>(to)] ? reached : unreached);
                }
            }
        }
    }
    // Both answers are common, so neither could pass alone.
    EXPECT_GT(reached, 1000);
    EXPECT_GT(unreached, 1000);
}

TEST(ChainReach, MeetsWhereEveryWalkMeetsOne) {
    int met_cells = 0, apart = 0;
    for (const CandidateGrid& grid : path_grids()) {
        const ladder::ChainReach reach(grid, true, true);
        for (int cell = 0; cell < ladder::cell_count; ++cell) {
            std::vector<int> from;
            for (const int d : bits_of(grid.candidates(cell))) from.push_back(potential_key(cell, d, true));
            if (from.size() < 2) continue;
            std::vector<bool> common(ladder::potential_keys, true);
            for (const int key : from) {
                const std::vector<bool> met = walk_from(grid, key, true);
                for (std::size_t k = 0; k < common.size(); ++k) common[k] = common[k] && met[k];
            }
            bool any = false;
            for (const int key : candidate_keys(grid)) any = any || common[static_cast<std::size_t>(key)];
            ASSERT_EQ(reach.meet(from), any) << "cell " << cell;
            ++(any ? met_cells : apart);
        }
    }
    EXPECT_GT(met_cells, 50);
    EXPECT_GT(apart, 50);
}

// Each potential's depth is at most the count of its chain, and a
// completion stopped at a depth holds every potential of a lesser depth
// the whole completion holds, as the same potential.
TEST(ChainPotentials, DepthsBoundChainsAndCutoffsKeepTheShallowPotentials) {
    int compared = 0;
    for (const CandidateGrid& grid : path_grids()) {
        for (int cell = 0; cell < ladder::cell_count; cell += 7) {
            for (const int d : bits_of(grid.candidates(cell))) {
                if (count_of(grid.candidates(cell)) < 2) continue;
                Potentials all;
                PotentialSet ons, offs;
                ons.add(all, all.add(cell, d, true));
                ladder::complete_chains(grid, all, ons, offs, {true, true});
                for (const std::vector<int>* order : {&ons.order(), &offs.order()})
                    for (const int p : *order) ASSERT_LE(all[p].depth, all.ancestor_count(p));
                for (const int cutoff : {3, 5, 8}) {
                    Potentials cut_all;
                    PotentialSet cut_ons, cut_offs;
                    cut_ons.add(cut_all, cut_all.add(cell, d, true));
                    ladder::complete_chains(grid, cut_all, cut_ons, cut_offs, {true, true, 0, 0, cutoff});
                    for (const auto& [full, cut] :
                         {std::pair{&ons, &cut_ons}, std::pair{&offs, &cut_offs}}) {
                        for (const int p : full->order()) {
                            if (all[p].depth >= cutoff) continue;
                            ASSERT_EQ(cut->get(all[p].key()), p) << "cutoff " << cutoff;
                            ++compared;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 1000);
}

}  // namespace
}  // namespace kelno::test
