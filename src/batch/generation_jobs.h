// The jobs of the generation features: generate, create, variants and
// redundant.
#pragma once

#include <cstdint>

#include "batch/job.h"
#include "rating/rating_result.h"

namespace kelno::batch {

// What a drawn puzzle must be to be kept: its stars (0 for any) and the
// techniques its explained solve uses (bit t for technique t).
struct Wanted {
    int stars = 0;
    unsigned needs = 0;
};

class GenerateJob : public Job {
public:
    // `symmetry` is the one the first grid walks: what a fresh run has (0),
    // or what an earlier feature of the menu left.
    GenerateJob(int difficulty, int symmetry, std::uint64_t seed, Wanted wanted = {})
        : difficulty_(difficulty), symmetry_(symmetry), seed_(seed), wanted_(wanted) {}
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 1; }
    void run(Workbench& bench, const Item& item, RecordWriter& out) const override;

private:
    bool kept(Workbench& bench, const RatingResult& rating) const;

    int difficulty_;
    int symmetry_;
    std::uint64_t seed_;
    Wanted wanted_;
};

class CreateJob : public Job {
public:
    CreateJob(int restarts, std::uint64_t seed) : restarts_(restarts), seed_(seed) {}
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 1; }
    void run(Workbench& bench, const Item& item, RecordWriter& out) const override;

private:
    int restarts_;
    std::uint64_t seed_;
};

class VariantsJob : public Job {
public:
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 4; }
    void run(Workbench& bench, const Item& item, RecordWriter& out) const override;
};

class RedundantJob : public Job {
public:
    explicit RedundantJob(int symmetry) : symmetry_(symmetry) {}
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 8; }
    void run(Workbench& bench, const Item& item, RecordWriter& out) const override;

private:
    int symmetry_;
};

}  // namespace kelno::batch
