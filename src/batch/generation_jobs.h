// The jobs of the generation features: generate, create, variants and
// redundant.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/job.h"
#include "batch/options.h"
#include "rating/rating_result.h"

namespace kelno::batch {

// What a puzzle found must be to be kept: its stars (0 for any), the
// techniques it needs (bit t for technique t; rating/needed_techniques.h),
// the band of its ER and the ladder's techniques its path takes
// (batch/se_needs.h).
struct Wanted {
    int stars = 0;
    unsigned needs = 0;
    std::optional<SeRange> se;
    std::vector<std::string> se_needs;
};

class GenerateJob : public Job {
public:
    // Without `symmetry` the first grid walks the symmetry a fresh run of
    // the menu has (0) and every attempt draws its own, as the menu's
    // generator does; with it, the first grid and every attempt take it.
    GenerateJob(int difficulty, std::optional<int> symmetry, std::uint64_t seed, Wanted wanted = {})
        : difficulty_(difficulty), symmetry_(symmetry), seed_(seed), wanted_(std::move(wanted)) {}
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 1; }
    void run(Worker& worker, const Item& item, RecordWriter& out) const override;

private:
    int difficulty_;
    std::optional<int> symmetry_;
    std::uint64_t seed_;
    Wanted wanted_;
};

class CreateJob : public Job {
public:
    CreateJob(int restarts, std::uint64_t seed, Wanted wanted = {})
        : restarts_(restarts), seed_(seed), wanted_(std::move(wanted)) {}
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 1; }
    void run(Worker& worker, const Item& item, RecordWriter& out) const override;

private:
    int restarts_;
    std::uint64_t seed_;
    Wanted wanted_;
};

class VariantsJob : public Job {
public:
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 4; }
    void run(Worker& worker, const Item& item, RecordWriter& out) const override;
};

class RedundantJob : public Job {
public:
    explicit RedundantJob(int symmetry) : symmetry_(symmetry) {}
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 8; }
    void run(Worker& worker, const Item& item, RecordWriter& out) const override;

private:
    int symmetry_;
};

}  // namespace kelno::batch
