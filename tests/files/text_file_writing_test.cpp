// Writing text files: CR LF lines, a replaced file swapped in whole, appends
// that are undone when they fail, and the errors of files that cannot be
// written.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "file_size_limit.h"
#include "files_test_support.h"

namespace kelno::test {
namespace {

std::set<std::string> names_in(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

TEST(TextFileWriting, ReplacingSwapsTheNewFileInOnlyAtClose) {
    Scenario scenario;
    scenario.write_file("recovery.txt", "old 1\r\nold 2\r\n");
    Platform& platform = scenario.platform;
    platform.open_output(2, "recovery.txt");
    platform.write_line(2, "new");
    EXPECT_EQ(scenario.read_file("recovery.txt"), "old 1\r\nold 2\r\n");
    platform.close_file(2);
    EXPECT_EQ(scenario.read_file("recovery.txt"), "new\r\n");
    EXPECT_EQ(names_in(scenario.dir), std::set<std::string>{"recovery.txt"});
}

// A browser stores its folder when a file is complete: the platform says
// so at the close of every written or appended file, with the file in
// place, and never for a file read or for a write undone.
TEST(TextFileWriting, ClosingAWrittenFileTellsThePlatformOnceItIsInPlace) {
    struct Counting : HeadlessPlatform {
        explicit Counting(const Scenario& scenario) : scenario(scenario) {}
        void after_file_written() override { contents.push_back(scenario.read_file("told.txt")); }
        const Scenario& scenario;
        std::vector<std::string> contents;
    };
    Scenario scenario;
    Counting platform(scenario);
    platform.open_output(2, "told.txt");
    platform.write_line(2, "one");
    platform.close_file(2);
    platform.open_append(2, "told.txt");
    platform.write_line(2, "two");
    platform.close_file(2);
    platform.open_input(1, "told.txt");
    platform.close_file(1);
    {
        HeadlessPlatform undone;
        undone.open_output(2, "told.txt");
        undone.write_line(2, "never");
    }
    EXPECT_EQ(platform.contents, (std::vector<std::string>{"one\r\n", "one\r\ntwo\r\n"}));
}

TEST(TextFileWriting, AReplacementNeverClosedLeavesTheOldFileAndNoLitter) {
    Scenario scenario;
    scenario.write_file("recovery.txt", "old\r\n");
    {
        HeadlessPlatform interrupted;
        interrupted.open_output(2, "recovery.txt");
        interrupted.write_line(2, "half");
    }
    EXPECT_EQ(scenario.read_file("recovery.txt"), "old\r\n");
    EXPECT_EQ(names_in(scenario.dir), std::set<std::string>{"recovery.txt"});
}

TEST(TextFileWriting, AReplacedFileGetsTheUsualPermissions) {
    Scenario scenario;
    const mode_t mask = ::umask(022);
    scenario.platform.open_output(2, "new.txt");
    scenario.platform.close_file(2);
    ::umask(mask);
    auto permissions = std::filesystem::status(scenario.dir / "new.txt").permissions();
    EXPECT_EQ(permissions, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                               std::filesystem::perms::group_read | std::filesystem::perms::others_read);
}

TEST(TextFileWriting, AppendingCreatesAndThenExtends) {
    Scenario scenario;
    Platform& platform = scenario.platform;
    for (const char* line : {"one", "two"}) {
        platform.open_append(2, "list.txt");
        platform.write_line(2, line);
        platform.close_file(2);
    }
    EXPECT_EQ(scenario.read_file("list.txt"), "one\r\ntwo\r\n");
}

// A full or size-limited disk in the middle of a line: the append is cut
// back, so the file holds no torn record that a later load would count.
TEST(TextFileWriting, AFailedAppendLeavesTheFileAsItWas) {
    Scenario scenario;
    const std::string before = "first record\r\n";
    scenario.write_file("list.txt", before);
    Platform& platform = scenario.platform;
    {
        FileSizeLimit limit(before.size() + 10);
        platform.open_append(2, "list.txt");
        EXPECT_THROW(platform.write_line(2, std::string(81, '5')), PlatformError);
    }
    EXPECT_EQ(scenario.read_file("list.txt"), before);
    platform.open_append(2, "list.txt");
    platform.write_line(2, "second");
    platform.close_file(2);
    EXPECT_EQ(scenario.read_file("list.txt"), before + "second\r\n");
}

// A save to a new name on a full disk: the file the failed write created is
// removed, so no empty file is left to load later as the wrong format. A
// file-size limit is a full disk to the program.
TEST(TextFileWriting, AFailedAppendToANewNameLeavesNoFile) {
    Scenario scenario;
    {
        FileSizeLimit limit(0);
        scenario.platform.open_append(2, "new.txt");
        try {
            scenario.platform.write_line(2, std::string(81, '5'));
            FAIL() << "wrote beyond the limit";
        } catch (const PlatformError& error) {
            EXPECT_EQ(error.code, error_code::disk_full);
        }
    }
    EXPECT_EQ(names_in(scenario.dir), std::set<std::string>{});
}

// A read-only folder holding a writable file: the replacement cannot be
// made beside it, so the file is written in place.
TEST(TextFileWriting, InAReadOnlyFolderAWritableFileIsReplacedInPlace) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder; the program's fault table runs this as nobody";
    Scenario scenario;
    scenario.write_file("recovery.txt", "an older puzzle\r\n");
    std::filesystem::permissions(scenario.dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    scenario.platform.open_output(2, "recovery.txt");
    scenario.platform.write_line(2, "new");
    scenario.platform.close_file(2);
    std::filesystem::permissions(scenario.dir, std::filesystem::perms::owner_all);
    EXPECT_EQ(scenario.read_file("recovery.txt"), "new\r\n");
    EXPECT_EQ(names_in(scenario.dir), std::set<std::string>{"recovery.txt"});
}

TEST(TextFileWriting, AFailedReplacementKeepsTheOldFile) {
    Scenario scenario;
    scenario.write_file("recovery.txt", "old\r\n");
    {
        FileSizeLimit limit(20);
        scenario.platform.open_output(2, "recovery.txt");
        EXPECT_THROW(scenario.platform.write_line(2, std::string(81, '0')), PlatformError);
    }
    EXPECT_EQ(scenario.read_file("recovery.txt"), "old\r\n");
    EXPECT_EQ(names_in(scenario.dir), std::set<std::string>{"recovery.txt"});
}

TEST(TextFileWriting, AFullDiskIsAnError) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no full device here";
    Scenario scenario;
    std::filesystem::create_symlink("/dev/full", scenario.dir / "full.txt");
    scenario.platform.open_append(2, "full.txt");
    try {
        scenario.platform.write_line(2, "record");
        FAIL() << "wrote to a full disk";
    } catch (const PlatformError& error) {
        EXPECT_EQ(error.code, error_code::disk_full);
    }
}

TEST(TextFileWriting, FilesThatCannotBeWrittenAreErrors) {
    Scenario scenario;
    std::filesystem::create_directory(scenario.dir / "sub");
    std::filesystem::create_directory(scenario.dir / "folder.txt");
    const struct {
        std::string name;
        int code;
    } refusals[] = {
        {"sub/out.txt", error_code::bad_file_name},
        {std::string("out\0.txt", 8), error_code::bad_file_name},
        {"folder.txt", error_code::file_access},
    };
    for (const auto& refusal : refusals) {
        for (bool replace : {true, false}) {
            try {
                if (replace)
                    scenario.platform.open_output(2, refusal.name);
                else
                    scenario.platform.open_append(2, refusal.name);
                FAIL() << "opened " << refusal.name;
            } catch (const PlatformError& error) {
                EXPECT_EQ(error.code, refusal.code) << refusal.name;
            }
        }
    }
    EXPECT_FALSE(std::filesystem::exists(scenario.dir / "sub" / "out.txt"));
    EXPECT_EQ(names_in(scenario.dir), (std::set<std::string>{"folder.txt", "sub"}));
}

TEST(TextFileWriting, AReadOnlyFileIsNotReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "every file is writable for root";
    Scenario scenario;
    scenario.write_file("locked.txt", "old\r\n");
    std::filesystem::permissions(scenario.dir / "locked.txt", std::filesystem::perms::owner_read);
    EXPECT_THROW(scenario.platform.open_output(2, "locked.txt"), PlatformError);
    EXPECT_THROW(scenario.platform.open_append(2, "locked.txt"), PlatformError);
    EXPECT_EQ(scenario.read_file("locked.txt"), "old\r\n");
}

}  // namespace
}  // namespace kelno::test
