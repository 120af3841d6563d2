// The combination enumerator: which sets it visits and in what order.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "solver/engine/engine.h"
#include "solver/engine/subset_enumeration.h"

namespace kelno {
namespace {

using Combination = std::vector<int>;

// The sets visited; with `pruned`, every partial set whose last element is
// `pruned` is passed over.
std::vector<Combination> visits(const std::array<Int, 10>& elem_count, int n, int base, int pruned = -1) {
    std::array<Int, 5> combo{};
    std::vector<Combination> seen;
    enumerate_combinations(
        combo, elem_count, n, base, [&] { seen.emplace_back(combo.begin() + 1, combo.begin() + 1 + n); },
        [&](int k) { return combo[k] == pruned; });
    return seen;
}

// Every set of n valid elements, built independently by nested loops in
// lexicographic order.
std::vector<Combination> expected_sets(const std::array<Int, 10>& elem_count, int n, int base) {
    std::vector<int> valid;
    for (int e = base; e < base + 9; ++e) {
        if (elem_count[e] >= 2 && elem_count[e] <= n) valid.push_back(e);
    }
    std::vector<Combination> sets;
    const int m = static_cast<int>(valid.size());
    for (int mask = 0; mask < (1 << m); ++mask) {
        if (__builtin_popcount(mask) != n) continue;
        Combination set;
        for (int i = 0; i < m; ++i) {
            if (mask & (1 << i)) set.push_back(valid[i]);
        }
        sets.push_back(set);
    }
    std::sort(sets.begin(), sets.end());
    return sets;
}

TEST(SubsetEnumeration, AllValidGivesThirtySixEightyFourAndOneHundredTwentySix) {
    const int expected[] = {36, 84, 126};
    for (int base = 0; base <= 1; ++base) {
        for (int n = 2; n <= 4; ++n) {
            std::array<Int, 10> counts{};
            for (int e = base; e < base + 9; ++e) counts[e] = 2;
            EXPECT_EQ(visits(counts, n, base).size(), static_cast<std::size_t>(expected[n - 2])) << n << base;
        }
    }
}

TEST(SubsetEnumeration, PairsStartAtZeroOneAndEndAtSevenEight) {
    std::array<Int, 10> counts{};
    for (int e = 0; e < 9; ++e) counts[e] = 2;
    const auto seen = visits(counts, 2, 0);
    ASSERT_EQ(seen.size(), 36u);
    EXPECT_EQ(seen[0], (Combination{0, 1}));
    EXPECT_EQ(seen[1], (Combination{0, 2}));
    EXPECT_EQ(seen[7], (Combination{0, 8}));
    EXPECT_EQ(seen[8], (Combination{1, 2}));
    EXPECT_EQ(seen.back(), (Combination{7, 8}));
}

TEST(SubsetEnumeration, OnlyValidDigitsInLexicographicOrder) {
    std::array<Int, 10> counts{};
    counts[1] = 2;
    counts[3] = 3;
    counts[4] = 2;
    counts[7] = 3;
    counts[2] = 1;  // one position: never in a subset
    counts[5] = 4;  // more than n
    counts[9] = 0;
    const std::vector<Combination> expected = {{1, 3, 4}, {1, 3, 7}, {1, 4, 7}, {3, 4, 7}};
    EXPECT_EQ(visits(counts, 3, 1), expected);
}

// Many patterns of valid elements and counts, against the nested loops.
TEST(SubsetEnumeration, MatchesEveryValidSetForAllPatterns) {
    for (int base = 0; base <= 1; ++base) {
        for (int n = 2; n <= 4; ++n) {
            for (int pattern = 0; pattern < 512; pattern += 7) {
                std::array<Int, 10> counts{};
                for (int i = 0; i < 9; ++i) {
                    const int code = (pattern >> i) & 1 ? 2 + (pattern + i) % 4 : (pattern + i) % 2;
                    counts[base + i] = static_cast<Int>(code);
                }
                EXPECT_EQ(visits(counts, n, base), expected_sets(counts, n, base)) << pattern << " n " << n;
            }
        }
    }
}

// Passing over a partial set skips exactly the sets that contain it, at
// whatever level the element comes, and keeps the order of the rest.
TEST(SubsetEnumeration, APrunedPartialSetSkipsEverySetThatExtendsIt) {
    for (int base = 0; base <= 1; ++base) {
        for (int n = 2; n <= 4; ++n) {
            std::array<Int, 10> counts{};
            for (int e = base; e < base + 9; ++e) counts[e] = 2;
            for (int pruned = base; pruned < base + 9; pruned += 4) {
                std::vector<Combination> expected;
                for (const Combination& set : expected_sets(counts, n, base)) {
                    if (std::find(set.begin(), set.end(), pruned) == set.end()) expected.push_back(set);
                }
                EXPECT_EQ(visits(counts, n, base, pruned), expected) << "n " << n << " pruned " << pruned;
            }
        }
    }
}

TEST(SubsetEnumeration, FewerValidElementsThanTheSizeGiveNoSet) {
    std::array<Int, 10> counts{};
    counts[0] = 2;
    counts[8] = 3;
    EXPECT_TRUE(visits(counts, 3, 0).empty());
    EXPECT_EQ(visits(counts, 2, 0).size(), 0u);  // 8 has 3 > 2 candidates
    EXPECT_EQ(visits(counts, 4, 0).size(), 0u);
}

}  // namespace
}  // namespace kelno
