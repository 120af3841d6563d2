// explain: the solve behind each puzzle's rating, pass by pass, every
// finding written out. Plain text gives the lines of a puzzle as one
// record, CSV one line of text per record, several records a puzzle; JSON
// one object a puzzle.
#pragma once

#include <optional>

#include "batch/job.h"

namespace kelno::batch {

class ExplainJob : public Job {
public:
    // `techniques`: bit t switches technique t on in place of the rating's level.
    ExplainJob(const Format& format, std::optional<unsigned> techniques)
        : notation_(format.notation), line_end_(format.crlf ? "\r\n" : "\n"), techniques_(techniques) {}
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 16; }
    void run(Worker& worker, const Item& item, RecordWriter& out) const override;

private:
    Notation notation_;
    const char* line_end_;
    std::optional<unsigned> techniques_;
};

}  // namespace kelno::batch
