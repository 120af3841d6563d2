// A subcommand of the batch tool: its columns, and the work for one puzzle
// on the worker of the thread that runs it. The work calls the feature
// functions the menu's screens call, so its results are the menu's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "batch/item.h"
#include "batch/options.h"
#include "batch/record.h"
#include "batch/run_stop.h"
#include "batch/worker.h"

namespace kelno::batch {

class Job {
public:
    virtual ~Job() = default;
    virtual const Columns& columns() const = 0;
    // Puzzles handed to a thread at once: many for quick jobs, one for long ones.
    virtual std::size_t chunk_size() const = 0;
    // May throw what the features throw: a std::exception (a PlatformError
    // of a service, a std::bad_alloc) or ProgramEnd, which a feature that
    // asks for a key meets on the silent platform, whose key queue is
    // always empty. run_entry makes any of them, or anything else, the
    // record of a bad line, in place of any record written before.
    virtual void run(Worker& worker, const Item& item, RecordWriter& out) const = 0;
    // What the run's --summary writes at the end; empty for a job without one.
    virtual std::string summary() const { return {}; }

    // The run's stop. A job whose work on one puzzle has no bound (a search
    // tried again and again, draws until one is kept) asks it between its
    // rounds and gives up: a stopped run writes no more records.
    void watch(const RunStop& stop) { stop_ = &stop; }
    bool stop_requested() const { return stop_ != nullptr && stop_->stopped(); }

private:
    const RunStop* stop_ = nullptr;
};

// `seed` is the run's seed, already taken from the clock when not given.
std::unique_ptr<Job> make_job(const Options& options, std::uint64_t seed);

// The seed of the generator from which puzzle `ordinal` of a run with
// `seed` draws: a mix of both, so that no puzzle's draws depend on which
// thread made it or on the puzzles before it.
std::uint64_t item_seed(std::uint64_t seed, std::size_t ordinal);

}  // namespace kelno::batch
