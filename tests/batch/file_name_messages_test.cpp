// Every message that names a file quotes the name as GNU's tools do, so
// that a newline in a name cannot pass for the end of a message, nor a
// colon for the end of the name.
#include <gtest/gtest.h>

#include <string>

#include "scenario.h"
#include "tool_support.h"

namespace kelno::test {
namespace {

TEST(FileNameMessages, ABadLineNamesItsFileQuoted) {
    Scenario scenario;
    write_text("two\nlines:1.txt", "12\n");
    const ToolRun run = run_batch("rate 'two\nlines:1.txt'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kelno-batch: 'two'$'\\n''lines:1.txt':1: only 2 characters, a puzzle has 81\n");
}

TEST(FileNameMessages, AMissingFileIsNamedQuoted) {
    Scenario scenario;
    const ToolRun run = run_batch("solve \"$(printf 'tab\\there')\"");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "kelno-batch: 'tab'$'\\t''here': No such file or directory\n");
}

TEST(FileNameMessages, TheBookNamesItsOutputQuoted) {
    Scenario scenario;
    const ToolRun empty = run_batch("book -o \"$(printf 'new\\rbook.pdf')\"");
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, "kelno-batch: no puzzle to print, so 'new'$'\\r''book.pdf' was not written\n");
    const ToolRun folder = run_batch("book -o 'it'\\''s/' < /dev/null");
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(folder.err, "kelno-batch: \"it's/\": Is a directory\n");
}

}  // namespace
}  // namespace kelno::test
