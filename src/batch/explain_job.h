// explain: the solve behind each puzzle's rating, pass by pass, every
// finding written out. Plain text (and CSV) gives one line of text per
// record, several records a puzzle; JSON one object a puzzle.
#pragma once

#include <optional>

#include "batch/job.h"

namespace kelno::batch {

class ExplainJob : public Job {
public:
    // `techniques`: bit t switches technique t on in place of the rating's level.
    ExplainJob(Notation notation, std::optional<unsigned> techniques) : json_(notation == Notation::json), techniques_(techniques) {}
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 16; }
    void run(Workbench& bench, const Item& item, std::vector<Record>& out) const override;

private:
    bool json_;
    std::optional<unsigned> techniques_;
};

}  // namespace kelno::batch
