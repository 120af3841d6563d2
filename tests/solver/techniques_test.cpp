// Each technique on pencil-mark states built by hand, with the eliminations
// and the pattern marks worked out from the rule of the technique.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "solver_fixture.h"

namespace kelno::test {
namespace {

// Every digit in `digits` removed from the cells listed.
Flags flags_of(std::initializer_list<std::pair<int, int>> cells, const std::string& digits) {
    Flags flags;
    for (auto [x, y] : cells) {
        for (char ch : digits) flags.insert({x, y, ch - '0'});
    }
    return flags;
}

Flags row_except(int y, std::initializer_list<int> kept, const std::string& digits) {
    Flags flags;
    for (int x = 0; x < 9; ++x) {
        if (std::find(kept.begin(), kept.end(), x) != kept.end()) continue;
        for (char ch : digits) flags.insert({x, y, ch - '0'});
    }
    return flags;
}

Flags column_except(int x, std::initializer_list<int> kept, const std::string& digits) {
    Flags flags;
    for (int y = 0; y < 9; ++y) {
        if (std::find(kept.begin(), kept.end(), y) != kept.end()) continue;
        for (char ch : digits) flags.insert({x, y, ch - '0'});
    }
    return flags;
}

Flags unite(Flags a, const Flags& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// preview_with_only's argument for a pass with every technique off.
constexpr int no_technique = -1;

struct HandCase {
    const char* name;
    int technique;
    std::function<void(Engine&)> setup;  // applied to the candidates of an empty puzzle
    Flags eliminated;
    Flags marked;
};

const std::vector<HandCase>& hand_cases() {
    static const std::vector<HandCase> cases = {
        {"pointing: digit 3 of box 0 only in column 1", technique_of_letter('b'),
         [](Engine& e) { remove_digit(e, 3, {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}, {1, 2}}); },
         column_except(1, {0, 1, 2}, "3"), flags_of({{1, 0}, {1, 1}, {1, 2}}, "3")},
        {"pointing along a row: digit 8 of box 4 only in row 5", technique_of_letter('b'),
         [](Engine& e) { remove_digit(e, 8, {{3, 3}, {4, 3}, {5, 3}, {3, 4}, {4, 4}, {5, 4}}); },
         row_except(5, {3, 4, 5}, "8"), flags_of({{3, 5}, {4, 5}, {5, 5}}, "8")},
        {"claiming: digit 4 of column 0 only in band 0", technique_of_letter('g'),
         [](Engine& e) { remove_digit(e, 4, {{0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}}); },
         flags_of({{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}, "4"), flags_of({{0, 0}, {0, 1}, {0, 2}}, "4")},
        {"claiming along a row: digit 2 of row 7 only in stack 2", technique_of_letter('g'),
         [](Engine& e) { remove_digit(e, 2, {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}}); },
         flags_of({{6, 6}, {7, 6}, {8, 6}, {6, 8}, {7, 8}, {8, 8}}, "2"), flags_of({{6, 7}, {7, 7}, {8, 7}}, "2")},
        {"naked pair in a row", technique_of_letter('p'),
         [](Engine& e) {
             restrict_cell(e, 0, 0, "12");
             restrict_cell(e, 4, 0, "12");
             restrict_cell(e, 7, 0, "125");
         },
         row_except(0, {0, 4}, "12"), flags_of({{0, 0}, {4, 0}}, "12")},
        {"naked pair in a row and a box", technique_of_letter('p'),
         [](Engine& e) {
             restrict_cell(e, 0, 0, "12");
             restrict_cell(e, 1, 0, "12");
         },
         unite(row_except(0, {0, 1}, "12"), flags_of({{2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}, "12")),
         flags_of({{0, 0}, {1, 0}}, "12")},
        {"naked triple of three pairs in a column", technique_of_letter('t'),
         [](Engine& e) {
             restrict_cell(e, 6, 0, "12");
             restrict_cell(e, 6, 4, "23");
             restrict_cell(e, 6, 8, "13");
         },
         column_except(6, {0, 4, 8}, "123"), flags_of({{6, 0}, {6, 4}, {6, 8}}, "123")},
        {"hidden pair in a row", technique_of_letter('w'),
         [](Engine& e) {
             for (int x = 0; x < 9; ++x) restrict_cell(e, x, 3, "1235689");
             restrict_cell(e, 2, 3, "13478");
             restrict_cell(e, 5, 3, "13478");
         },
         flags_of({{2, 3}, {5, 3}}, "138"), flags_of({{2, 3}, {5, 3}}, "47")},
        {"hidden triple of three pairs of positions", technique_of_letter('r'),
         [](Engine& e) {
             remove_digit(e, 1, {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}});
             remove_digit(e, 2, {{0, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}});
             remove_digit(e, 3, {{1, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}});
         },
         flags_of({{0, 0}, {1, 0}, {2, 0}}, "456789"), flags_of({{0, 0}, {1, 0}, {2, 0}}, "123")},
        {"X-wing: digit 5 of columns 1 and 4 only in rows 2 and 6", technique_of_letter('x'),
         [](Engine& e) {
             for (int y : {0, 1, 3, 4, 5, 7, 8}) remove_digit(e, 5, {{1, y}, {4, y}});
         },
         unite(row_except(2, {1, 4}, "5"), row_except(6, {1, 4}, "5")),
         flags_of({{1, 2}, {4, 2}, {1, 6}, {4, 6}}, "5")},
        {"swordfish: digit 7 of columns 0, 3, 6 in rows {1,4}, {4,7}, {1,7}", technique_of_letter('s'),
         [](Engine& e) {
             for (int y = 0; y < 9; ++y) {
                 if (y != 1 && y != 4) remove_digit(e, 7, {{0, y}});
                 if (y != 4 && y != 7) remove_digit(e, 7, {{3, y}});
                 if (y != 1 && y != 7) remove_digit(e, 7, {{6, y}});
             }
         },
         unite(unite(row_except(1, {0, 3, 6}, "7"), row_except(4, {0, 3, 6}, "7")), row_except(7, {0, 3, 6}, "7")),
         flags_of({{0, 1}, {3, 1}, {6, 1}, {0, 4}, {3, 4}, {6, 4}, {0, 7}, {3, 7}, {6, 7}}, "7")},
        {"X-wing on rows: digit 9 of rows 0 and 8 only in columns 2 and 7", technique_of_letter('x'),
         [](Engine& e) {
             for (int x : {0, 1, 3, 4, 5, 6, 8}) remove_digit(e, 9, {{x, 0}, {x, 8}});
         },
         unite(column_except(2, {0, 8}, "9"), column_except(7, {0, 8}, "9")),
         flags_of({{2, 0}, {7, 0}, {2, 8}, {7, 8}}, "9")},
    };
    return cases;
}

Engine engine_for(const HandCase& c) {
    Engine engine;
    engine.init_candidates();
    c.setup(engine);
    return engine;
}

// With only its technique on, each pattern removes exactly what its rule
// says and leaves cand itself untouched by the preview.
TEST(Techniques, HandBuiltPatternsRemoveExactlyTheirTargets) {
    for (const HandCase& c : hand_cases()) {
        Engine engine = engine_for(c);
        const CandGrid before = engine.cand;
        EXPECT_EQ(preview_with_only(engine, c.technique), c.eliminated) << c.name;
        EXPECT_EQ(engine.cand, before) << c.name;
        EXPECT_EQ(engine.tech[c.technique][tech_would_help], 0) << c.name;
    }
}

// Switched off, the technique removes nothing but says it would have helped.
TEST(Techniques, DisabledTechniqueOnlySetsItsWouldHelpFlag) {
    for (const HandCase& c : hand_cases()) {
        Engine engine = engine_for(c);
        preview_with_only(engine, no_technique);
        EXPECT_TRUE(cleared(engine.cand, engine.cand_next).empty()) << c.name;
        EXPECT_EQ(engine.tech[c.technique][tech_would_help], 1) << c.name;
    }
}

// In the step-through the pressed letter's patterns are marked, all of
// their cells and digits, and no other technique marks anything.
TEST(Techniques, MarksOnlyForThePressedLetter) {
    for (const HandCase& c : hand_cases()) {
        for (int t = 0; t < technique_count; ++t) {
            Engine engine = engine_for(c);
            engine.activity = activity_step_through;
            engine.key = std::string(1, techniques[t].letter);
            switch_all(engine, 1);
            engine.preview_only = 1;
            engine.technique_pass();
            Engine alone = engine_for(c);
            alone.activity = activity_step_through;
            alone.key = engine.key;
            preview_with_only(alone, t);
            EXPECT_EQ(marks(engine), marks(alone)) << c.name << " key " << engine.key;
            if (t == c.technique) {
                EXPECT_EQ(marks(engine), c.marked) << c.name;
            }
        }
    }
}

TEST(Techniques, NoMarksOutsideTheStepThroughOrForADisabledTechnique) {
    for (const HandCase& c : hand_cases()) {
        Engine engine = engine_for(c);
        engine.activity = activity_editor;
        engine.key = std::string(1, techniques[c.technique].letter);
        preview_with_only(engine, c.technique);
        EXPECT_TRUE(marks(engine).empty()) << c.name;
        engine.activity = activity_step_through;
        preview_with_only(engine, no_technique);
        EXPECT_TRUE(marks(engine).empty()) << c.name;
    }
}

// For a digit of one box, each set of the box's columns (or rows) holding
// it: only a single column (code 1, 3 or 5) locks, naming that column;
// two or three (codes 4, 6, 8, 9) lock nothing. Every box is tried, so a
// wrong box numbering in either lc1 scan shows up.
TEST(LockedCandidates, SegmentCodesNameTheLockingLine) {
    for (int on_rows = 0; on_rows <= 1; ++on_rows) {
        for (int b = 0; b < 9; ++b) {
            const int x0 = 3 * (b / 3), y0 = 3 * (b % 3);
            for (int segments = 1; segments < 8; ++segments) {
                Engine engine;
                engine.init_candidates();
                for (int i = 0; i < 9; ++i) {
                    const int x = x0 + i / 3, y = y0 + i % 3;
                    const int s = on_rows ? i % 3 : i / 3;
                    if ((segments & (1 << s)) == 0) engine.cand[x][y][6] = 0;
                }
                Flags expected;
                if (segments == 1 || segments == 2 || segments == 4) {
                    const int s = segments == 1 ? 0 : segments == 2 ? 1 : 2;
                    for (int k = 0; k < 9; ++k) {
                        if (on_rows && k / 3 != b / 3) expected.insert({k, y0 + s, 6});
                        if (!on_rows && k / 3 != b % 3) expected.insert({x0 + s, k, 6});
                    }
                }
                EXPECT_EQ(preview_with_only(engine, technique_of_letter('b')), expected)
                    << "box " << b << " segments " << segments;
            }
        }
    }
}

// A placed digit names its own column and row as locked, but every target
// already lacks it: nothing is removed and no would-help flag is set.
TEST(LockedCandidates, PlacedDigitLocksNothing) {
    Engine engine;
    engine.puzzle[4][4] = 5;
    engine.init_candidates();
    preview_with_only(engine, no_technique);
    for (int t = 0; t < technique_count; ++t) EXPECT_EQ(engine.tech[t][tech_would_help], 0) << t;
    EXPECT_TRUE(cleared(engine.cand, engine.cand_next).empty());
}

// A digit with a single position in its box is also locked there: lc1
// removes it from the rest of that cell's column and row.
TEST(LockedCandidates, HiddenSingleOfABoxIsLocked) {
    Engine engine;
    engine.init_candidates();
    remove_digit(engine, 2, {{6, 3}, {7, 3}, {6, 4}, {7, 4}, {8, 4}, {6, 5}, {7, 5}, {8, 5}});
    const int pointing = technique_of_letter('b');
    EXPECT_EQ(preview_with_only(engine, pointing), unite(column_except(8, {3, 4, 5}, "2"), row_except(3, {6, 7, 8}, "2")));
    preview_with_only(engine, no_technique);
    EXPECT_EQ(engine.tech[pointing][tech_would_help], 1);
}

// Cells outside a subset that hold none of its digits are targets that
// change nothing and set no would-help flag.
TEST(Techniques, TargetsWithoutTheCandidateAreNoFind) {
    Engine engine;
    engine.init_candidates();
    for (int x = 0; x < 9; ++x) restrict_cell(engine, x, 0, "3456789");
    restrict_cell(engine, 0, 0, "12");
    restrict_cell(engine, 4, 0, "12");
    const int naked_pair = naked_subset_technique(2);
    EXPECT_TRUE(preview_with_only(engine, naked_pair).empty());
    preview_with_only(engine, no_technique);
    EXPECT_EQ(engine.tech[naked_pair][tech_would_help], 0);
}

// The rating's levels as the technique table gives them: each level's
// rating_level is its highest technique (the singles below every
// technique, then the locked candidates and the X-Wing, Swordfish and
// Jellyfish, each ending its level, the end three past the last), every
// technique lies in the level of its stars, and a level's rating_level
// gives its stars back.
TEST(Techniques, TheTableGivesTheRatingsLevels) {
    const int levels[] = {singles_rating_level, technique_of_letter('g'), fish_technique(2), fish_technique(3),
                          fish_technique(4)};
    EXPECT_LT(singles_rating_level, 0);
    for (int stars = 1; stars <= most_stars; ++stars) {
        const int level = rating_level_of_stars(stars);
        EXPECT_EQ(level, levels[stars - 1]) << stars;
        EXPECT_EQ(stars_of_rating_level(level), stars) << stars;
    }
    EXPECT_EQ(most_stars, 5);
    EXPECT_GT(past_last_rating_level, rating_level_of_stars(most_stars));
    EXPECT_EQ(stars_of_rating_level(past_last_rating_level), 0);
    for (int t = 0; t < technique_count; ++t) {
        const int stars = techniques[t].stars;
        EXPECT_GT(t, rating_level_of_stars(stars - 1)) << techniques[t].letter;
        EXPECT_LE(t, rating_level_of_stars(stars)) << techniques[t].letter;
    }
}

}  // namespace
}  // namespace kelno::test
