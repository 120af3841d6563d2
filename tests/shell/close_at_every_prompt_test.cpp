// The window closed at every prompt of every feature: each feature's keys
// are cut after every key in turn, and however far the run got, it ends as
// "e" does, with "recovery.txt" holding the last puzzle the user saw, and
// nothing else left behind or reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "scenario.h"
#include "shell/workbench.h"
#include "solver/grid_text.h"
#include "test_data.h"

namespace kelno::test {
namespace {

// Notes what the user saw at each key wait: the puzzle and the screen. While
// a feature holds the shown puzzle (its grid is a pattern or a search's, no
// puzzle of the user's) the puzzle seen before stays the one to keep.
class WatchingPlatform : public HeadlessPlatform {
public:
    std::string poll_key() override {
        if (bench != nullptr && !bench->key_waits.shown_puzzle_held) seen_puzzle = bench->engine.puzzle;
        if (keep_screens) {
            std::string text;
            for (int row = 1; row <= Framebuffer::rows; ++row) text += screen().text_row(row) + "\n";
            if (screens.empty() || screens.back() != text) screens.push_back(text);
        }
        return HeadlessPlatform::poll_key();
    }
    // The same draws in every run, so every cut meets the same prompts.
    std::uint64_t nanoseconds_since_epoch() override { return 1; }

    const Workbench* bench = nullptr;
    Grid seen_puzzle{};
    bool keep_screens = false;
    std::vector<std::string> screens;
};

struct Walk {
    const char* feature;
    std::string keys;
    // Texts of the prompts the walk must reach, each on some screen.
    std::vector<std::string> prompts;
};

const std::string escape = "\x1b";

const Walk walks[] = {
    {"files",
     "lthree\r2\rl\rbad\rlmissing\rlone\rfmine\rpmine\rfdir\r" + escape + "f\r.\rok\re",
     {"KELNO SUDOKU", "enter filename (max 8 characters):", "this file contains 3 puzzles",
      "the current file contains 3 puzzles", "press return to load a different file",
      "this file is not the right format", "I can't find a file called missing.txt",
      "I can't write a file called dir.txt"}},
    {"rating and step-through", "lone\rr" + escape + "sbg  a#  " + escape,
     {"rating:", "press space for singles or eliminations"}},
    {"editor", "lone\rdik5m0jb\r3" + escape, {}},
    {"generate", "g1" + escape, {"press 1 for an easy puzzle", "rating:"}},
    {"create from a drawn pattern", "c01k1mjs" + escape + "nn", {"choose symmetry:", "i=up m=down j=left k=right s=start"}},
    {"create from the current pattern", "lone\rcs" + escape + "nn", {"or press s to use the current pattern"}},
    {"variants", "lone\rv" + escape, {"press esc for the menu or 'e' to end"}},
    {"redundant clues", "lone\rx1" + escape, {"choose symmetry:"}},
};

void fill_directory(Scenario& scenario, const std::vector<std::string>& puzzles) {
    scenario.write_file("one.txt", puzzles[0] + "\r\n");
    scenario.write_file("three.txt", puzzles[0] + "\r\n" + puzzles[1] + "\r\n" + puzzles[2] + "\r\n");
    scenario.write_file("bad.txt", "not a puzzle\r\n");
    std::filesystem::create_directory(scenario.dir / "dir.txt");
}

// One run of the walk's first `cut` keys.
struct Cut {
    explicit Cut(const std::string& keys, bool keep_screens = false) {
        fill_directory(scenario, read_puzzles("sudoku_exchange_easy.txt", 3));
        platform.bench = &bench;
        platform.keep_screens = keep_screens;
        platform.push_keys(keys);
        bench.run();
    }

    Scenario scenario;
    WatchingPlatform platform;
    Workbench bench{platform};
};

TEST(CloseAtEveryPrompt, RecoveryHoldsThePuzzleOfThatPrompt) {
    int runs = 0;
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.feature);
        Cut whole(walk.keys, true);
        for (const std::string& prompt : walk.prompts) {
            bool reached = false;
            for (const std::string& screen : whole.platform.screens) reached = reached || screen.find(prompt) != std::string::npos;
            EXPECT_TRUE(reached) << "never reached: " << prompt;
        }
        for (std::size_t cut = 0; cut <= walk.keys.size(); ++cut) {
            SCOPED_TRACE(testing::Message() << "closed after " << cut << " keys");
            Cut run(walk.keys.substr(0, cut));
            ++runs;
            EXPECT_EQ(run.scenario.read_file("recovery.txt"), grid_to_text(run.platform.seen_puzzle) + "\r\n");
            EXPECT_TRUE(run.platform.reports.empty()) << run.platform.reports.front();
            for (const auto& entry : std::filesystem::directory_iterator(run.scenario.dir)) {
                const std::string name = entry.path().filename().string();
                EXPECT_TRUE(name.ends_with(".txt") || name.ends_with(".rtf")) << "left behind: " << name;
            }
        }
    }
    EXPECT_GT(runs, 100);
}

}  // namespace
}  // namespace kelno::test
