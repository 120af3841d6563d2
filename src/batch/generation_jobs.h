// The jobs of the generation features: generate, create, variants and
// redundant.
#pragma once

#include <cstdint>

#include "batch/job.h"

namespace kelno::batch {

class GenerateJob : public Job {
public:
    // `symmetry` is the one the first grid walks: what a fresh run has (0),
    // or what an earlier feature of the menu left.
    GenerateJob(int difficulty, int symmetry, std::uint64_t seed)
        : difficulty_(difficulty), symmetry_(symmetry), seed_(seed) {}
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 1; }
    void run(Workbench& bench, const Item& item, std::vector<Record>& out) const override;

private:
    int difficulty_;
    int symmetry_;
    std::uint64_t seed_;
};

class CreateJob : public Job {
public:
    CreateJob(int restarts, std::uint64_t seed) : restarts_(restarts), seed_(seed) {}
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 1; }
    void run(Workbench& bench, const Item& item, std::vector<Record>& out) const override;

private:
    int restarts_;
    std::uint64_t seed_;
};

class VariantsJob : public Job {
public:
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 4; }
    void run(Workbench& bench, const Item& item, std::vector<Record>& out) const override;
};

class RedundantJob : public Job {
public:
    explicit RedundantJob(int symmetry) : symmetry_(symmetry) {}
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 8; }
    void run(Workbench& bench, const Item& item, std::vector<Record>& out) const override;

private:
    int symmetry_;
};

}  // namespace kelno::batch
