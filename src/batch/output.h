// Standard output of a run. Records are written a chunk at a time straight
// to the descriptor, so that each result is out as soon as it is written and
// a failed write is known at once; the output always ends on a whole record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelno::batch {

class Output {
public:
    explicit Output(int descriptor);

    // Writes whole records, the output of a puzzle ending at each of
    // `ends` (in order); false when writing failed, with the reason in
    // `failure`. A file that took part of a puzzle's output (a plain
    // explanation is one record of many lines, its CSV many records) is cut
    // back to the end of the puzzle before it.
    bool write(std::string_view records, const std::vector<std::size_t>& ends);
    const std::string& failure() const { return failure_; }

private:
    void cut_back(std::size_t written, const std::vector<std::size_t>& ends) const;

    int descriptor_;
    bool regular_;
    std::string failure_;
};

}  // namespace kelno::batch
