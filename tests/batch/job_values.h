// What a job writes for one item, read back as the values of its records,
// column by column as the job gave them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "batch/job.h"

namespace kelno::test {

// Through CSV, which keeps every column in its place; the values of these
// jobs have no comma, so no value of theirs is quoted.
inline std::vector<std::vector<std::string>> job_values(const batch::Job& job, batch::Worker& worker,
                                                        const batch::Item& item) {
    std::string written;
    const batch::Format csv{batch::Notation::csv};
    batch::RecordWriter out(written, csv, job.columns());
    job.run(worker, item, out);
    std::vector<std::vector<std::string>> records;
    std::istringstream lines(written);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line + ",");
        for (std::string field; std::getline(cells, field, ',');) fields.push_back(field);
        // The line first and the error column last are CSV's own.
        records.emplace_back(fields.begin() + 1, fields.end() - 1);
    }
    return records;
}

}  // namespace kelno::test
