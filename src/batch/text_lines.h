// A puzzle's text of several lines as the records of a job.
#pragma once

#include <string>

#include "batch/record.h"

namespace kelno::batch {

// Where the lines of the text go: all of a puzzle's into one record, each
// ended by the line end but the last (the record's own end follows it), or
// each into a record of its own.
class TextLines {
public:
    TextLines(RecordWriter& out, long line, const char* joint) : out_(out), line_(line), joint_(joint) {}

    // The text of a new line, to append to; the line before is done.
    std::string& next() {
        if (started_ && joint_ != nullptr) text_ += joint_;
        if (started_ && joint_ == nullptr) {
            out_.write(line_, {text_});
            text_.clear();
        }
        started_ = true;
        return text_;
    }

    // Writes what is not written yet.
    void finish() { out_.write(line_, {text_}); }

private:
    RecordWriter& out_;
    long line_;
    const char* joint_;
    std::string text_;
    bool started_ = false;
};

}  // namespace kelno::batch
