#include "batch/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace kelno::batch {

namespace {

void take(LineText& line, const char* text, std::size_t count) {
    const std::size_t room = kept_length - std::min(line.start.size(), kept_length);
    line.start.append(text, std::min(count, room));
    for (std::size_t i = 0; i < count && line.only_blanks; ++i)
        line.only_blanks = text[i] == ' ' || text[i] == '\t' || text[i] == '\r';
    line.length += count;
}

// The carriage return of a CR LF line end, seen as the line's last
// character however long the line is.
void drop_carriage_return(LineText& line, char last) {
    if (line.length == 0 || last != '\r') return;
    --line.length;
    if (line.start.size() > line.length) line.start.resize(line.length);
}

}  // namespace

bool LineReader::fill() {
    filled_ = std::fread(block_.data(), 1, block_.size(), stream_);
    position_ = 0;
    if (filled_ == 0 && std::ferror(stream_))
        throw ReadError(name_ + ": " + std::strerror(errno));
    return filled_ > 0;
}

bool LineReader::next(LineText& line) {
    // The kept characters' room is used again from line to line.
    line.start.clear();
    line.length = 0;
    line.only_blanks = true;
    bool any = false;
    char last = '\0';
    while (position_ < filled_ || fill()) {
        any = true;
        const char* start = block_.data() + position_;
        const std::size_t left = filled_ - position_;
        const auto* end = static_cast<const char*>(std::memchr(start, '\n', left));
        const std::size_t count = end != nullptr ? static_cast<std::size_t>(end - start) : left;
        take(line, start, count);
        if (count > 0) last = start[count - 1];
        position_ += count;
        if (end != nullptr) {
            ++position_;
            drop_carriage_return(line, last);
            return true;
        }
    }
    drop_carriage_return(line, last);
    return any;
}

}  // namespace kelno::batch
