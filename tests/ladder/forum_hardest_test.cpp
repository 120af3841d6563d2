// The SE-scale path on the forum's hardest puzzles, which take the nested
// forcing chains: its ER, EP and ED against the published ones.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "differential_sampling.h"
#include "ladder/se_path.h"
#include "test_data.h"

namespace kelno::test {
namespace {

using ladder::CandidateGrid;

struct ForumPuzzle {
    std::string puzzle;
    int er, ep, ed;  // tenths; -1 where not published
};

int tenths(const std::string& field) { return field.empty() ? -1 : static_cast<int>(std::stod(field) * 10 + 0.5); }

// The rated lines: the puzzle, then tab-separated label, poster, two
// ratings of another scale, then ER, EP and ED (written "11" for 11.0).
std::vector<ForumPuzzle> rated_forum_puzzles() {
    std::ifstream in(data_path("forum_hardest_1106_rated.txt"));
    std::vector<ForumPuzzle> rated;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        if (fields.size() < 8 || fields[5].empty()) continue;
        rated.push_back({fields[0], tenths(fields[5]), tenths(fields[6]), tenths(fields[7])});
    }
    return rated;
}

struct Agreement {
    int equal[3]{};
    int close[3]{};  // within 0.3
    int published[3]{};

    void add(const ForumPuzzle& puzzle, const ladder::SeRating& rating) {
        const int ours[3] = {rating.er, rating.ep, rating.ed};
        const int theirs[3] = {puzzle.er, puzzle.ep, puzzle.ed};
        for (int i = 0; i < 3; ++i) {
            if (theirs[i] < 0) continue;
            ++published[i];
            equal[i] += rating.solved && ours[i] == theirs[i];
            close[i] += rating.solved && std::abs(ours[i] - theirs[i]) <= 3;
        }
    }
};

// The first step, on a sample of the puzzles whose first step the scale
// rates below 10.5 (up to the third nesting level, where one search takes
// about a second): its difficulty is the published ED, as the referee's is
// but for a few published with an older version.
TEST(ForumHardest, FirstStepsRateAsPublished) {
    const std::vector<ForumPuzzle> rated = rated_forum_puzzles();
    int equal = 0, close = 0, sampled = 0;
    for (std::size_t i = 0; i < rated.size(); i += differential_stride(4)) {
        if (rated[i].ed < 0 || rated[i].ed >= 105) continue;
        const std::optional<ladder::Step> step = ladder::next_step(*CandidateGrid::from_puzzle(rated[i].puzzle));
        ASSERT_TRUE(step.has_value()) << rated[i].puzzle;
        ++sampled;
        equal += step->difficulty == rated[i].ed;
        close += std::abs(step->difficulty - rated[i].ed) <= 3;
    }
    EXPECT_GE(sampled, 50);
    EXPECT_GE(equal * 100, sampled * 95) << equal << " of " << sampled;
    EXPECT_GE(close * 100, sampled * 98) << close << " of " << sampled;
}

// The whole file takes minutes; `KELNO_FORUM_PART=k/n` rates every n-th
// puzzle from the k-th, so that a few processes share it. Each line: the
// index, ours, the published ratings, the seconds.
TEST(ForumHardest, DISABLED_WholeFile) {
    int part = 0, parts = 1;
    if (const char* p = std::getenv("KELNO_FORUM_PART")) std::sscanf(p, "%d/%d", &part, &parts);
    const std::vector<ForumPuzzle> rated = rated_forum_puzzles();
    Agreement agreement;
    double slowest = 0, total = 0;
    for (std::size_t i = static_cast<std::size_t>(part); i < rated.size(); i += static_cast<std::size_t>(parts)) {
        const auto start = std::chrono::steady_clock::now();
        const ladder::SeRating rating = ladder::rate_se(*CandidateGrid::from_puzzle(rated[i].puzzle));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, seconds);
        total += seconds;
        agreement.add(rated[i], rating);
        std::cout << i << ' ' << (rating.solved ? "" : "stuck ") << rating.er << '/' << rating.ep << '/' << rating.ed
                  << ' ' << rated[i].er << '/' << rated[i].ep << '/' << rated[i].ed << ' ' << seconds << std::endl;
    }
    std::cout << "published ER/EP/ED " << agreement.published[0] << '/' << agreement.published[1] << '/'
              << agreement.published[2] << " equal ER/EP/ED " << agreement.equal[0] << '/' << agreement.equal[1]
              << '/' << agreement.equal[2] << " within 0.3 " << agreement.close[0] << '/' << agreement.close[1] << '/'
              << agreement.close[2] << " slowest " << slowest << " s total " << total << " s" << std::endl;
}

}  // namespace
}  // namespace kelno::test
