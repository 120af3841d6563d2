// The one decision of where the fast core answers: each question against
// the engine's globals that the solve() it stands for reads.
#include <gtest/gtest.h>

#include "solver/fast/fast_adapter.h"

namespace kelno {
namespace {

// Each table row gives the engine's globals and the answers expected of fast_core_answers, and the
// loop puts four questions to a fresh engine, once with fast_core on and once with it off. Three
// answers come from the table; the rating question follows the fast_core switch alone.
struct Globals {
    const char* name;
    Int solver_mode;
    Int solver_level;
    Int activity;
    bool every_technique = false;
    Int preview_only = 0;
};

// every_technique is an expected answer here but an input in Globals: the preview row sets the
// input to true and still expects false.
struct Answers {
    bool solve, search_solve, every_technique;
};

TEST(FastAdapter, TheFastCoreAnswersWhereItsEndIsTheEngines) {
    // Neighbouring rows differ in little, to show which global decides. Counting mode loses solve
    // from level 0 to level 1, while generation mode keeps it at level 2, unless the activity is
    // rating singles.
    const struct {
        Globals globals;
        Answers answers;
    } cases[] = {
        {{"counting at level 0", counting_mode, 0, activity_generation}, {true, false, false}},
        {{"counting at level 1", counting_mode, 1, activity_generation}, {false, false, false}},
        {{"generation at level 0", generation_mode, 0, activity_generation}, {true, true, false}},
        {{"generation at level 2", generation_mode, 2, activity_generation}, {true, true, false}},
        {{"rating singles, level 0", generation_mode, 0, activity_rating_singles}, {true, false, false}},
        {{"rating singles, level 2", generation_mode, 2, activity_rating_singles}, {false, false, false}},
        {{"editor, every technique", technique_mode, 0, activity_editor, true}, {false, false, true}},
        {{"editor, one off", technique_mode, 0, activity_editor, false}, {false, false, false}},
        {{"preview", technique_mode, 0, activity_editor, true, 1}, {false, false, false}},
        {{"rating's singles level", technique_mode, 0, activity_rating_singles, true}, {false, false, false}},
    };
    for (const auto& c : cases) {
        for (const bool on : {true, false}) {
            Engine engine;
            engine.fast_core = on;
            engine.solver_mode = c.globals.solver_mode;
            engine.solver_level = c.globals.solver_level;
            engine.activity = c.globals.activity;
            engine.preview_only = c.globals.preview_only;
            for (auto& row : engine.tech) row[tech_on] = 1;
            // One technique switched off is enough to turn the every_technique answer to false;
            // the two editor rows differ in nothing else. Rows that leave the flag out also run
            // with this one off.
            if (!c.globals.every_technique) engine.tech[4][tech_on] = 0;
            // With fast_core off the expected answer is false, whatever the table says.
            EXPECT_EQ(fast_core_answers(engine, FastQuestion::solve), on && c.answers.solve) << c.globals.name;
            EXPECT_EQ(fast_core_answers(engine, FastQuestion::search_solve), on && c.answers.search_solve)
                << c.globals.name;
            EXPECT_EQ(fast_core_answers(engine, FastQuestion::every_technique), on && c.answers.every_technique)
                << c.globals.name;
            EXPECT_EQ(fast_core_answers(engine, FastQuestion::rating), on) << c.globals.name;
        }
    }
}

}  // namespace
}  // namespace kelno
