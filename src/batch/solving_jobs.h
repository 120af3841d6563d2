// The jobs that read a puzzle and solve it: rate and solve.
#pragma once

#include "batch/job.h"

namespace kelno::batch {

class RateJob : public Job {
public:
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 64; }
    void run(Workbench& bench, const Item& item, std::vector<Record>& out) const override;
};

class SolveJob : public Job {
public:
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 64; }
    void run(Workbench& bench, const Item& item, std::vector<Record>& out) const override;
};

// With --count: the number of solutions by the exact search, and the
// solution when there is one only.
class CountJob : public Job {
public:
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 256; }
    void run(Workbench& bench, const Item& item, std::vector<Record>& out) const override;
};

}  // namespace kelno::batch
