// What the tool loads: Cairo, and the twenty libraries behind it, only for
// the book, so that a run over a few puzzles starts quickly.
#include <gtest/gtest.h>

#include <string>

#include "command_run.h"
#include "scenario.h"

namespace kelno::test {
namespace {

TEST(StartUp, CairoIsLoadedForTheBookOnly) {
    Scenario scenario;
    write_text_file("one.txt", "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......\n");
    const struct {
        const char* arguments;
        bool loads_cairo;
    } cases[] = {
        {"solve --count --quiet one.txt", false},
        {"rate --quiet one.txt", false},
        {"--help", false},
        {"book --quiet -o one.pdf one.txt", true},
    };
    for (const auto& c : cases) {
        // The dynamic loader names each file it loads on standard error.
        const CommandRun run =
            run_command(std::string("LD_DEBUG=files ") + quoted(KELNO_BATCH_BINARY) + " " + c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments;
        ASSERT_NE(run.err.find("file=libc.so.6"), std::string::npos) << c.arguments << ": no account of the loader";
        EXPECT_EQ(run.err.find("file=libcairo.so.2") != std::string::npos, c.loads_cairo) << c.arguments;
    }
}

}  // namespace
}  // namespace kelno::test
