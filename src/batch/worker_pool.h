// Runs chunks on a pool of threads, each with a worker of its own, and writes them in input order. Only a bounded number
// of chunks is ever read ahead of the writing, so memory does not grow with
// the input.
#pragma once

#include <functional>
#include <string>

#include "batch/chunk.h"
#include "batch/worker.h"

namespace kelno::batch {

struct PoolWork {
    // Fills the next chunk on the calling thread; false when nothing is left.
    std::function<bool(Chunk&)> read;
    // Runs on a worker thread with that thread's worker. It must not
    // throw: an exception leaving a worker thread ends the process through
    // std::terminate. The batch run's work goes through run_entry, which
    // turns whatever a job throws into the record of a bad line.
    std::function<void(Worker&, Chunk&)> work;
    // Called for every chunk in index order, by one thread at a time; false
    // stops the run: nothing more is read, worked on or written.
    std::function<bool(Chunk&)> write;
    // Told, before anything is read, when the system would start only
    // `started` of the threads asked for (at least one), and why; the run
    // goes on with those.
    std::function<void(unsigned started, const std::string& reason)> fewer_threads;
};

// Returns when every chunk read is written, or when a write stopped the
// run. An exception of `read` is thrown again once the workers have
// stopped; ReadError when not one worker thread could start.
void run_pool(unsigned threads, const PoolWork& pool_work);

// The cores this process may run on (its CPU affinity, as nproc counts
// them), at least one: the default number of threads.
unsigned usable_cores();

}  // namespace kelno::batch
