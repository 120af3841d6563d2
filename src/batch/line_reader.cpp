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

void take(LineText& line, const char* text, std::size_t count) {
    std::size_t i = 0;
    if (line.length == 0)
        for (; i < count && is_blank(text[i]); ++i) ++line.leading;
    text += i;
    count -= i;
    const std::size_t room = kept_length - std::min(line.start.size(), kept_length);
    line.start.append(text, std::min(count, room));
    for (std::size_t k = 0; k < count && line.only_blanks; ++k)
        line.only_blanks = is_blank(text[k]) || text[k] == '\r';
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

ReadError::ReadError(const std::string& name, int code)
    : std::runtime_error(quoted_name(name) + ": " + std::strerror(code)) {}

bool LineReader::woken_while_waiting() const {
    if (wake_ < 0) return false;
    pollfd waits[2] = {{input_, POLLIN, 0}, {wake_, POLLIN, 0}};
    while (::poll(waits, 2, -1) < 0)
        if (errno != EINTR) return false;
    return waits[1].revents != 0;
}

bool LineReader::fill() {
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
    return std::memchr(block_.data() + position_, '\n', filled_ - position_) != nullptr;
}

bool LineReader::next(LineText& line) {
    // The kept characters' room is used again from line to line.
    line.start.clear();
    line.length = 0;
    line.leading = 0;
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
