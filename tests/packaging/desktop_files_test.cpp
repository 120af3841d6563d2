// The desktop entry and the AppStream metadata pass the checkers that
// desktops and software centres use; the version the programs tell is the
// one of the metadata and of the changelog the package carries.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <png.h>

#include "command_run.h"
#include "scenario.h"

namespace kelno {
namespace {

using test::quoted;
using test::run_command;

// The build passes the folder in as a string literal; it becomes a std::string so that paths can
// be added with +.
const std::string packaging = KELNO_PACKAGING_DIR;

TEST(DesktopFiles, EntryAndMetadataValidate) {
    test::Scenario scenario;
    const test::CommandRun entry = run_command("desktop-file-validate " + quoted(packaging + "/kelno.desktop"));
    EXPECT_EQ(entry.status, 0) << entry.out << entry.err;
    // A warning can come with status 0, so the checker must also print nothing.
    EXPECT_EQ(entry.out + entry.err, "");
    const test::CommandRun metainfo = run_command("appstreamcli validate --no-net --pedantic " + quoted(KELNO_METAINFO));
    EXPECT_EQ(metainfo.status, 0) << metainfo.out << metainfo.err;
    EXPECT_NE(metainfo.out.find("Validation was successful."), std::string::npos) << metainfo.out;
}

// A file opened from a file manager: the entry takes plain text, and its
// command with the file in place of %f loads that file before the menu.
TEST(DesktopFiles, TheEntryOpensAPlainTextFile) {
    test::Scenario scenario;
    const std::string entry = test::whole_file(packaging + "/kelno.desktop");
    EXPECT_NE(entry.find("\nMimeType=text/plain;\n"), std::string::npos) << entry;
    const std::size_t exec = entry.find("\nExec=");
    ASSERT_NE(exec, std::string::npos);
    std::string command = entry.substr(exec + 6, entry.find('\n', exec + 1) - exec - 6);
    const std::size_t field = command.find(" %f");
    ASSERT_NE(field, std::string::npos) << command;
    ASSERT_EQ(command.substr(0, field), "kelno");
    const std::string puzzle = "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
    std::filesystem::create_directory(scenario.dir / "Downloads");
    scenario.write_file("Downloads/puzzle.txt", puzzle + "\n");
    command.replace(0, field + 3, quoted(KELNO_BINARY) + " " + quoted((scenario.dir / "Downloads/puzzle.txt").string()));
    const test::CommandRun run = run_command("printf e | KELNO_HEADLESS=1 " + command);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(scenario.read_file("recovery.txt"), puzzle + "\r\n");
}

// "kelno (Kelno Sudoku) 1.0" gives "1.0".
std::string told_version(const std::string& program) {
    // For "kelno (Kelno Sudoku) 1.0" the last blank is at 20 and the line feed at 24, so 24 - 20 -
    // 1 = 3 characters are taken from 21.
    const std::string first_line = run_command(quoted(program) + " --version | head -n 1").out;
    return first_line.substr(first_line.rfind(' ') + 1, first_line.find('\n') - first_line.rfind(' ') - 1);
}

TEST(DesktopFiles, OneVersionEverywhere) {
    test::Scenario scenario;
    const std::string version = told_version(KELNO_BINARY);
    // An empty version would make the searches below look for text without a number.
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(told_version(KELNO_BATCH_BINARY), version);
    EXPECT_NE(test::whole_file(KELNO_METAINFO).find("<release version=\"" + version + "\""), std::string::npos);
    // rfind from position 0 can match only at the start, so the version must be that of the
    // changelog's first entry.
    EXPECT_EQ(test::whole_file(packaging + "/changelog").rfind("kelno (" + version + ") ", 0), 0u);
    EXPECT_NE(run_command(quoted(KELNO_BATCH_BINARY) + " --version").out.find("MIT License"), std::string::npos);
}

TEST(DesktopFiles, EachIconIsASquareOfItsSize) {
    for (const unsigned size : {32u, 48u, 64u, 128u, 256u}) {
        png_image image{};
        // libpng refuses an image structure whose version is not set, and the other fields must be
        // zero.
        image.version = PNG_IMAGE_VERSION;
        const std::string path = packaging + "/icons/" + std::to_string(size) + ".png";
        ASSERT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << path << ": " << image.message;
        EXPECT_EQ(image.width, size) << path;
        EXPECT_EQ(image.height, size) << path;
        // Beginning the read fetches just the header, which is enough for the size. As the pixels
        // are never read, the reader has to be released here.
        png_image_free(&image);
    }
}

}  // namespace
}  // namespace kelno
