// convert: every record read, written again in one form.
#pragma once

#include "batch/job.h"

namespace kelno::batch {

// One record a puzzle, in the run's form (--to), with its line ends. A
// record that is no puzzle gives its message only, so that the output is a
// file of puzzles and nothing else.
class ConvertJob : public Job {
public:
    explicit ConvertJob(const Format& format);
    const Columns& columns() const override { return columns_; }
    std::size_t chunk_size() const override { return 256; }
    void run(Worker& worker, const Item& item, RecordWriter& out) const override;

private:
    Format format_;
    Columns columns_;
};

}  // namespace kelno::batch
