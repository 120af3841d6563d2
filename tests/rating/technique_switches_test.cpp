/*
 * Checks the technique switches directly on the workbench, without a key script or a drawn screen.
 * A test writes all the switches from a string of 0s and 1s, calls one switching method and reads
 * them back as the same kind of string, so a change to a neighbouring switch shows up too.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenario.h"

namespace kelno {
namespace {

class Switches : public testing::Test {
protected:
    // Character t sets technique t, so the string needs at least technique_count characters.
    void set(const std::string& states) {
        for (int t = 0; t < technique_count; ++t) bench.tech[t][tech_on] = static_cast<Int>(states[t] - '0');
    }
    std::string states() const {
        std::string s;
        for (int t = 0; t < technique_count; ++t) s += static_cast<char>('0' + bench.tech[t][tech_on]);
        return s;
    }

    test::Scenario scenario;
    Workbench& bench = scenario.bench;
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
        bench.toggle_all_techniques();
        EXPECT_EQ(states(), c.after) << c.before;
    }
}

TEST_F(Switches, EachLetterFlipsItsOwnTechniqueOnly) {
    // The order matters: letters[t] must flip tech[t], so w, at index 3, belongs to technique 3.
    const std::string letters = "bgpwxtrsquv";
    for (int t = 0; t < technique_count; ++t) {
        set("01010101010");
        bench.toggle_key = std::string(1, letters[t]);
        bench.toggle_technique();
        std::string expected = "01010101010";
        expected[t] = expected[t] == '0' ? '1' : '0';
        EXPECT_EQ(states(), expected) << letters[t];
    }
}

TEST_F(Switches, OtherKeysChangeNothing) {
    // "bg" joins two valid letters, yet must match neither.
    for (const char* key : {"a", "#", " ", "", "B", "e", "\x1b", "bg"}) {
        set("01100111000");
        bench.toggle_key = key;
        bench.toggle_technique();
        EXPECT_EQ(states(), "01100111000") << key;
    }
}

TEST_F(Switches, EnableAndDisableSetEveryTechnique) {
    set("01100111000");
    bench.enable_all_techniques();
    EXPECT_EQ(states(), "11111111111");
    bench.disable_all_techniques();
    EXPECT_EQ(states(), "00000000000");
}

}  // namespace
}  // namespace kelno
