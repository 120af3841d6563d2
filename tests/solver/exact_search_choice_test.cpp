// Which exact search runs: the processor's choice, and the environment
// variable that sets the scalar search where the wide one could run.
#include <gtest/gtest.h>

#include <string>

#include "environment_variable.h"
#include "solver/exact/wide_search.h"
#include "solver/exact/exact_search.h"

namespace kelno::test {
namespace {

// A table checks the choice itself, with the setting and the processor's ability passed in as
// plain arguments, so both kinds of processor are covered on any machine. A second test then goes
// through the real environment variable and the processor at hand.
struct ChoiceCase {
    const char* setting;  // null: the variable unset
    bool processor_runs_wide;
    ExactSearch chosen;
};

// Only the exact text "scalar" turns the wide search off: "Scalar" and "scalar " with a trailing
// space leave it on. "wide" cannot force it on a processor that does not run it.
TEST(ExactSearchChoice, FollowsTheProcessorUnlessScalarIsAsked) {
    const ChoiceCase cases[] = {
        {nullptr, true, ExactSearch::wide},      {"", true, ExactSearch::wide},
        {"scalar", true, ExactSearch::scalar},   {"wide", true, ExactSearch::wide},
        {"Scalar", true, ExactSearch::wide},     {"scalar ", true, ExactSearch::wide},
        {nullptr, false, ExactSearch::scalar},   {"scalar", false, ExactSearch::scalar},
        {"wide", false, ExactSearch::scalar},
    };
    for (const ChoiceCase& c : cases) {
        EXPECT_EQ(choose_exact_search(c.setting, c.processor_runs_wide), c.chosen)
            << "setting " << (c.setting == nullptr ? "unset" : "\"" + std::string(c.setting) + "\"")
            << ", processor " << (c.processor_runs_wide ? "with" : "without") << " AVX-512";
    }
}

TEST(ExactSearchChoice, ReadsTheVariable) {
    const EnvironmentVariable variable(exact_search_variable);
    // What this machine picks unasked. The unset and "wide" cases are compared with it, so the
    // test holds with or without AVX-512.
    const ExactSearch own = exact::wide_search_runs() ? ExactSearch::wide : ExactSearch::scalar;
    ASSERT_TRUE(variable.set("scalar"));
    EXPECT_EQ(exact_search_from_environment(), ExactSearch::scalar);
    ASSERT_TRUE(variable.unset());
    EXPECT_EQ(exact_search_from_environment(), own);
    ASSERT_TRUE(variable.set("wide"));
    EXPECT_EQ(exact_search_from_environment(), own);
}

}  // namespace
}  // namespace kelno::test
