// The built program, run headless as scripts and people run it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <png.h>

#include "scenario.h"

namespace kelno {
namespace {

const std::string some_puzzle =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";

int run_kelno(const std::string& keys, const std::string& environment) {
    const std::string command = "printf '" + keys + "' | KELNO_HEADLESS=1 " + environment + " '" + KELNO_BINARY +
                                "' 2>/dev/null";
    return std::system(command.c_str());
}

TEST(HeadlessRun, ELeavesTheMenuTextAndRecovery) {
    test::Scenario scenario;
    ASSERT_EQ(run_kelno("e", "KELNO_SCREEN_TEXT=menu.txt"), 0);
    const std::string text = scenario.read_file("menu.txt");
    EXPECT_EQ(text.substr(0, 41), std::string(13, ' ') + "KELNO SUDOKU" + std::string(15, ' ') + "\n");
    EXPECT_NE(text.find("\n  press 's' to step through a solution  \n"), std::string::npos);
    EXPECT_EQ(text.size(), 25u * 41u);
    EXPECT_EQ(scenario.read_file("recovery.txt"), std::string(81, '0') + "\r\n");
}

TEST(HeadlessRun, EndOfInputEndsNormallyWithTheLoadedPuzzle) {
    test::Scenario scenario;
    scenario.write_file("one.txt", some_puzzle + "\r\n");
    ASSERT_EQ(run_kelno("lone\\rE", "KELNO_SCREENSHOT=menu.png"), 0);
    EXPECT_EQ(scenario.read_file("recovery.txt"), some_puzzle + "\r\n");

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, (scenario.dir / "menu.png").c_str()), 0) << image.message;
    EXPECT_EQ(image.width, 320u);
    EXPECT_EQ(image.height, 200u);
    image.format = PNG_FORMAT_RGB;
    std::string rgb(PNG_IMAGE_SIZE(image), '\0');
    ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0) << image.message;
    // The title's letters are light grey (0xAA) on black, row 1 from column 14.
    int grey = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 104; x < 200; ++x) grey += static_cast<unsigned char>(rgb[3 * (320 * y + x)]) == 0xAA;
    EXPECT_GT(grey, 100);
}

// A puzzle that could not be kept in "recovery.txt" is an end that failed,
// for the script that ran the program as for the user: the status says so.
TEST(HeadlessRun, ARecoveryFileNotWrittenEndsWithStatusOne) {
    test::Scenario scenario;
    std::filesystem::create_directory(scenario.dir / "recovery.txt");
    for (const char* keys : {"e", "\\033"}) {
        const int status = run_kelno(keys, "");
        ASSERT_TRUE(WIFEXITED(status)) << keys;
        EXPECT_EQ(WEXITSTATUS(status), 1) << keys;
    }
    std::filesystem::remove(scenario.dir / "recovery.txt");
    EXPECT_EQ(run_kelno("e", ""), 0);
}

// A clue pattern drawn and left with Escape is not the user's puzzle: "e"
// at the menu then writes the loaded puzzle.
TEST(HeadlessRun, LeavingThePatternEditorKeepsTheLoadedPuzzle) {
    test::Scenario scenario;
    scenario.write_file("one.txt", some_puzzle + "\r\n");
    ASSERT_EQ(run_kelno("lone\\rc01k1\\033e", ""), 0);
    EXPECT_EQ(scenario.read_file("recovery.txt"), some_puzzle + "\r\n");
}

// Two runs started at the same moment, as a script starts them, make
// different puzzles.
TEST(HeadlessRun, RunsStartedTogetherGenerateDifferentPuzzles) {
    test::Scenario scenario;
    const std::string run = "printf g1e | KELNO_HEADLESS=1 '" + std::string(KELNO_BINARY) + "' 2>/dev/null";
    const std::string command = "mkdir first second; (cd first && " + run + ") & (cd second && " + run + "); wait";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string first = scenario.read_file("first/recovery.txt");
    const std::string second = scenario.read_file("second/recovery.txt");
    ASSERT_EQ(first.size(), 83u);
    ASSERT_EQ(second.size(), 83u);
    EXPECT_NE(first, std::string(81, '0') + "\r\n");
    EXPECT_NE(first, second);
}

// KELNO_SEED fixes the draws: the same seed makes the same puzzle, another
// seed another one.
TEST(HeadlessRun, KelnoSeedFixesTheRandomDraws) {
    test::Scenario scenario;
    const std::string run = "printf g1e | KELNO_HEADLESS=1 KELNO_SEED=";
    const std::string program = " '" + std::string(KELNO_BINARY) + "' 2>/dev/null";
    const std::string command = "mkdir first second third; (cd first && " + run + "12" + program + ") && (cd second && " +
                                run + "12" + program + ") && (cd third && " + run + "13" + program + ")";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string first = scenario.read_file("first/recovery.txt");
    ASSERT_EQ(first.size(), 83u);
    EXPECT_EQ(scenario.read_file("second/recovery.txt"), first);
    EXPECT_NE(scenario.read_file("third/recovery.txt"), first);
    EXPECT_NE(run_kelno("e", "KELNO_SEED=12x"), 0);
}

}  // namespace
}  // namespace kelno
