#include "files/pasted_puzzle.h"

#include <vector>

#include "formats/text_records.h"

namespace kelno {

// One puzzle and nothing else: a paste of two is more likely a slip than a
// wish for the first.
std::optional<std::string> puzzle_from_text(std::string_view text) {
    const std::vector<formats::Outcome> read = formats::read_records(text);
    if (read.size() != 1 || !read.front().problem.empty()) return std::nullopt;
    const formats::Cells& cells = read.front().record.cells;
    return std::string(cells.begin(), cells.end());
}

}  // namespace kelno
