/*
 * Checks the technique switches on a bare engine by writing the eleven tech_on flags as a string
 * of 0s and 1s, running one switching function and reading the string back. Comparing the whole
 * string catches a function that also disturbs a switch it should leave alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "rating/technique_switches.h"
#include "solver/engine/engine.h"

namespace kelno {
namespace {

class Switches : public testing::Test {
protected:
    // Character t sets technique t, so the string needs at least technique_count characters.
    void set(const std::string& states) {
        for (int t = 0; t < technique_count; ++t) engine.tech[t][tech_on] = static_cast<Int>(states[t] - '0');
    }
    std::string states() const {
        std::string s;
        for (int t = 0; t < technique_count; ++t) s += static_cast<char>('0' + engine.tech[t][tech_on]);
        return s;
    }

    Engine engine;
};

TEST_F(Switches, AllOnTurnsOffAndAnythingLessTurnsOn) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"11111111111", "00000000000"},
        {"11111111110", "11111111111"},
        {"01111111111", "11111111111"},
        {"00000000000", "11111111111"},
        {"10000100001", "11111111111"},
    };
    for (const auto& c : cases) {
        set(c.before);
        toggle_all_techniques(engine);
        EXPECT_EQ(states(), c.after) << c.before;
    }
}

TEST_F(Switches, EachLetterFlipsItsOwnTechniqueOnly) {
    // The position of a letter is the index of its technique: g at position 1 turns 01010101010
    // into 00010101010.
    const std::string letters = "bgpwxtrsquv";
    for (int t = 0; t < technique_count; ++t) {
        set("01010101010");
        toggle_technique(engine, std::string(1, letters[t]));
        std::string expected = "01010101010";
        expected[t] = expected[t] == '0' ? '1' : '0';
        EXPECT_EQ(states(), expected) << letters[t];
    }
}

TEST_F(Switches, OtherKeysChangeNothing) {
    // The string bg is rejected whole although both letters are valid keys, and a belongs to the
    // other toggle.
    for (const char* key : {"a", "#", " ", "", "B", "e", "\x1b", "bg"}) {
        set("01100111000");
        toggle_technique(engine, key);
        EXPECT_EQ(states(), "01100111000") << key;
    }
}

TEST_F(Switches, EnableAndDisableSetEveryTechnique) {
    set("01100111000");
    enable_all_techniques(engine);
    EXPECT_EQ(states(), "11111111111");
    disable_all_techniques(engine);
    EXPECT_EQ(states(), "00000000000");
}

}  // namespace
}  // namespace kelno
