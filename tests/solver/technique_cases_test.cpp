// The technique test library: pencil-mark states, each with the step one of
// our techniques must find. With only that technique on, one pass must find
// every expected placement and elimination (it may find more: a case is
// unique only for its own digits).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "solver_fixture.h"
#include "test_data.h"

namespace kelno::test {
namespace {

struct TechniqueCase {
    std::string technique;
    std::string grid;
    std::vector<Flag> deleted, eliminations, placements;
    std::string line;
};

// Our technique index for each name of the library; -1 for singles, which
// have no switch. A locked pair or triple is our naked pair or triple,
// found once in its line and once in its box within the same pass.
const std::map<std::string, int> technique_of_case = {
    {"full house", -1}, {"naked single", -1}, {"hidden single", -1},
    {"locked candidates pointing", 0}, {"locked candidates claiming", 1},
    {"locked pair", 2}, {"locked triple", 5},
    {"naked pair", 2}, {"naked triple", 5}, {"naked quad", 8},
    {"hidden pair", 3}, {"hidden triple", 6}, {"hidden quad", 9},
    {"x-wing", 4}, {"swordfish", 7}, {"jellyfish", 10},
};

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    return parts;
}

// Entries "drc": digit, row 1-9, column 1-9.
std::vector<Flag> entries(const std::string& field) {
    std::vector<Flag> flags;
    for (const std::string& entry : split(field, ' ')) {
        if (entry.size() != 3) continue;
        flags.push_back({entry[2] - '1', entry[1] - '1', entry[0] - '0'});
    }
    return flags;
}

std::vector<TechniqueCase> read_cases() {
    std::ifstream in(data_path("technique_cases.txt"));
    std::vector<TechniqueCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto columns = split(line, '\t');
        if (columns.size() < 10) continue;
        cases.push_back({columns[0], columns[3], entries(columns[5]), entries(columns[6]), entries(columns[7]),
                         columns[9]});
    }
    return cases;
}

// Candidates from every digit of the grid, less the deleted ones.
Engine engine_for(const TechniqueCase& c) {
    Engine engine = solving_engine(c.grid, technique_mode, 0);
    engine.init_candidates();
    for (auto [x, y, d] : c.deleted) engine.cand[x][y][d] = 0;
    return engine;
}

class TechniqueCases : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cases = read_cases(); }
    static std::vector<TechniqueCase> cases;
};
std::vector<TechniqueCase> TechniqueCases::cases;

TEST_F(TechniqueCases, EveryCaseIsRead) {
    EXPECT_EQ(cases.size(), 382u);
    for (const auto& c : cases) EXPECT_TRUE(technique_of_case.contains(c.technique)) << c.technique;
}

TEST_F(TechniqueCases, OnePassWithOnlyTheTechniqueFindsTheExpectedStep) {
    for (const auto& c : cases) {
        const int t = technique_of_case.at(c.technique);
        Engine engine = engine_for(c);
        const CandGrid before = engine.cand;
        switch_all(engine, 0);
        if (t >= 0) engine.tech[t][tech_on] = 1;
        engine.technique_pass();
        const Flags removed = cleared(before, engine.cand_next);
        for (const Flag& flag : c.eliminations) {
            EXPECT_TRUE(removed.contains(flag)) << c.technique << " line " << c.line;
        }
        for (auto [x, y, d] : c.placements) {
            const int found = engine.single_found[x][y];
            EXPECT_EQ(found < 0 ? -found : found, d) << c.technique << " line " << c.line;
            if (c.technique != "hidden single") {
                EXPECT_EQ(found, -d) << "a naked single is written last; line " << c.line;
            }
            EXPECT_EQ(engine.cand[x][y][0], d) << "placed by the commit; line " << c.line;
        }
        EXPECT_EQ(engine.contradiction, 0) << "line " << c.line;
    }
}

// With every technique off, each elimination case sets the would-help flag
// of its technique and removes nothing.
TEST_F(TechniqueCases, SwitchedOffTheTechniqueWouldHelp) {
    for (const auto& c : cases) {
        const int t = technique_of_case.at(c.technique);
        if (t < 0) continue;
        Engine engine = engine_for(c);
        preview_with_only(engine, -1);
        EXPECT_EQ(engine.tech[t][tech_would_help], 1) << c.technique << " line " << c.line;
        EXPECT_TRUE(cleared(engine.cand, engine.cand_next).empty()) << "line " << c.line;
    }
}

// A preview finds the same eliminations as a committing pass but leaves
// cand, single_found and contradiction as they were.
TEST_F(TechniqueCases, PreviewLeavesTheGridUntouched) {
    for (const auto& c : cases) {
        Engine engine = engine_for(c);
        switch_all(engine, 1);
        engine.contradiction = 1;
        engine.single_found[0][0] = 7;
        const CandGrid before = engine.cand;
        engine.preview_only = 1;
        engine.technique_pass();
        EXPECT_EQ(engine.cand, before) << "line " << c.line;
        EXPECT_EQ(engine.contradiction, 1);
        EXPECT_EQ(engine.single_found[0][0], 7);
        const Flags previewed = cleared(before, engine.cand_next);

        Engine committing = engine_for(c);
        switch_all(committing, 1);
        committing.technique_pass();
        EXPECT_EQ(previewed, cleared(before, committing.cand_next)) << "line " << c.line;
    }
}

}  // namespace
}  // namespace kelno::test
