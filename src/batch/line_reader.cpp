#include "batch/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "batch/quoted_name.h"

namespace kelno::batch {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The first line end in the text: a carriage return, or a line feed. Lines
// ending in a line feed alone are the most, and the line feed is searched
// for first, over the whole block; the carriage return only before it.
const char* line_end_in(const char* text, std::size_t count) {
    const auto* feed = static_cast<const char*>(std::memchr(text, '\n', count));
    const std::size_t before = feed != nullptr ? static_cast<std::size_t>(feed - text) : count;
    const auto* carriage = static_cast<const char*>(std::memchr(text, '\r', before));
    return carriage != nullptr ? carriage : feed;
}

}  // namespace

void LineReader::take(LineText& line, const char* text, std::size_t count) const {
    std::size_t i = 0;
    if (line.length == 0)
        for (; i < count && is_blank(text[i]); ++i) ++line.leading;
    text += i;
    count -= i;
    const std::size_t room = kept_ - std::min(line.start.size(), kept_);
    line.start.append(text, std::min(count, room));
    for (std::size_t k = 0; k < count && line.only_blanks; ++k) line.only_blanks = is_blank(text[k]);
    line.length += count;
}

ReadError::ReadError(const std::string& name, int code)
    : std::runtime_error(quoted_name(name) + ": " + std::strerror(code)) {}

bool LineReader::woken_while_waiting() const {
    if (wake_ < 0) return false;
    pollfd waits[2] = {{input_, POLLIN, 0}, {wake_, POLLIN, 0}};
    while (::poll(waits, 2, -1) < 0)
        if (errno != EINTR) return false;
    // When both descriptors are ready the wake wins, and the waiting input stays unread.
    return waits[1].revents != 0;
}

bool LineReader::fill() {
    // Emptied before anything can fail, so that no old bytes are taken for new ones after a wake
    // or an error.
    position_ = 0;
    filled_ = 0;
    if (woken_while_waiting()) return false;
    ssize_t count;
    while ((count = ::read(input_, block_.data(), block_.size())) < 0)
        if (errno != EINTR) throw ReadError(name_, errno);
    filled_ = static_cast<std::size_t>(count);
    return filled_ > 0;
}

bool LineReader::line_ready() const {
    std::size_t from = position_;
    if (skip_line_feed_ && from < filled_ && block_[from] == '\n') ++from;
    return line_end_in(block_.data() + from, filled_ - from) != nullptr;
}

// A line feed after a carriage return is one line end with it.
void LineReader::skip_rest_of_line_end() {
    if (position_ == filled_) {
        skip_line_feed_ = true;
    } else if (block_[position_] == '\n') {
        ++position_;
    }
}

bool LineReader::next(LineText& line) {
    // The kept characters' room is used again from line to line.
    line.start.clear();
    line.length = 0;
    line.leading = 0;
    line.only_blanks = true;
    bool any = false;
    while (position_ < filled_ || fill()) {
        if (skip_line_feed_) {
            skip_line_feed_ = false;
            if (block_[position_] == '\n') {
                ++position_;
                continue;
            }
        }
        any = true;
        const char* start = block_.data() + position_;
        const std::size_t left = filled_ - position_;
        const char* end = line_end_in(start, left);
        const std::size_t count = end != nullptr ? static_cast<std::size_t>(end - start) : left;
        take(line, start, count);
        position_ += count;
        if (end != nullptr) {
            ++position_;
            if (*end == '\r') skip_rest_of_line_end();
            return true;
        }
    }
    return any;
}

}  // namespace kelno::batch
