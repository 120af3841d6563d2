// What the loader and the savers keep between uses: the file last read and
// its puzzles, the file last written, and the file named at start-up.
#pragma once

#include <string>

#include "solver/grid_types.h"

namespace kelno {

struct FileState {
    // The file "l" last read, which the error handler names too.
    std::string puzzle_file_name;
    Int puzzle_count = 0;
    Int puzzle_number = 0;
    // 1 while the record read is a puzzle line.
    Int format_ok = 0;
    // The file a saver writes; what the savers' failure message names.
    std::string save_file_name;
    // The file named on the command line (any path), loaded as "l" loads a
    // file before the menu is first shown; nothing when empty.
    std::string start_file;
};

}  // namespace kelno
