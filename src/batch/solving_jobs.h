// The jobs that read a puzzle and solve it: rate and solve.
#pragma once

#include <array>
#include <atomic>
#include <string>

#include "batch/job.h"

namespace kelno::batch {

// The state is the rating's, or "multiple" for a puzzle that no level
// solves and that has two solutions or more. With `figures` the setter's
// figures follow the rating, taken from the explained solve, and the
// techniques the puzzle needs; plain text then writes an absent rating or
// steps as "-", so that every figure keeps its place.
class RateJob : public Job {
public:
    RateJob(Notation notation, bool figures);
    const Columns& columns() const override { return columns_; }
    std::size_t chunk_size() const override { return figures_ ? 16 : 64; }
    void run(Worker& worker, const Item& item, RecordWriter& out) const override;
    std::string summary() const override;

private:
    // Puzzles at 1 to 5 stars, not solved, invalid, counted by each thread
    // on a cache line of its own (threads share one only past 16): a line
    // shared by every worker would pass from core to core with each rating.
    struct alignas(64) Counts {
        std::array<std::atomic<long>, 7> of{};
    };
    long rated(std::size_t at) const;

    bool figures_;
    bool plain_;
    Columns columns_;
    mutable std::array<Counts, 16> rated_{};
};

// The reached grid in the run's form (--format).
class SolveJob : public Job {
public:
    explicit SolveJob(const Format& format);
    const Columns& columns() const override { return columns_; }
    std::size_t chunk_size() const override { return 64; }
    void run(Worker& worker, const Item& item, RecordWriter& out) const override;

private:
    Format format_;
    Columns columns_;
};

// With --count: the number of solutions by the exact search, and the
// solution when there is one only.
class CountJob : public Job {
public:
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 256; }
    void run(Worker& worker, const Item& item, RecordWriter& out) const override;
};

}  // namespace kelno::batch
