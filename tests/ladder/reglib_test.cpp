// The public technique library's cases of every technique the ladder has:
// the search, asked for every step it finds, must find one with exactly the
// case's eliminations or placements, and none in a case marked to find
// nothing; every step it finds passes the independent checks of
// step_checks.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ladder/searches.h"
#include "ladder/step_text.h"
#include "reglib_cases.h"
#include "step_checks.h"

namespace kelno::test {
namespace {

using ladder::CandidateGrid;
using ladder::StepSink;

// One row of a table, run as one parameterized test. The code is the four characters without a
// variant, as reglib_cases matches it. The name becomes part of the test's name, so it has to be
// unique within its table and keep to letters, digits and underscores.
struct TechniqueCases {
    const char* code;
    const char* name;
    std::function<void(const CandidateGrid&, StepSink&)> search;
    // Variants of the library's that the ladder's technique does not take
    // ("-2", or several: "-3 -4").
    const char* outside = nullptr;
};

// The variant is what follows the four characters of the code: "0600-2" gives "-2", which is found
// in an outside list of "-2", while a plain "0600" gives an empty string. That has to be ruled out
// first, because an empty string is found in every string and would leave the plain cases out as
// well.
bool is_outside(const TechniqueCases& t, const ReglibCase& c) {
    const std::string variant = c.code.substr(4);
    return t.outside != nullptr && !variant.empty() && std::string_view(t.outside).find(variant) != std::string_view::npos;
}

void print_to(const TechniqueCases& t, std::ostream* out) { *out << t.code << ' ' << t.name; }
// GoogleTest prints a parameter through this operator; without it a failure would show the bytes
// of the struct.
std::ostream& operator<<(std::ostream& out, const TechniqueCases& t) {
    print_to(t, &out);
    return out;
}

// The library's rectangles "with missing candidates" have a corner that has
// lost one of the two digits already; the scale's rectangles need both
// digits in all four corners.
constexpr const char* missing_candidates = "-2";

// Several rows share a search, as 0400 to 0403 do with find_strong_links. This works because a
// case is matched by the step's result and not by its technique, so a step of a neighbouring
// technique with the same result counts too.
const TechniqueCases techniques[] = {
    {"0000", "full_house", ladder::find_hidden_singles},
    {"0002", "hidden_single", ladder::find_hidden_singles},
    {"0003", "naked_single", ladder::find_naked_singles},
    {"0100", "pointing", [](const auto& g, auto& s) { ladder::find_intersections(g, false, s); }},
    {"0101", "claiming", [](const auto& g, auto& s) { ladder::find_intersections(g, false, s); }},
    {"0200", "naked_pair", [](const auto& g, auto& s) { ladder::find_naked_subsets(g, 2, ladder::UnitWidth::any, s); }},
    {"0201", "naked_triple", [](const auto& g, auto& s) { ladder::find_naked_subsets(g, 3, ladder::UnitWidth::any, s); }},
    {"0202", "naked_quad", [](const auto& g, auto& s) { ladder::find_naked_subsets(g, 4, ladder::UnitWidth::any, s); }},
    {"0210", "hidden_pair", [](const auto& g, auto& s) { ladder::find_hidden_subsets(g, 2, false, ladder::UnitWidth::any, s); }},
    {"0211", "hidden_triple", [](const auto& g, auto& s) { ladder::find_hidden_subsets(g, 3, false, ladder::UnitWidth::any, s); }},
    {"0212", "hidden_quad", [](const auto& g, auto& s) { ladder::find_hidden_subsets(g, 4, false, ladder::UnitWidth::any, s); }},
    {"0300", "x_wing", [](const auto& g, auto& s) { ladder::find_fish(g, 2, s); }},
    {"0301", "swordfish", [](const auto& g, auto& s) { ladder::find_fish(g, 3, s); }},
    {"0302", "jellyfish", [](const auto& g, auto& s) { ladder::find_fish(g, 4, s); }},
    {"0400", "skyscraper", [](const auto& g, auto& s) { ladder::find_strong_links(g, 2, s); }},
    {"0401", "two_string_kite", [](const auto& g, auto& s) { ladder::find_strong_links(g, 2, s); }},
    {"0402", "empty_rectangle", [](const auto& g, auto& s) { ladder::find_strong_links(g, 2, s); }},
    {"0403", "turbot_fish", [](const auto& g, auto& s) { ladder::find_strong_links(g, 2, s); }},
    {"0600", "unique_rectangle_1", [](const auto& g, auto& s) { ladder::find_unique_loops(g, s); }, missing_candidates},
    {"0601", "unique_rectangle_2", [](const auto& g, auto& s) { ladder::find_unique_loops(g, s); }, missing_candidates},
    {"0602", "unique_rectangle_3", [](const auto& g, auto& s) { ladder::find_unique_loops(g, s); }, missing_candidates},
    {"0603", "unique_rectangle_4", [](const auto& g, auto& s) { ladder::find_unique_loops(g, s); }, missing_candidates},
    {"0610", "bug_1", ladder::find_bivalue_grave},
    {"0800", "xy_wing", [](const auto& g, auto& s) { ladder::find_xy_wings(g, false, s); }},
    {"0801", "xyz_wing", [](const auto& g, auto& s) { ladder::find_xy_wings(g, true, s); }},
};

// Beyond the scale.
template <ladder::Technique t>
void single_digit(const CandidateGrid& g, StepSink& s) {
    ladder::find_single_digit_patterns(g, t, s);
}

// The technique is a template argument, so each instance is a plain function with the signature
// that TechniqueCases::search takes, and the table needs no lambda.
template <ladder::Technique t>
void colours(const CandidateGrid& g, StepSink& s) {
    ladder::find_simple_colours(g, t, s);
}

template <int size, bool sashimi>
void finned(const CandidateGrid& g, StepSink& s) {
    ladder::find_finned_fish(g, size, sashimi, s);
}

using enum ladder::Technique;

// Codes 0400 to 0403 are here again with the same names, this time with a search that is told
// which single technique to look for. The two tables are instantiated under different prefixes, so
// the equal names do not clash.
const TechniqueCases beyond_techniques[] = {
    {"0310", "finned_x_wing", finned<2, false>},
    {"0311", "finned_swordfish", finned<3, false>},
    {"0312", "finned_jellyfish", finned<4, false>},
    {"0320", "sashimi_x_wing", finned<2, true>},
    {"0321", "sashimi_swordfish", finned<3, true>},
    {"0322", "sashimi_jellyfish", finned<4, true>},
    {"0400", "skyscraper", single_digit<skyscraper>},
    {"0401", "two_string_kite", single_digit<two_string_kite>},
    {"0402", "empty_rectangle", single_digit<empty_rectangle>},
    {"0403", "turbot_fish", single_digit<turbot_fish>},
    {"0500", "simple_colours_trap", colours<simple_colours_trap>},
    {"0501", "simple_colours_wrap", colours<simple_colours_wrap>},
    {"0701", "x_chain", ladder::find_grouped_aics},
    {"0702", "xy_chain", ladder::find_grouped_aics},
    {"0708", "aic", ladder::find_grouped_aics},
    {"0711", "grouped_aic", ladder::find_grouped_aics},
    {"0803", "w_wing", ladder::find_w_wings},
    {"0901", "als_xz", ladder::find_als_xz},
    {"0902", "als_xy_wing", ladder::find_als_xy_wings},
    {"1101", "sue_de_coq", ladder::find_sue_de_coq},
};

// The sets must be equal: a step that removes one candidate more or less than the case does not
// match. When a case has placements, they alone decide and the step's eliminations are not looked
// at. The case's lists are sorted already, so only the step's are sorted here.
bool found_exactly(const std::vector<ladder::Step>& steps, const ReglibCase& c) {
    for (const ladder::Step& step : steps) {
        const bool same = c.placements.empty() ? sorted(step.eliminations) == c.eliminations
                                               : sorted(step.placements) == c.placements;
        if (same) return true;
    }
    return false;
}

class Reglib : public testing::TestWithParam<TechniqueCases> {};

TEST_P(Reglib, EveryCaseFindsExactlyItsStep) {
    const std::vector<ReglibCase> cases = reglib_cases(GetParam().code);
    // A wrong code or an unreadable file gives no cases, and the loop would then pass without
    // testing anything.
    ASSERT_FALSE(cases.empty());
    int found = 0;
    for (const ReglibCase& c : cases) {
        if (is_outside(GetParam(), c)) continue;
        // A fresh sink for each case, so that a step found in one grid cannot answer for another.
        StepSink sink(false);
        GetParam().search(c.grid, sink);
        // Steps that do not match the case are checked as well, since a search may find several in
        // one grid and each has to be sound.
        for (const ladder::Step& step : sink.steps()) EXPECT_EQ(unproven(c.grid, step), "") << "line " << c.line;
        const bool fail_case = c.code.ends_with("-x");
        // An "-x" case passes only if the search adds no step at all, whatever its technique.
        const bool right = fail_case ? sink.empty() : found_exactly(sink.steps(), c);
        found += right;
        // front() is reached only when the sink has a step, so a case that found nothing can still
        // be reported.
        EXPECT_TRUE(right) << "line " << c.line << " (" << c.code << "), first found: "
                           << (sink.empty() ? std::string("nothing") : ladder::step_text(sink.steps().front()));
    }
    // Cases left out as outside still count in the total: with three cases, one of them outside
    // and two right, the share is 2/3.
    RecordProperty("share", std::to_string(found) + "/" + std::to_string(cases.size()));
}

// The SE scale looks for a naked subset only in units of twice its size or
// more open cells: in a narrower unit the other open cells form a smaller
// hidden subset that removes the same candidates, and the scale takes that.
TEST(ReglibSeWidth, NarrowNakedSubsetsAreSmallerHiddenOnes) {
    int narrow = 0;
    // Each code is paired with the size of its subset, which sets both the search and the width
    // limit of twice that size.
    for (const auto& [code, size] : {std::pair{"0201", 3}, std::pair{"0202", 4}}) {
        for (const ReglibCase& c : reglib_cases(code)) {
            StepSink any(false);
            ladder::find_naked_subsets(c.grid, size, ladder::UnitWidth::any, any);
            const auto step = std::find_if(any.steps().begin(), any.steps().end(), [&](const ladder::Step& s) {
                return sorted(s.eliminations) == c.eliminations;
            });
            // The search must have found the step before its unit is read below. The iterator
            // points into the steps of any, so the later searches fill a sink of their own.
            ASSERT_NE(step, any.steps().end()) << "line " << c.line;
            const int open = c.grid.open_in(step->units.front());
            // A triple in a unit with 5 open cells is narrow, as 5 is less than 6; with 6 open
            // cells it is skipped.
            if (open >= 2 * size) continue;
            ++narrow;
            StepSink se(false);
            ladder::find_naked_subsets(c.grid, size, ladder::UnitWidth::se, se);
            // The cells outside the naked subset hold the hidden one, so its size is the rest: 5
            // open cells less a triple leave a hidden pair, and 7 less a quad leave a hidden
            // triple.
            ladder::find_hidden_subsets(c.grid, open - size, false, ladder::UnitWidth::se, se);
            EXPECT_TRUE(found_exactly(se.steps(), c)) << "line " << c.line;
            // The same eliminations alone would not show which search gave them, so the naked
            // subset must also be absent from this unit. It may still turn up in another unit that
            // is wide enough.
            for (const ladder::Step& s : se.steps()) {
                const bool same_unit = s.technique == step->technique && s.units.front() == step->units.front();
                EXPECT_FALSE(same_unit) << "line " << c.line;
            }
        }
    }
    // If no case were narrow, the checks above would never have run.
    EXPECT_GT(narrow, 0);
}

INSTANTIATE_TEST_SUITE_P(Techniques, Reglib, testing::ValuesIn(techniques),
                         [](const auto& info) { return std::string(info.param.name); });
// The same test body runs over the second table, with Beyond in front of the test names.
INSTANTIATE_TEST_SUITE_P(Beyond, Reglib, testing::ValuesIn(beyond_techniques),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelno::test
