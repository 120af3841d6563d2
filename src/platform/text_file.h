// One numbered text file of the platform.
#pragma once

#include <cstdio>
#include <string>

namespace kelno {

struct TextFile {
    enum class Mode { closed, input, output, append };

    TextFile() = default;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;
    // A file still open when the platform goes away was never finished, so it
    // is undone as after a failed write.
    ~TextFile();

    std::FILE* handle = nullptr;
    Mode mode = Mode::closed;
    // The name the program asked for, quoted in errors.
    std::string name;
    // Input: read one record a line (record_reader.h), not by the classic rules.
    bool puzzle_lines = false;
    // Output: the new content is written to temp_path and renamed over
    // target_path on close; with no temp_path (a folder where no file can be
    // made) target_path itself was cut to nothing and is written in place.
    // Append: target_path when this opening created the file, which a failed
    // write then removes. Both are absolute, fixed when the file was opened.
    std::string temp_path;
    std::string target_path;
    // Append only: the length before this opening, restored when a write
    // fails so that no torn record is left at the end.
    long original_length = 0;
};

}  // namespace kelno
