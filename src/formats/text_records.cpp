#include "formats/text_records.h"

#include <algorithm>

#include "formats/cell_characters.h"
#include "formats/record_splitter.h"

namespace kelno::formats {

namespace {

LineView view_of(std::string_view text) {
    LineView line{text, text.size(), 0};
    while (!line.text.empty() && is_blank(line.text.front())) {
        line.text.remove_prefix(1);
        --line.length;
        ++line.leading;
    }
    return line;
}

// Where the line from `start` ends: its carriage return or line feed, or
// the end of the text. A search for the line feed first, then for a
// carriage return before it, runs at the speed of memchr.
std::size_t line_end(std::string_view text, std::size_t start) {
    const std::size_t feed = std::min(text.find('\n', start), text.size());
    const std::size_t carriage = text.substr(0, feed).find('\r', start);
    return std::min(feed, carriage);
}

}  // namespace

std::vector<Outcome> read_records(std::string_view text, std::optional<Kind> forced) {
    RecordSplitter splitter(forced);
    std::vector<Outcome> out;
    long number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = line_end(text, start);
        splitter.feed(view_of(text.substr(start, end - start)), ++number, out);
        start = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
    }
    splitter.finish(out);
    return out;
}

}  // namespace kelno::formats
