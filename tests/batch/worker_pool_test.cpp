#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "batch/worker_pool.h"

namespace kelno::batch {
namespace {

// Chunks whose work takes very different times: later chunks often finish
// before earlier ones.
std::chrono::microseconds work_time(std::size_t index) { return std::chrono::microseconds((index * 7919) % 13 * 150); }

TEST(WorkerPool, WritesEveryChunkOnceInIndexOrderAndReadsBoundedAhead) {
    for (unsigned threads : {1u, 3u, 8u}) {
        const std::size_t chunks = 300;
        std::atomic<std::size_t> read{0};
        std::size_t written = 0;
        std::size_t most_ahead = 0;
        std::vector<std::size_t> order;
        PoolWork work;
        work.read = [&](Chunk& chunk) {
            if (read == chunks) return false;
            chunk.lines = static_cast<long>(read++);
            return true;
        };
        work.work = [](Worker&, Chunk& chunk) {
            std::this_thread::sleep_for(work_time(chunk.index));
            chunk.output = std::to_string(chunk.lines);
        };
        work.write = [&](Chunk& chunk) {
            most_ahead = std::max(most_ahead, read - written);
            order.push_back(chunk.index);
            EXPECT_EQ(chunk.output, std::to_string(chunk.index));
            ++written;
            return true;
        };
        run_pool(threads, work);
        ASSERT_EQ(order.size(), chunks) << threads;
        for (std::size_t i = 0; i < chunks; ++i) EXPECT_EQ(order[i], i) << threads;
        EXPECT_LE(most_ahead, 16 * threads + 1) << threads;
    }
}

// A chunk written comes back to the reader empty, with the room its output
// and entries had: after the first chunks a run allocates none, and its
// memory is not given back to the system and faulted in again chunk by
// chunk.
TEST(WorkerPool, ChunksComeBackEmptyWithTheirRoom) {
    for (unsigned threads : {1u, 4u}) {
        const std::size_t chunks = 400;
        std::size_t read = 0, reused = 0;
        PoolWork work;
        work.read = [&](Chunk& chunk) {
            if (read == chunks) return false;
            EXPECT_TRUE(chunk.entries.empty() && chunk.output.empty() && chunk.messages.empty());
            EXPECT_TRUE(chunk.lines == 0 && !chunk.bad && chunk.book.empty());
            EXPECT_EQ(chunk.index, read);
            reused += chunk.output.capacity() >= 1000 && chunk.entries.capacity() >= 8;
            chunk.entries.resize(8);
            chunk.lines = 8;
            ++read;
            return true;
        };
        work.work = [](Worker&, Chunk& chunk) {
            chunk.output.assign(1000, 'x');
            chunk.messages = "a message long enough to leave the string's own small buffer";
            chunk.bad = true;
            chunk.book.resize(2);
        };
        work.write = [](Chunk&) { return true; };
        run_pool(threads, work);
        // Only the first chunks in flight are new.
        EXPECT_GE(reused, chunks - (16 * threads + 2)) << threads;
    }
}

// A failed read ends the run, but what was read before it is still written.
TEST(WorkerPool, AFailedReadStopsTheWorkersAndIsThrownAgain) {
    std::size_t written = 0;
    PoolWork work;
    work.read = [](Chunk& chunk) {
        if (chunk.index == 20) throw std::runtime_error("disk gone");
        return true;
    };
    work.work = [](Worker&, Chunk&) {};
    work.write = [&](Chunk& chunk) {
        EXPECT_EQ(chunk.index, written++);
        return true;
    };
    EXPECT_THROW(run_pool(4, work), std::runtime_error);
    EXPECT_EQ(written, 20u);
}

// A write that fails stops the run at once: the reader of an endless input
// reads no more than the chunks in flight, nothing after the failed chunk
// is written, and the pool returns.
TEST(WorkerPool, AFailedWriteStopsReadingWorkingAndWriting) {
    for (unsigned threads : {1u, 4u}) {
        std::atomic<std::size_t> read{0};
        std::atomic<std::size_t> worked{0};
        std::vector<std::size_t> written;
        PoolWork work;
        work.read = [&](Chunk&) {
            ++read;
            return true;
        };
        work.work = [&](Worker&, Chunk& chunk) {
            ++worked;
            std::this_thread::sleep_for(work_time(chunk.index));
        };
        work.write = [&](Chunk& chunk) {
            written.push_back(chunk.index);
            return chunk.index < 5;
        };
        run_pool(threads, work);
        EXPECT_EQ(written, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5})) << threads;
        EXPECT_LE(read, 6 + 16 * threads + 1) << threads;
        EXPECT_LE(worked, read) << threads;
    }
}

}  // namespace
}  // namespace kelno::batch
