// What a path changed since a search last found nothing, and the searches
// that pass by the patterns it did not touch: on every grid of a path after
// one where a search found nothing, the search told the changes finds the
// first step the whole search finds, every field the same.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "differential_sampling.h"
#include "ladder/path_changes.h"
#include "ladder/searches.h"
#include "ladder/se_path.h"
#include "path_dump.h"
#include "test_data.h"

namespace kelno::test {
namespace {

using ladder::CandidateGrid;
using ladder::PathChanges;
using ladder::StepSink;
using ladder::UnitWidth;

TEST(PathChanges, HoldsTheCandidatesThatWent) {
    const CandidateGrid before =
        *CandidateGrid::from_puzzle("570060003030005060601007000053000001000080000900000270000800402080100030200040019");
    // r1c3 loses its lowest candidate, r1c4 takes its own.
    const int thinned = cell_of(2, 0);
    const int placed = cell_of(3, 0);
    const int lost_digit = lowest_bit(before.candidates(thinned));
    const int placed_digit = lowest_bit(before.candidates(placed));
    CandidateGrid after = before;
    after.eliminate(thinned, lost_digit);
    after.place(placed, placed_digit);
    const PathChanges changes = PathChanges::between(before, after);
    for (int cell = 0; cell < ladder::cell_count; ++cell) {
        const Mask lost = static_cast<Mask>(before.candidates(cell) & ~after.candidates(cell));
        EXPECT_EQ(changes.cells().has(cell), lost != 0) << cell;
        for (int d = 1; d <= 9; ++d) EXPECT_EQ(changes.of_digit(d).has(cell), (lost & bit(d)) != 0) << cell << d;
    }
    EXPECT_TRUE(changes.of_digit(lost_digit).has(thinned));
    EXPECT_TRUE(changes.of_digit(placed_digit).has(placed));
    EXPECT_GT(changes.cells().count(), 2);
    EXPECT_FALSE(PathChanges::none().cells().any());
    EXPECT_EQ(PathChanges::everything().cells().count(), ladder::cell_count);

    PathChanges more = PathChanges::none();
    more.add(changes);
    more.add(PathChanges::between(after, after));
    EXPECT_EQ(more.cells(), changes.cells());
}

struct Reusing {
    const char* name;
    std::function<void(const CandidateGrid&, StepSink&)> whole;
    std::function<void(const CandidateGrid&, const PathChanges&, StepSink&)> since;
    // The path looks for naked singles before aligned exclusion, which
    // relies on it: such a grid is no grid it last found nothing on.
    bool after_naked_singles = false;
};

const std::vector<Reusing>& reusing() {
    using namespace ladder;
    static const std::vector<Reusing> all{
        {"direct pointing", [](auto& g, auto& s) { find_intersections(g, true, s); },
         [](auto& g, auto& c, auto& s) { find_intersections(g, true, c, s); }},
        {"pointing", [](auto& g, auto& s) { find_intersections(g, false, s); },
         [](auto& g, auto& c, auto& s) { find_intersections(g, false, c, s); }},
        {"direct hidden pair", [](auto& g, auto& s) { find_hidden_subsets(g, 2, true, UnitWidth::se, s); },
         [](auto& g, auto& c, auto& s) { find_hidden_subsets(g, 2, true, UnitWidth::se, c, s); }},
        {"hidden triple", [](auto& g, auto& s) { find_hidden_subsets(g, 3, false, UnitWidth::se, s); },
         [](auto& g, auto& c, auto& s) { find_hidden_subsets(g, 3, false, UnitWidth::se, c, s); }},
        {"naked pair", [](auto& g, auto& s) { find_naked_subsets(g, 2, UnitWidth::se, s); },
         [](auto& g, auto& c, auto& s) { find_naked_subsets(g, 2, UnitWidth::se, c, s); }},
        {"naked quad", [](auto& g, auto& s) { find_naked_subsets(g, 4, UnitWidth::any, s); },
         [](auto& g, auto& c, auto& s) { find_naked_subsets(g, 4, UnitWidth::any, c, s); }},
        {"x-wing", [](auto& g, auto& s) { find_fish(g, 2, s); }, [](auto& g, auto& c, auto& s) { find_fish(g, 2, c, s); }},
        {"swordfish", [](auto& g, auto& s) { find_fish(g, 3, s); },
         [](auto& g, auto& c, auto& s) { find_fish(g, 3, c, s); }},
        {"two strong links", [](auto& g, auto& s) { find_strong_links(g, 2, s); },
         [](auto& g, auto& c, auto& s) { find_strong_links(g, 2, c, s); }},
        {"four strong links", [](auto& g, auto& s) { find_strong_links(g, 4, s); },
         [](auto& g, auto& c, auto& s) { find_strong_links(g, 4, c, s); }},
        {"xy-wing", [](auto& g, auto& s) { find_xy_wings(g, false, s); },
         [](auto& g, auto& c, auto& s) { find_xy_wings(g, false, c, s); }},
        {"xyz-wing", [](auto& g, auto& s) { find_xy_wings(g, true, s); },
         [](auto& g, auto& c, auto& s) { find_xy_wings(g, true, c, s); }},
        {"unique loops", [](auto& g, auto& s) { find_unique_loops(g, s); },
         [](auto& g, auto& c, auto& s) { find_unique_loops(g, c, s); }},
        {"wxyz-wing", [](auto& g, auto& s) { find_als_wings(g, 3, s); },
         [](auto& g, auto& c, auto& s) { find_als_wings(g, 3, c, s); }},
        {"vwxyz-wing", [](auto& g, auto& s) { find_als_wings(g, 4, s); },
         [](auto& g, auto& c, auto& s) { find_als_wings(g, 4, c, s); }},
        {"aligned pair", [](auto& g, auto& s) { find_aligned_exclusion(g, 2, s); },
         [](auto& g, auto& c, auto& s) { find_aligned_exclusion(g, 2, c, s); }, true},
        {"aligned triple", [](auto& g, auto& s) { find_aligned_exclusion(g, 3, s); },
         [](auto& g, auto& c, auto& s) { find_aligned_exclusion(g, 3, c, s); }, true},
    };
    return all;
}

// Every field of the first step, or "none".
std::string first_step(const StepSink& sink) {
    if (sink.empty()) return "none";
    ladder::SeRating one;
    one.steps.push_back(sink.steps().front());
    return ladder::path_dump(one);
}

bool has_naked_single(const CandidateGrid& grid) {
    StepSink sink;
    ladder::find_naked_singles(grid, sink);
    return !sink.empty();
}

// Every 80th puzzle of the bank (every 400th in the sanitizer build), up
// to the hardest; each search is asked on every grid of the path, not only
// where the path asks it, so it meets many more changes.
TEST(PathChanges, SearchesPassingByWhatDidNotChangeFindTheWholeSearchesFirstStep) {
    std::ifstream in(data_path("sudoku_exchange_by_se.txt"));
    std::string line;
    int compared = 0;
    for (std::size_t index = 0; std::getline(in, line); ++index) {
        if (index % (80 * differential_stride(5)) != 0) continue;
        CandidateGrid grid = *CandidateGrid::from_puzzle(line.substr(0, 81));
        const ladder::SeRating rating = ladder::rate_se(grid);
        std::vector<std::optional<CandidateGrid>> found_nothing_on(reusing().size());
        for (const ladder::Step& step : rating.steps) {
            const bool naked_single = has_naked_single(grid);
            for (std::size_t i = 0; i < reusing().size(); ++i) {
                const Reusing& search = reusing()[i];
                StepSink whole;
                search.whole(grid, whole);
                if (found_nothing_on[i]) {
                    StepSink since;
                    search.since(grid, PathChanges::between(*found_nothing_on[i], grid), since);
                    ASSERT_EQ(first_step(since), first_step(whole)) << search.name << " on " << line;
                    ++compared;
                }
                if (!whole.empty()) {
                    found_nothing_on[i].reset();
                } else if (!search.after_naked_singles || !naked_single) {
                    found_nothing_on[i] = grid;
                }
            }
            ladder::apply(grid, step);
        }
    }
    EXPECT_GT(compared, 50000);
}

}  // namespace
}  // namespace kelno::test
