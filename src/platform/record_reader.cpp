#include "platform/record_reader.h"

#include <array>
#include <cstring>

namespace kelno {

namespace {

constexpr int ctrl_z = 26;
// Characters between two calls of the keep-alive: a few milliseconds of reading.
constexpr unsigned long keep_alive_every = 1UL << 16;

// One pass over a record: the characters kept and the reading position's
// count that paces the keep-alive. Reads are unlocked, the file being this
// thread's alone, and the pace is a mask, not a division: about two seconds
// a gigabyte. The kept characters are a fixed array, so that a scan owns
// nothing to clean up should the keep-alive throw: the web build then calls
// getc directly, without the trampoline it puts around every call made
// where a throw would need cleaning up after.
class RecordScan {
public:
    RecordScan(std::FILE* handle, const std::function<void()>& keep_alive)
        : handle_(handle), keep_alive_(keep_alive) {
        keep_alive_();
    }

    int next() {
        if ((++count_ & (keep_alive_every - 1)) == 0) keep_alive_();
        return getc_unlocked(handle_);
    }
    int peek() {
        int c = getc_unlocked(handle_);
        if (c != EOF) std::ungetc(c, handle_);
        return c;
    }
    void put_back(int c) { std::ungetc(c, handle_); }
    // The rest of a line, up to its line feed or Ctrl-Z, which stays unread.
    void skip_rest_of_line() {
        int c = next();
        while (c != EOF && c != '\n' && c != ctrl_z) c = next();
        if (c == ctrl_z) put_back(c);
    }
    void keep(int c) {
        if (kept_ < record_kept) record_[kept_++] = static_cast<char>(c);
    }
    // After a carriage return, the line feed that belongs to it.
    void skip_line_feed() {
        if (peek() == '\n') next();
    }
    std::string take() const { return std::string(record_.data(), kept_); }

private:
    std::FILE* handle_;
    const std::function<void()>& keep_alive_;
    std::array<char, record_kept> record_;
    std::size_t kept_ = 0;
    unsigned long count_ = 0;
};

int skip_leading_blanks(RecordScan& scan) {
    int c = scan.next();
    while (c == ' ' || c == '\n' || c == '\t') c = scan.next();
    if (c != EOF) scan.put_back(c);
    return c;
}

// After a closing double quote: blanks, then the comma or the line end that
// belongs to this record.
void skip_after_quote(RecordScan& scan) {
    int c = scan.next();
    while (c == ' ') c = scan.next();
    if (c == '\r')
        scan.skip_line_feed();
    else if (c != ',' && c != EOF)
        scan.put_back(c);
}

void quoted_record(RecordScan& scan) {
    for (int c = scan.next(); c != '"'; c = scan.next()) {
        if (c == EOF) return;
        if (c == ctrl_z) {
            scan.put_back(c);
            return;
        }
        scan.keep(c);
    }
    skip_after_quote(scan);
}

void plain_record(RecordScan& scan) {
    for (int c = scan.next(); c != EOF; c = scan.next()) {
        if (c == ctrl_z) {
            // Ctrl-Z stays unread: it ends the file for every later test.
            scan.put_back(c);
            return;
        }
        if (c == '\r') {
            scan.skip_line_feed();
            return;
        }
        if (c == ',') return;
        if (c != '\n' && c != '\t') scan.keep(c);
    }
}

void line_record(RecordScan& scan) {
    int c = scan.next();
    while (c == ' ' || c == '\t') c = scan.next();
    const bool quoted = c == '"';
    if (quoted) c = scan.next();
    for (; c != EOF && c != '\n'; c = scan.next()) {
        if (c == ctrl_z) {
            scan.put_back(c);
            return;
        }
        if (quoted && c == '"') {
            scan.skip_rest_of_line();
            return;
        }
        if (quoted || c != '\t') scan.keep(c);
    }
}

// The test of a whole file for puzzle lines, read in blocks: a file of them
// is read twice, and the test is the cheaper, a search for the few
// characters that count rather than a look at every one.
constexpr std::size_t test_block = 1 << 14;

class LineTest {
public:
    // Until a carriage return, a short line or Ctrl-Z is met.
    bool open() const { return fits_ && !ended_; }
    void take(const char* block, std::size_t size) {
        const char* end = block + size;
        if (const void* stop = std::memchr(block, ctrl_z, size)) {
            ended_ = true;
            end = static_cast<const char*>(stop);
        }
        if (std::memchr(block, '\r', static_cast<std::size_t>(end - block)) != nullptr) fits_ = false;
        for (const char* line = block; fits_;) {
            const auto* feed = static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
            if (feed == nullptr) {
                length_ += static_cast<std::size_t>(end - line);
                return;
            }
            fits_ = length_ + static_cast<std::size_t>(feed - line) >= puzzle_line_length;
            whole_lines_ = true;
            length_ = 0;
            line = feed + 1;
        }
    }
    // The last line needs no line feed; a file that ends at once holds none.
    bool passed() const { return fits_ && (length_ == 0 ? whole_lines_ : length_ >= puzzle_line_length); }

private:
    std::size_t length_ = 0;
    bool whole_lines_ = false;
    bool fits_ = true;
    bool ended_ = false;
};

}  // namespace

bool at_end_of_records(std::FILE* handle) {
    int c = getc_unlocked(handle);
    if (c != EOF) std::ungetc(c, handle);
    return c == EOF || c == ctrl_z;
}

std::string next_record(std::FILE* handle, const std::function<void()>& keep_alive) {
    RecordScan scan(handle, keep_alive);
    if (skip_leading_blanks(scan) == '"') {
        scan.next();
        quoted_record(scan);
    } else {
        plain_record(scan);
    }
    return scan.take();
}

bool holds_puzzle_lines(std::FILE* handle, const std::function<void()>& keep_alive) {
    std::array<char, test_block> block;
    LineTest test;
    for (std::size_t got = block.size(); test.open() && got == block.size();) {
        keep_alive();
        got = std::fread(block.data(), 1, block.size(), handle);
        test.take(block.data(), got);
    }
    // A failed read is the caller's to see, which rewinding would hide.
    if (!std::ferror(handle)) std::rewind(handle);
    return test.passed();
}

std::string next_line_record(std::FILE* handle, const std::function<void()>& keep_alive) {
    RecordScan scan(handle, keep_alive);
    line_record(scan);
    return scan.take();
}

long count_records(std::FILE* handle, long most, const std::function<void()>& keep_alive) {
    const bool lines = holds_puzzle_lines(handle, keep_alive);
    long count = 1;
    while (!at_end_of_records(handle) && count != most && !std::ferror(handle)) {
        if (lines)
            next_line_record(handle, keep_alive);
        else
            next_record(handle, keep_alive);
        if (!at_end_of_records(handle)) ++count;
    }
    return count;
}

}  // namespace kelno
