#include "batch/input_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>

namespace kelno::batch {

namespace {

constexpr const char* standard_input_name = "-";

bool is_standard_input(const std::string& name) { return name == standard_input_name; }

// Standard input is judged by what it is; a named file must exist, be
// readable and not be a folder.
bool checked_regular(const std::string& name) {
    struct stat status {};
    if (is_standard_input(name)) return ::fstat(STDIN_FILENO, &status) == 0 && S_ISREG(status.st_mode);
    if (::stat(name.c_str(), &status) != 0) throw ReadError(name, errno);
    if (S_ISDIR(status.st_mode)) throw ReadError(name, EISDIR);
    if (::access(name.c_str(), R_OK) != 0) throw ReadError(name, errno);
    return S_ISREG(status.st_mode);
}

int opened(const std::string& name) {
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw ReadError(name, errno);
    return descriptor;
}

// Line ends as the line reader finds them: a line feed, a carriage return,
// or both together, which count once.
long line_ends(const char* text, std::size_t count, char before) {
    const long feeds = std::count(text, text + count, '\n');
    const long returns = std::count(text, text + count, '\r');
    if (returns == 0) return feeds;
    long pairs = before == '\r' && count > 0 && text[0] == '\n';
    for (std::size_t i = 1; i < count; ++i) pairs += text[i - 1] == '\r' && text[i] == '\n';
    return feeds + returns - pairs;
}

long lines_of(const std::string& name) {
    const int descriptor = opened(name);
    std::vector<char> block(1 << 16);
    long lines = 0;
    char last = '\n';
    ssize_t count;
    while ((count = ::read(descriptor, block.data(), block.size())) > 0) {
        lines += line_ends(block.data(), static_cast<std::size_t>(count), last);
        last = block[static_cast<std::size_t>(count) - 1];
    }
    const int code = errno;
    ::close(descriptor);
    if (count < 0) throw ReadError(name, code);
    return lines + (last != '\n' && last != '\r');
}

// A convert keeps what follows a puzzle on its line, however long.
constexpr std::size_t whole_line_length = 1 << 20;

}  // namespace

InputFiles::InputFiles(const std::vector<std::string>& names, int wake, Reading reading)
    : wake_(wake), reading_(reading) {
    const std::vector<std::string> standard_input{standard_input_name};
    for (const std::string& name : names.empty() ? standard_input : names) inputs_.push_back({name, checked_regular(name)});
}

InputFiles::~InputFiles() { close_current(); }

long InputFiles::count_lines() const {
    if (!std::all_of(inputs_.begin(), inputs_.end(), [](const Input& input) { return input.regular; })) return 0;
    long lines = 0;
    for (const Input& input : inputs_) lines += lines_of(input.name);
    return lines;
}

void InputFiles::open_current() {
    const Input& input = inputs_[current_];
    // Standard input may start part way into a file, so it is read from
    // where it stands.
    descriptor_ = is_standard_input(input.name) ? STDIN_FILENO : opened(input.name);
    reader_ = std::make_unique<LineReader>(descriptor_, input.name, input.regular ? -1 : wake_,
                                           reading_.whole_records ? whole_line_length : kept_length);
    splitter_ = std::make_unique<formats::RecordSplitter>(reading_.forced);
    line_ = 0;
}

void InputFiles::close_current() {
    splitter_.reset();
    reader_.reset();
    if (descriptor_ > STDIN_FILENO) ::close(descriptor_);
    descriptor_ = -1;
}

// From a pipe or a terminal, the next line may be a long time coming.
bool InputFiles::would_wait() const {
    return !inputs_[current_].regular && (!reader_ || !reader_->line_ready());
}

// A plain puzzle line, the most common by far, is read straight into the
// chunk's next entry, which any other line gives back: building the entry
// apart and moving it in copied each puzzle twice.
bool InputFiles::took_plain_line(Chunk& chunk, const LineText& text) {
    if (reading_.whole_records || !splitter_->ready_for_line()) return false;
    Entry& entry = chunk.entries.emplace_back();
    if (read_puzzle_line(text, entry.item.text, entry.problem) != LineKind::puzzle) {
        chunk.entries.pop_back();
        return false;
    }
    splitter_->took_puzzle_line();
    entry.item.line = line_;
    entry.file = inputs_[current_].name;
    entry.item.ordinal = ordinal_++;
    return true;
}

void InputFiles::add_entry(Chunk& chunk, const LineText& text) {
    ++chunk.lines;
    if (took_plain_line(chunk, text)) return;
    splitter_->feed(view_of(text), line_, outcomes_);
    add_outcomes(chunk);
}

// The records and refusals the splitter gave, in the order of their lines.
void InputFiles::add_outcomes(Chunk& chunk) {
    for (formats::Outcome& outcome : outcomes_) {
        Entry& entry = chunk.entries.emplace_back();
        entry.item.line = outcome.line;
        entry.file = inputs_[current_].name;
        if (!outcome.problem.empty()) {
            entry.problem = std::move(outcome.problem);
            continue;
        }
        entry.item.ordinal = ordinal_++;
        std::copy(outcome.record.cells.begin(), outcome.record.cells.end(), entry.item.text.begin());
        if (reading_.whole_records || outcome.record.candidates)
            entry.item.record = std::make_shared<const formats::Record>(std::move(outcome.record));
    }
    outcomes_.clear();
}

bool InputFiles::fill(Chunk& chunk, std::size_t most) {
    if (failure_) std::rethrow_exception(failure_);
    // Room for a whole chunk at once: growing it entry by entry moved each
    // entry twice on the reading thread, which every worker waits on.
    chunk.entries.reserve(most);
    LineText text;
    try {
        while (chunk.entries.size() < most && current_ < inputs_.size()) {
            if (chunk.lines > 0 && would_wait()) break;
            if (!reader_) open_current();
            if (!reader_->next(text)) {
                splitter_->finish(outcomes_);
                add_outcomes(chunk);
                close_current();
                ++current_;
                continue;
            }
            ++line_;
            add_entry(chunk, text);
        }
    } catch (const ReadError&) {
        failure_ = std::current_exception();
        close_current();
        current_ = inputs_.size();
        if (chunk.lines == 0) throw;
    }
    return chunk.lines > 0 || !chunk.entries.empty();
}

}  // namespace kelno::batch
