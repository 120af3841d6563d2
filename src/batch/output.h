// Standard output of a run. Records are written a chunk at a time straight
// to the descriptor, so that each result is out as soon as it is written and
// a failed write is known at once; the output always ends on a whole record.
#pragma once

#include <string>
#include <string_view>

namespace kelno::batch {

class Output {
public:
    explicit Output(int descriptor);

    // Writes whole records; false when writing failed, with the reason in
    // `failure`. A file that took part of a record is cut back to the end
    // of the record before it.
    bool write(std::string_view records);
    const std::string& failure() const { return failure_; }

private:
    void cut_back(std::string_view records, std::size_t written) const;

    int descriptor_;
    bool regular_;
    std::string failure_;
};

}  // namespace kelno::batch
