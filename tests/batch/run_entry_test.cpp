#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "batch/run.h"
#include "platform/headless_platform.h"
#include "platform/platform_error.h"

namespace kelno::batch {
namespace {

const Columns rated{.list = {{"puzzle", ColumnKind::text}, {"state", ColumnKind::text}}, .outcome = 1};

// A job that does whatever the case asks of it on the worker.
class ScriptedJob : public Job {
public:
    explicit ScriptedJob(std::function<void(Worker&, RecordWriter&)> act) : act_(std::move(act)) {}
    const Columns& columns() const override { return rated; }
    std::size_t chunk_size() const override { return 1; }
    void run(Worker& worker, const Item& item, RecordWriter& out) const override {
        act_(worker, out);
        out.write(item.line, {"p", "solved"});
    }

private:
    std::function<void(Worker&, RecordWriter&)> act_;
};

Entry entry_on_line(long line) {
    Entry entry;
    entry.item.line = line;
    entry.file = "in.txt";
    return entry;
}

// Whatever a job throws becomes the record of a bad line and a message; the
// next entry on the same worker runs as usual. A feature that asks for a
// key on the silent platform, whose queue is empty, ends with ProgramEnd,
// which is no std::exception.
TEST(RunEntry, AnythingAJobThrowsBecomesABadLineAndTheNextEntryRuns) {
    const struct {
        const char* name;
        std::function<void(Worker&, RecordWriter&)> act;
        const char* problem;
    } cases[] = {
        {"run-time error", [](Worker&, RecordWriter&) { throw std::runtime_error("disk gone"); },
         "failed: disk gone"},
        {"key asked for",
         [](Worker&, RecordWriter&) {
             HeadlessPlatform silent;
             silent.poll_key();
         },
         "failed: waited for a key"},
        {"program end", [](Worker&, RecordWriter&) { throw ProgramEnd{}; }, "failed: waited for a key"},
        {"anything else", [](Worker&, RecordWriter&) { throw 7; }, "failed: an unknown error"},
        // What the job wrote before it failed is taken back, whole records and part ones.
        {"after writing",
         [](Worker&, RecordWriter& out) {
             out.write(4, {"q", "stuck"});
             out.begin(4);
             out.value("r");
             throw std::runtime_error("cut short");
         },
         "failed: cut short"},
    };
    for (const auto& c : cases) {
        Worker worker;
        Chunk chunk;
        run_entry(ScriptedJob(c.act), worker, entry_on_line(4), Format{}, chunk);
        EXPECT_EQ(chunk.output, "error\n") << c.name;
        EXPECT_EQ(chunk.messages, std::string("kelno-batch: in.txt:4: ") + c.problem + "\n") << c.name;
        EXPECT_TRUE(chunk.bad) << c.name;
        const ScriptedJob quiet([](Worker&, RecordWriter&) {});
        run_entry(quiet, worker, entry_on_line(5), Format{}, chunk);
        EXPECT_EQ(chunk.output, "error\np solved\n") << c.name;
    }
}

// A line that is not a puzzle never reaches the job.
TEST(RunEntry, ALineThatIsNoPuzzleIsReportedWithoutRunningTheJob) {
    Worker worker;
    Chunk chunk;
    bool ran = false;
    const ScriptedJob job([&](Worker&, RecordWriter&) { ran = true; });
    Entry entry = entry_on_line(2);
    entry.problem = "not 81 cells";
    run_entry(job, worker, entry, Format{}, chunk);
    EXPECT_FALSE(ran);
    EXPECT_EQ(chunk.output, "error\n");
    EXPECT_EQ(chunk.messages, "kelno-batch: in.txt:2: not 81 cells\n");
}

}  // namespace
}  // namespace kelno::batch
