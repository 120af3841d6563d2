// Findings in the players' notation, on cases of the technique library
// (tests/data/technique_cases.txt) worked by hand: with only the case's
// technique on, one pass finds the case's step, and its line reads as
// written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "solver/engine/engine.h"
#include "solver/finding_notation.h"
#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno::test {
namespace {

struct NotationCase {
    std::string source_line;  // the case's line in the library (its column 10)
    // Row of the engine's switch table tech, also compared with each finding's technique; singles
    // have no row there, so -1 must never be used as an index.
    int technique;            // -1 for singles
    std::string text;
};

// An empty column between two tabs stays as an empty string, so later columns keep their index; an
// empty last column is dropped.
std::vector<std::string> columns_of(const std::string& line) {
    std::vector<std::string> columns;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, '\t')) columns.push_back(part);
    return columns;
}

// The pencil marks of a case: every digit of its grid placed, then its
// deleted candidates (digit, row, column) taken out.
Engine engine_for(const std::vector<std::string>& c) {
    Engine engine;
    engine.puzzle = grid_from_text(c[3]);
    engine.init_candidates();
    std::istringstream deleted(c[5]);
    // Text is digit, row, column counted from 1, while cand is indexed column, row, digit with
    // cells counted from 0: "435" clears cand[4][2][4]. This follows init_candidates, which sets
    // up the flags being cleared.
    for (std::string e; deleted >> e;) engine.cand[e[2] - '1'][e[1] - '1'][e[0] - '0'] = 0;
    return engine;
}

// Returns the first matching line; the result is empty if none matches or the file can't be
// opened.
std::vector<std::string> case_columns(const std::string& source_line) {
    std::ifstream in(data_path("technique_cases.txt"));
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const auto c = columns_of(line);
        // The size test comes first, so a short line is skipped before c[9] is read.
        if (c.size() >= 10 && c[9] == source_line) return c;
    }
    return {};
}

TEST(FindingNotation, CasesWorkedByHand) {
    // Lines are compared whole, so order counts. Digits stand in the order the cells first lose
    // them: in case 436 r1c1 loses 3 and 7, then r1c5 adds 5 and 8, giving 3, 7, 5, 8.
    const std::vector<NotationCase> cases{
        {"138", -1,
         "Hidden Single in column 3: r6c3=1"},
        {"180", -1,
         "Naked Single: r6c8=1"},
        {"223", 0,
         "Locked Candidates (Pointing) 1 of b8 in row 9: r9c3,r9c8<>1"},
        {"265", 1,
         "Locked Candidates (Claiming) 1 of row 4 in b4: r5c1<>1"},
        {"359", 2,
         "Naked Pair 1,6 in r1c2,r1c9 (row 1): r1c4,r1c5,r1c6<>1, r1c4,r1c5,r1c6<>6"},
        {"436", 3,
         "Hidden Pair 2,9 in r1c1,r1c5 (row 1): r1c1<>3, r1c1,r1c5<>7, r1c5<>5, r1c5<>8"},
        {"519", 4,
         "X-Wing 3, base rows 3,7, cover columns 3,4: r1c3,r4c3,r5c3,r6c3,r1c4,r4c4,r5c4,r6c4,r9c4<>3"},
        {"391", 5,
         "Naked Triple 2,5,8 in r1c3,r1c4,r1c9 (row 1): r1c1,r1c6<>2, r1c1,r1c8<>5, r1c1,r1c8<>8"},
        {"468", 6,
         "Hidden Triple 4,5,8 in r1c2,r1c4,r1c9 (row 1): r1c2,r1c9<>1, r1c2,r1c9<>6, r1c2,r1c4<>7"},
        {"532", 7,
         "Swordfish 9, base rows 2,4,7, cover columns 6,7,8: r5c6,r9c6,r5c7,r8c7,r5c8,r6c8,r8c8,r9c8<>9"},
        {"422", 8,
         "Naked Quad 4,6,7,9 in r7c3,r8c2,r8c3,r9c3 (b7): r7c1,r7c2,r8c1,r9c1,r9c2<>4, r7c1,r7c2,r9c1,r9c2<>6, r7c2<>9"},
        {"499", 9,
         "Hidden Quad 4,5,7,9 in r5c1,r5c2,r5c7,r5c9 (row 5): r5c1,r5c2<>1, r5c1,r5c2,r5c7<>2, r5c1,r5c2<>8, r5c2,r5c7,r5c9<>3"},
        {"545", 10,
         "Jellyfish 7, base columns 3,4,6,7, cover rows 1,2,5,9: r1c2,r1c5,r2c1,r2c9,r5c1,r5c2,r5c9,r9c2,r9c5<>7"},
    };
    for (const NotationCase& nc : cases) {
        const auto c = case_columns(nc.source_line);
        ASSERT_FALSE(c.empty()) << nc.source_line;
        // A fresh engine for each case, so no switch or finding carries over to the next.
        Engine engine = engine_for(c);
        if (nc.technique >= 0) engine.tech[nc.technique][tech_on] = 1;
        // Must be set before the pass, as findings are listed only on request.
        engine.record_findings = true;
        engine.activity = activity_rating;
        engine.technique_pass();
        std::vector<std::string> texts;
        // Singles can turn up in the same pass, so only findings of the case's own technique are
        // kept.
        for (const Finding& f : engine.findings)
            if (f.technique == nc.technique) texts.push_back(finding_text(f));
        // The pass may find further steps of the same technique; the expected one just has to be
        // among them.
        EXPECT_NE(std::find(texts.begin(), texts.end(), nc.text), texts.end())
            << "case " << nc.source_line << " found:\n" << ::testing::PrintToString(texts);
    }
}

}  // namespace
}  // namespace kelno::test
