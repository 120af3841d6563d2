// The numbered text files: records read by the classic rules of a puzzle file,
// lines written with CR LF, a replaced file swapped in whole on close.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"

namespace kelno {

namespace {

constexpr int ctrl_z = 26;

using Mode = TextFile::Mode;

// The program opens files in the current directory only: a name that could
// reach another directory is refused like one the file system rejects.
void check_name(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
        throw PlatformError(error_code::bad_file_name, "bad file name: " + name);
}

int code_of(int error) {
    switch (error) {
    case ENOENT: return error_code::file_not_found;
    case ENOSPC:
    case EDQUOT: return error_code::disk_full;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return error_code::bad_file_name;
    default: return error_code::file_access;
    }
}

bool is_directory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void reset(TextFile& file) {
    file.handle = nullptr;
    file.mode = Mode::closed;
    file.name.clear();
    file.temp_path.clear();
    file.target_path.clear();
    file.original_length = 0;
}

// Undoes an unfinished write: a replacement is thrown away (the old file
// stays as it was), an append is cut back to the length it had.
void abandon(TextFile& file) noexcept {
    if (file.handle != nullptr) {
        if (file.mode == Mode::append) {
            // A device cannot be cut back; then there is nothing to undo.
            [[maybe_unused]] int cut = ::ftruncate(::fileno(file.handle), file.original_length);
        }
        std::fclose(file.handle);
    }
    if (!file.temp_path.empty()) ::unlink(file.temp_path.c_str());
    reset(file);
}

[[noreturn]] void fail(TextFile& file, int error) {
    std::string name = file.name;
    abandon(file);
    throw PlatformError(code_of(error), "cannot use file " + name);
}

// Unbuffered, so that a failing write is seen at the line that fails and
// nothing is left in a buffer to be written after an undo.
void start_writing(TextFile& file, std::FILE* handle, Mode mode, const std::string& name) {
    file.handle = handle;
    file.mode = mode;
    file.name = name;
    std::setvbuf(handle, nullptr, _IONBF, 0);
}

mode_t new_file_mode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int peek(std::FILE* handle) {
    int c = std::getc(handle);
    if (c != EOF) std::ungetc(c, handle);
    return c;
}

// After a closing double quote: blanks, then the comma or the line end that
// belongs to this record.
void skip_after_quote(std::FILE* handle) {
    int c = std::getc(handle);
    while (c == ' ') c = std::getc(handle);
    if (c == '\r') {
        if (peek(handle) == '\n') std::getc(handle);
    } else if (c != ',' && c != EOF) {
        std::ungetc(c, handle);
    }
}

std::string quoted_record(std::FILE* handle) {
    std::string record;
    for (int c = std::getc(handle); c != '"'; c = std::getc(handle)) {
        if (c == EOF) return record;
        if (c == ctrl_z) {
            std::ungetc(c, handle);
            return record;
        }
        record += static_cast<char>(c);
    }
    skip_after_quote(handle);
    return record;
}

std::string plain_record(std::FILE* handle) {
    std::string record;
    for (int c = std::getc(handle); c != EOF; c = std::getc(handle)) {
        if (c == ctrl_z) {
            // Ctrl-Z stays unread: it ends the file for every later test.
            std::ungetc(c, handle);
            break;
        }
        if (c == '\r') {
            if (peek(handle) == '\n') std::getc(handle);
            break;
        }
        if (c == ',') break;
        if (c == '\n' || c == '\t') continue;
        record += static_cast<char>(c);
    }
    return record;
}

using Files = std::array<TextFile, 3>;

TextFile& numbered(Files& files, int number) { return files.at(static_cast<std::size_t>(number)); }

TextFile& numbered(Files& files, int number, Mode mode) {
    TextFile& file = numbered(files, number);
    if (file.mode != mode) throw std::logic_error("file " + std::to_string(number) + " is not open that way");
    return file;
}

int skip_leading_blanks(std::FILE* handle) {
    int c = std::getc(handle);
    while (c == ' ' || c == '\n' || c == '\t') c = std::getc(handle);
    if (c != EOF) std::ungetc(c, handle);
    return c;
}

}  // namespace

TextFile::~TextFile() { abandon(*this); }

void Platform::open_input(int number, const std::string& name) {
    TextFile& file = numbered(files_, number, Mode::closed);
    check_name(name);
    std::FILE* handle = std::fopen(name.c_str(), "rb");
    if (handle == nullptr) throw PlatformError(code_of(errno), "cannot open " + name);
    file.handle = handle;
    file.mode = Mode::input;
    file.name = name;
    if (is_directory(name)) fail(file, EISDIR);
}

void Platform::open_output(int number, const std::string& name) {
    TextFile& file = numbered(files_, number, Mode::closed);
    check_name(name);
    if (is_directory(name)) throw PlatformError(error_code::file_access, "cannot write " + name);
    if (::access(name.c_str(), F_OK) == 0 && ::access(name.c_str(), W_OK) != 0)
        throw PlatformError(error_code::file_access, "read-only file " + name);
    // The new content goes to a fresh file beside the old one; close renames
    // it over the old, so the old file is replaced whole or not at all.
    std::string target = std::filesystem::absolute(name).string();
    std::string temp = target + ".XXXXXX";
    int descriptor = ::mkstemp(temp.data());
    if (descriptor < 0) throw PlatformError(code_of(errno), "cannot write " + name);
    file.temp_path = temp;
    file.target_path = target;
    file.name = name;
    std::FILE* handle = ::fdopen(descriptor, "wb");
    if (handle == nullptr) {
        ::close(descriptor);
        fail(file, errno);
    }
    start_writing(file, handle, Mode::output, name);
    if (::fchmod(descriptor, new_file_mode()) != 0) fail(file, errno);
}

void Platform::open_append(int number, const std::string& name) {
    TextFile& file = numbered(files_, number, Mode::closed);
    check_name(name);
    std::FILE* handle = std::fopen(name.c_str(), "ab");
    if (handle == nullptr) throw PlatformError(code_of(errno), "cannot write " + name);
    start_writing(file, handle, Mode::append, name);
    struct stat info {};
    if (::fstat(::fileno(handle), &info) != 0) fail(file, errno);
    file.original_length = static_cast<long>(info.st_size);
}

long Platform::file_length(int number) {
    TextFile& file = numbered(files_, number);
    if (file.mode == Mode::closed) throw std::logic_error("file " + std::to_string(number) + " is not open");
    struct stat info {};
    if (::fstat(::fileno(file.handle), &info) != 0) fail(file, errno);
    return static_cast<long>(info.st_size);
}

// True once every byte has been read, or when the next one is Ctrl-Z.
bool Platform::end_of_file(int number) {
    TextFile& file = numbered(files_, number, Mode::input);
    int c = peek(file.handle);
    if (std::ferror(file.handle)) fail(file, EIO);
    return c == EOF || c == ctrl_z;
}

std::string Platform::read_record(int number) {
    TextFile& file = numbered(files_, number, Mode::input);
    if (end_of_file(number)) throw PlatformError(error_code::input_past_end, "input past end of " + file.name);
    int first = skip_leading_blanks(file.handle);
    std::string record;
    if (first == '"') {
        std::getc(file.handle);
        record = quoted_record(file.handle);
    } else {
        record = plain_record(file.handle);
    }
    if (std::ferror(file.handle)) fail(file, EIO);
    return record;
}

void Platform::write_line(int number, std::string_view text) {
    TextFile& file = numbered(files_, number);
    if (file.mode != Mode::output && file.mode != Mode::append)
        throw std::logic_error("file " + std::to_string(number) + " is not open for writing");
    std::string line(text);
    line += "\r\n";
    if (std::fwrite(line.data(), 1, line.size(), file.handle) != line.size()) fail(file, errno);
}

void Platform::close_file(int number) {
    TextFile& file = numbered(files_, number);
    if (file.mode == Mode::closed) return;
    if (file.mode == Mode::output && ::fsync(::fileno(file.handle)) != 0) fail(file, errno);
    std::FILE* handle = file.handle;
    file.handle = nullptr;
    if (std::fclose(handle) != 0 && file.mode != Mode::input) fail(file, errno);
    if (file.mode == Mode::output && std::rename(file.temp_path.c_str(), file.target_path.c_str()) != 0)
        fail(file, errno);
    reset(file);
}

}  // namespace kelno
