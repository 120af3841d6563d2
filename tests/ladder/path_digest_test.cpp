// The SE-scale path of a fixed sample against the digests that
// scripts/ladder-paths.sh wrote from an earlier build: a change made for
// speed must leave every step of every path as it was, fields and order.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ladder/se_path.h"
#include "path_dump.h"
#include "test_data.h"

namespace kelno::test {
namespace {

using ladder::CandidateGrid;

TEST(PathDigest, EveryPathOfTheSampleIsTheRecordedOne) {
    std::ifstream in(data_path("ladder_path_digests.txt"));
    ASSERT_TRUE(in) << "tests/data/ladder_path_digests.txt";
    int compared = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string puzzle, digest;
        int er = 0, ep = 0, ed = 0;
        ASSERT_TRUE(fields >> puzzle >> er >> ep >> ed >> digest) << line;
        const auto grid = CandidateGrid::from_puzzle(puzzle);
        ASSERT_TRUE(grid) << puzzle;
        const ladder::SeRating rating = ladder::rate_se(*grid);
        EXPECT_EQ(rating.er, er) << puzzle;
        EXPECT_EQ(rating.ep, ep) << puzzle;
        EXPECT_EQ(rating.ed, ed) << puzzle;
        EXPECT_EQ(ladder::text_digest(ladder::path_dump(rating)), digest) << puzzle << '\n'
                                                                          << ladder::path_dump(rating);
        ++compared;
    }
    EXPECT_GT(compared, 400);
}

// The digest sees a change of any one field of any step.
TEST(PathDigest, ChangesWithAnyFieldOfAStep) {
    const auto grid = CandidateGrid::from_puzzle(
        "000502000002040300080000040006375200004000100200000007700020001008416700600000003");
    ASSERT_TRUE(grid);
    const ladder::SeRating rating = ladder::rate_se(*grid);
    ASSERT_FALSE(rating.steps.empty());
    const std::string before = ladder::text_digest(ladder::path_dump(rating));
    const auto changed = [&](auto change) {
        ladder::SeRating other = rating;
        change(other.steps.back());
        return ladder::text_digest(ladder::path_dump(other)) != before;
    };
    EXPECT_TRUE(changed([](ladder::Step& s) { ++s.difficulty; }));
    EXPECT_TRUE(changed([](ladder::Step& s) { s.digits ^= 2; }));
    EXPECT_TRUE(changed([](ladder::Step& s) { s.cells.push_back(0); }));
    EXPECT_TRUE(changed([](ladder::Step& s) { s.units.push_back(0); }));
    EXPECT_TRUE(changed([](ladder::Step& s) { s.links.push_back({{1}, {2}, true}); }));
    EXPECT_TRUE(changed([](ladder::Step& s) { s.placements.push_back({3, 4}); }));
    EXPECT_TRUE(changed([](ladder::Step& s) { s.eliminations.push_back({5, 6}); }));
}

}  // namespace
}  // namespace kelno::test
