#include "batch/input_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace kelno::batch {

namespace {

constexpr const char* standard_input_name = "-";

bool is_regular(std::FILE* stream) {
    struct stat status {};
    return fstat(fileno(stream), &status) == 0 && S_ISREG(status.st_mode);
}

std::FILE* open_for_reading(const std::string& name) {
    if (name == standard_input_name) return stdin;
    std::FILE* stream = std::fopen(name.c_str(), "rb");
    if (stream == nullptr) throw ReadError(name + ": " + std::strerror(errno));
    struct stat status {};
    if (fstat(fileno(stream), &status) == 0 && S_ISDIR(status.st_mode)) {
        std::fclose(stream);
        throw ReadError(name + ": " + std::strerror(EISDIR));
    }
    return stream;
}

long lines_of(std::FILE* stream, const std::string& name) {
    std::vector<char> block(1 << 16);
    long lines = 0;
    char last = '\n';
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream)) {
        for (std::size_t i = 0; i < count; ++i) lines += block[i] == '\n';
        last = block[count - 1];
    }
    if (std::ferror(stream)) throw ReadError(name + ": " + std::strerror(errno));
    std::rewind(stream);
    return lines + (last != '\n');
}

}  // namespace

InputFiles::InputFiles(const std::vector<std::string>& names) {
    const std::vector<std::string> standard_input{standard_input_name};
    try {
        for (const std::string& name : names.empty() ? standard_input : names)
        {
            std::FILE* stream = open_for_reading(name);
            // Standard input may start part way into a file, so it is
            // never rewound.
            inputs_.push_back({name, stream, stream != stdin && is_regular(stream)});
        }
    } catch (...) {
        for (const Input& input : inputs_)
            if (input.stream != stdin) std::fclose(input.stream);
        throw;
    }
}

InputFiles::~InputFiles() {
    for (const Input& input : inputs_)
        if (input.stream != stdin) std::fclose(input.stream);
}

long InputFiles::count_lines() {
    if (!std::all_of(inputs_.begin(), inputs_.end(), [](const Input& input) { return input.regular; })) return 0;
    long lines = 0;
    for (const Input& input : inputs_) lines += lines_of(input.stream, input.name);
    return lines;
}

bool InputFiles::fill(Chunk& chunk, std::size_t most) {
    LineText text;
    while (chunk.entries.size() < most && current_ < inputs_.size()) {
        if (!reader_) {
            reader_ = std::make_unique<LineReader>(inputs_[current_].stream, inputs_[current_].name);
            line_ = 0;
        }
        if (!reader_->next(text)) {
            reader_.reset();
            ++current_;
            continue;
        }
        ++line_;
        ++chunk.lines;
        const PuzzleLine read = read_puzzle_line(text);
        if (read.kind == LineKind::skipped) continue;
        Entry entry;
        entry.item.line = line_;
        entry.file = inputs_[current_].name;
        if (read.kind == LineKind::bad) {
            entry.problem = read.problem;
        } else {
            entry.item.ordinal = ordinal_++;
            entry.item.grid = read.grid;
        }
        chunk.entries.push_back(std::move(entry));
    }
    return !chunk.entries.empty() || chunk.lines > 0;
}

}  // namespace kelno::batch
