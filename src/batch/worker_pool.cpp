#include "batch/worker_pool.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "batch/line_reader.h"

namespace kelno::batch {

namespace {

// The chunks between reading and writing are few enough to keep memory
// flat, and many enough that the other threads keep working while one
// chunk of hard puzzles (or one long search) holds up the writing. The
// reader, once every slot is taken, waits until half of them are free and
// then fills them at once: woken for every chunk written, it would take a
// core from a worker (and switch threads twice) for each chunk.
//
// A chunk written is kept for the reader to fill again. Chunks made anew
// and freed on other threads than the ones that filled them made the
// allocator give their memory back to the system and fault it in again
// (3 page faults a chunk, and most of the system time, of solve --count
// on two threads), more so with more threads than in one.
class Pool {
public:
    Pool(unsigned threads, const PoolWork& work) : work_(work) { size_for(threads); }

    // Before reading starts, for the threads that did start.
    void size_for(unsigned threads) {
        most_in_flight_ = 16 * threads;
        refill_at_ = most_in_flight_ / 2;
    }

    void read_all();
    void finish_reading();
    void work_on_chunks();

private:
    void hand_over_for_writing(Chunk chunk);
    Chunk spare_chunk(std::size_t index);  // with the mutex held
    void stop();  // with the mutex held

    const PoolWork& work_;
    std::size_t most_in_flight_ = 0;
    std::size_t refill_at_ = 0;
    std::mutex mutex_;
    std::condition_variable chunk_waiting_;
    std::condition_variable slot_free_;
    std::deque<Chunk> queue_;
    std::map<std::size_t, Chunk> finished_;
    std::vector<Chunk> spare_;
    std::size_t in_flight_ = 0;
    std::size_t next_to_write_ = 0;
    bool writing_ = false;
    bool reading_done_ = false;
    bool stopped_ = false;
};

void Pool::read_all() {
    for (std::size_t index = 0;; ++index) {
        Chunk chunk;
        {
            std::unique_lock lock(mutex_);
            if (in_flight_ == most_in_flight_)
                slot_free_.wait(lock, [this] { return in_flight_ <= refill_at_ || stopped_; });
            if (stopped_) return;
            chunk = spare_chunk(index);
        }
        if (!work_.read(chunk)) break;
        std::lock_guard lock(mutex_);
        ++in_flight_;
        queue_.push_back(std::move(chunk));
        chunk_waiting_.notify_one();
    }
}

void Pool::finish_reading() {
    std::lock_guard lock(mutex_);
    reading_done_ = true;
    chunk_waiting_.notify_all();
}

void Pool::work_on_chunks() {
    Worker worker;
    while (true) {
        Chunk chunk;
        {
            std::unique_lock lock(mutex_);
            chunk_waiting_.wait(lock, [this] { return !queue_.empty() || reading_done_; });
            if (queue_.empty()) return;
            chunk = std::move(queue_.front());
            queue_.pop_front();
            if (stopped_) continue;
        }
        work_.work(worker, chunk);
        hand_over_for_writing(std::move(chunk));
    }
}

// Whichever worker finds the next chunk due writes it, and every chunk due
// after it, while the others go back to work.
void Pool::hand_over_for_writing(Chunk chunk) {
    std::unique_lock lock(mutex_);
    if (stopped_) return;
    finished_.emplace(chunk.index, std::move(chunk));
    if (writing_) return;
    writing_ = true;
    for (auto due = finished_.find(next_to_write_); due != finished_.end(); due = finished_.find(next_to_write_)) {
        Chunk ready = std::move(due->second);
        finished_.erase(due);
        lock.unlock();
        const bool go_on = work_.write(ready);
        lock.lock();
        if (!go_on) {
            stop();
            break;
        }
        spare_.push_back(std::move(ready));
        ++next_to_write_;
        if (--in_flight_ == refill_at_) slot_free_.notify_one();
    }
    writing_ = false;
}

Chunk Pool::spare_chunk(std::size_t index) {
    Chunk chunk;
    if (!spare_.empty()) {
        chunk = std::move(spare_.back());
        spare_.pop_back();
    }
    chunk.reuse(index);
    return chunk;
}

// The chunks waiting are dropped; the reader and the workers see the stop
// the next time they look.
void Pool::stop() {
    stopped_ = true;
    queue_.clear();
    finished_.clear();
    slot_free_.notify_all();
}

// A system short of threads (a process limit, too little memory for their
// stacks) starts fewer than asked for.
std::vector<std::jthread> start_workers(Pool& pool, unsigned threads, const PoolWork& pool_work) {
    std::vector<std::jthread> workers;
    workers.reserve(threads);
    try {
        for (unsigned i = 0; i < threads; ++i) workers.emplace_back([&pool] { pool.work_on_chunks(); });
    } catch (const std::system_error& error) {
        const std::string reason = error.code().message();
        if (workers.empty()) throw ReadError("no worker thread could be started: " + reason);
        if (pool_work.fewer_threads) pool_work.fewer_threads(static_cast<unsigned>(workers.size()), reason);
    }
    return workers;
}

}  // namespace

void run_pool(unsigned threads, const PoolWork& pool_work) {
    Pool pool(threads, pool_work);
    std::vector<std::jthread> workers = start_workers(pool, threads, pool_work);
    pool.size_for(static_cast<unsigned>(workers.size()));
    std::exception_ptr failure;
    try {
        pool.read_all();
    } catch (...) {
        failure = std::current_exception();
    }
    pool.finish_reading();
    workers.clear();
    if (failure) std::rethrow_exception(failure);
}

unsigned usable_cores() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0)
        return static_cast<unsigned>(CPU_COUNT(&cores));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace kelno::batch
