/*
 * Runs a job on one entry and appends to the chunk either its formatted records or one error
 * record, never both.
 */
#include "batch/entry_run.h"

#include <exception>
#include <string>

#include "batch/run_report.h"
#include "platform/platform_error.h"

namespace kelno::batch {

void run_entry(const Job& job, Workbench& bench, const Entry& entry, Format format, Chunk& chunk,
               std::vector<Record>& records) {
    std::string problem = entry.problem;
    // The vector is shared between entries, so records of the one before must go first.
    records.clear();
    if (problem.empty()) {
        try {
            job.run(bench, entry.item, records);
        } catch (const std::exception& exception) {
            problem = std::string("failed: ") + exception.what();
        } catch (const ProgramEnd&) {
            problem = "failed: waited for a key";
        } catch (...) {
            problem = "failed: an unknown error";
        }
    }
    // Records made before a failure are dropped: a job that wrote two and then threw leaves just
    // the error record.
    if (!problem.empty()) {
        const LineError error{std::string(entry.file), entry.item.line, problem};
        chunk.output += formatted_error(format, job.columns(), error);
        note_bad_line(chunk, error.file, error.line, error.problem);
        return;
    }
    for (const Record& record : records) append_formatted(chunk.output, format, job.columns(), record);
}

}  // namespace kelno::batch
