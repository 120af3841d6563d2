#include "batch/output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kelno::batch {

namespace {

bool is_regular(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

Output::Output(int descriptor) : descriptor_(descriptor), regular_(is_regular(descriptor)) {}

bool Output::write(std::string_view records, const std::vector<std::size_t>& ends) {
    std::size_t written = 0;
    while (written < records.size()) {
        const ssize_t count = ::write(descriptor_, records.data() + written, records.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            failure_ = std::strerror(count < 0 ? errno : ENOSPC);
            cut_back(written, ends);
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// A full disk or a file-size limit takes part of a puzzle's output and then
// refuses the rest: the part goes again, so that a reader of the file never
// meets a record or an explanation cut short. Nothing can be taken back
// from a pipe.
void Output::cut_back(std::size_t written, const std::vector<std::size_t>& ends) const {
    if (!regular_ || written == 0) return;
    std::size_t whole = 0;
    for (std::size_t i = 0; i < ends.size() && ends[i] <= written; ++i) whole = ends[i];
    const off_t end = ::lseek(descriptor_, 0, SEEK_CUR);
    if (end >= 0 && whole < written) (void)!::ftruncate(descriptor_, end - static_cast<off_t>(written - whole));
}

}  // namespace kelno::batch
