#include "batch/book_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "batch/line_reader.h"
#include "batch/quoted_name.h"
#include "batch/stop_signals.h"

namespace kelno::batch {

namespace {

constexpr const char* standard_stream_name = "-";
// As the kernel allows in one path.
constexpr int most_links = 40;

// The folder part of the name, "." when it has none.
std::string folder_of(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

std::string base_of(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The name a chain of symbolic links ends at, which need not exist yet; the
// name itself when it is no link.
std::string link_target(const std::string& target) {
    std::string name = target;
    for (int hop = 0; hop < most_links; ++hop) {
        struct stat status {};
        if (::lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return name;
        char text[PATH_MAX];
        const ssize_t length = ::readlink(name.c_str(), text, sizeof text - 1);
        if (length < 0) throw ReadError(target, errno);
        const std::string link(text, static_cast<std::size_t>(length));
        name = link.starts_with('/') ? link : folder_of(name) + "/" + link;
    }
    throw ReadError(target, ELOOP);
}

// A new file gets the mode any program's new file gets: 0666 less the umask.
void set_usual_mode(int descriptor) {
    // umask can only be read by setting it, hence the second call that puts it back. With a mask
    // of 022 the file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    (void)!::fchmod(descriptor, 0666 & ~mask);
}

bool output_status(const std::string& name, struct stat& status) {
    if (name == standard_stream_name) return ::fstat(STDOUT_FILENO, &status) == 0;
    return ::stat(name.c_str(), &status) == 0;
}

bool input_status(const std::string& name, struct stat& status) {
    if (name == standard_stream_name) return ::fstat(STDIN_FILENO, &status) == 0;
    return ::stat(name.c_str(), &status) == 0;
}

}  // namespace

BookFile::BookFile(std::string target) : target_(std::move(target)) {
    if (target_ == standard_stream_name) {
        descriptor_ = STDOUT_FILENO;
        owned_ = false;
        return;
    }
    if (target_.empty() || target_.back() == '/') throw ReadError(target_, EISDIR);
    struct stat status {};
    const bool exists = ::stat(target_.c_str(), &status) == 0;
    if (exists && S_ISDIR(status.st_mode)) throw ReadError(target_, EISDIR);
    if (exists && !S_ISREG(status.st_mode)) {
        open_through();
        return;
    }
    if (exists && ::access(target_.c_str(), W_OK) != 0) throw ReadError(target_, errno);
    final_ = link_target(target_);
    open_temporary();
}

BookFile::~BookFile() {
    if (owned_ && descriptor_ >= 0) ::close(descriptor_);
    if (temporary_.empty() || kept_) return;
    ::unlink(temporary_.c_str());
    forget_file_to_remove();
}

// A FIFO or a device: opened as it is, as any program writing to it would.
void BookFile::open_through() {
    descriptor_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor_ < 0) throw ReadError(target_, errno);
}

void BookFile::open_temporary() {
    const std::string folder = folder_of(final_);
    std::string name = (folder == "/" ? "" : folder) + "/." + base_of(final_) + ".XXXXXX";
    descriptor_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor_ < 0) throw ReadError(target_, errno);
    temporary_ = name;
    remove_on_signal(temporary_);
    set_usual_mode(descriptor_);
}

// A signal between the rename and the forgetting removes a name that is
// gone already, which does no harm; the other way round it would leave the
// temporary file.
bool BookFile::keep() {
    const int closed = owned_ ? ::close(descriptor_) : 0;
    descriptor_ = -1;
    const bool renamed = closed == 0 && (temporary_.empty() || ::rename(temporary_.c_str(), final_.c_str()) == 0);
    if (!renamed) {
        failure_ = std::strerror(errno);
        return false;
    }
    kept_ = true;
    if (!temporary_.empty()) forget_file_to_remove();
    return true;
}

void refuse_input_as_output(const std::string& target, const std::vector<std::string>& inputs) {
    struct stat output {};
    if (!output_status(target, output) || !S_ISREG(output.st_mode)) return;
    const std::vector<std::string> standard_input{standard_stream_name};
    for (const std::string& name : inputs.empty() ? standard_input : inputs) {
        struct stat input {};
        if (input_status(name, input) && input.st_dev == output.st_dev && input.st_ino == output.st_ino)
            throw ReadError(quoted_name(target) + " is also an input, so the book was not written");
    }
}

}  // namespace kelno::batch
