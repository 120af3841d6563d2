/*
 * Opens the named file, counts its records up to the cap and closes it on return; a failed open
 * gives nothing, not zero.
 */
#include "files/puzzle_count.h"

#include <cstdio>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/record_reader.h"

namespace kelno {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Without blocking, so that a fifo is refused at once, as the loader refuses it.
File open_regular_file(const std::string& name) {
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return {nullptr, std::fclose};
    struct stat info {};
    std::FILE* handle = nullptr;
    if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode)) handle = ::fdopen(descriptor, "rb");
    // fdopen takes over the descriptor only when it succeeds; after a failed check or a failed
    // fdopen it would leak unless closed here.
    if (handle == nullptr) ::close(descriptor);
    return {handle, std::fclose};
}

}  // namespace

std::optional<long> puzzle_count_of(const std::string& name) {
    const File file = open_regular_file(name);
    if (!file) return std::nullopt;
    const long count = count_records(file.get(), most_puzzles, [] {});
    // A read error can end the reading as the file's end does, so a count that may be partial is
    // dropped.
    if (std::ferror(file.get())) return std::nullopt;
    return count;
}

}  // namespace kelno
