// The numbered text files: only regular files read, records read by the
// classic rules of a puzzle file or one a line, lines written with CR LF, a
// replaced file swapped in whole on close, and a failed write undone.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/record_reader.h"

namespace kelno {

namespace {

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
    case EDQUOT:
    case EFBIG: return error_code::disk_full;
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

bool is_regular_file(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Opened without blocking, so that a fifo with nobody at its other end is
// refused at once instead of waiting for ever; reads and writes block again.
int open_at_once(const std::string& name, int flags) {
    int descriptor = ::open(name.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor >= 0) ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

void reset(TextFile& file) {
    file.handle = nullptr;
    file.mode = Mode::closed;
    file.name.clear();
    file.puzzle_lines = false;
    file.temp_path.clear();
    file.target_path.clear();
    file.original_length = 0;
}

// Undoes an unfinished write: a replacement is thrown away (the old file
// stays as it was), an append is cut back to the length it had, and a file
// that the append itself created is removed, so a failed save never leaves
// an empty file that would later load as the wrong format.
void abandon(TextFile& file) noexcept {
    const bool created = file.mode == Mode::append && !file.target_path.empty();
    if (file.handle != nullptr) {
        if (file.mode == Mode::append && !created) {
            // A device cannot be cut back; then there is nothing to undo.
            [[maybe_unused]] int cut = ::ftruncate(::fileno(file.handle), file.original_length);
        }
        std::fclose(file.handle);
    }
    if (!file.temp_path.empty()) ::unlink(file.temp_path.c_str());
    if (created) ::unlink(file.target_path.c_str());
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

// A folder where no new file can be made (a read-only one) may still hold a
// writable file of the name. That file is then cut to nothing and written in
// place: not the whole-or-nothing swap, but better than leaving a puzzle of an
// earlier run in it. Without such a file, why the new one could not be made
// is the error.
void open_in_place(TextFile& file, const std::string& name, const std::string& target, int make_error) {
    if (!is_regular_file(name)) throw PlatformError(code_of(make_error), "cannot write " + name);
    int descriptor = open_at_once(name, O_WRONLY | O_TRUNC);
    if (descriptor < 0) throw PlatformError(code_of(errno), "cannot write " + name);
    std::FILE* handle = ::fdopen(descriptor, "wb");
    if (handle == nullptr) {
        ::close(descriptor);
        throw PlatformError(code_of(errno), "cannot write " + name);
    }
    file.target_path = target;
    start_writing(file, handle, Mode::output, name);
}

using Files = std::array<TextFile, 3>;

TextFile& numbered(Files& files, int number) { return files.at(static_cast<std::size_t>(number)); }

TextFile& numbered(Files& files, int number, Mode mode) {
    TextFile& file = numbered(files, number);
    if (file.mode != mode) throw std::logic_error("file " + std::to_string(number) + " is not open that way");
    return file;
}

}  // namespace

TextFile::~TextFile() { abandon(*this); }

// Only a regular file is a puzzle file: a directory, a fifo or a device is
// refused as a missing file is. The file's rules of reading are found here,
// once, before its first record is read.
void Platform::open_input(int number, const std::string& name) {
    TextFile& file = numbered(files_, number, Mode::closed);
    if (name.empty() || name != readable_path_) check_name(name);
    int descriptor = open_at_once(name, O_RDONLY);
    if (descriptor < 0) throw PlatformError(code_of(errno), "cannot open " + name);
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        throw PlatformError(error_code::file_access, "not a regular file: " + name);
    }
    std::FILE* handle = ::fdopen(descriptor, "rb");
    if (handle == nullptr) {
        ::close(descriptor);
        throw PlatformError(code_of(errno), "cannot open " + name);
    }
    file.handle = handle;
    file.mode = Mode::input;
    file.name = name;
    file.puzzle_lines = holds_puzzle_lines(handle, [this] { keep_alive(); });
    if (std::ferror(handle)) fail(file, EIO);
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
    if (descriptor < 0) {
        open_in_place(file, name, target, errno);
        return;
    }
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

// The file is created exclusively when missing, so that a failed write
// knows the file is its own to remove.
void Platform::open_append(int number, const std::string& name) {
    TextFile& file = numbered(files_, number, Mode::closed);
    check_name(name);
    int descriptor = open_at_once(name, O_WRONLY | O_APPEND | O_CREAT | O_EXCL);
    const bool created = descriptor >= 0;
    if (!created && errno == EEXIST) descriptor = open_at_once(name, O_WRONLY | O_APPEND);
    if (descriptor < 0) throw PlatformError(code_of(errno), "cannot write " + name);
    if (created) file.target_path = std::filesystem::absolute(name).string();
    std::FILE* handle = ::fdopen(descriptor, "ab");
    if (handle == nullptr) {
        ::close(descriptor);
        file.mode = Mode::append;
        fail(file, errno);
    }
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

bool Platform::end_of_file(int number) {
    TextFile& file = numbered(files_, number, Mode::input);
    bool at_end = at_end_of_records(file.handle);
    if (std::ferror(file.handle)) fail(file, EIO);
    return at_end;
}

std::string Platform::read_record(int number) {
    TextFile& file = numbered(files_, number, Mode::input);
    if (end_of_file(number)) throw PlatformError(error_code::input_past_end, "input past end of " + file.name);
    const std::function<void()> keep_alive_here = [this] { keep_alive(); };
    std::string record = file.puzzle_lines ? next_line_record(file.handle, keep_alive_here)
                                           : next_record(file.handle, keep_alive_here);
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
    if (!file.temp_path.empty() && std::rename(file.temp_path.c_str(), file.target_path.c_str()) != 0)
        fail(file, errno);
    const bool written = file.mode != Mode::input;
    reset(file);
    if (written) after_file_written();
}

}  // namespace kelno
