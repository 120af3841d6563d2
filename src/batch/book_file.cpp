/*
 * Checks the target, makes a hidden temporary file in the target's folder, and at the end either
 * renames it over the target or unlinks it. The caller writes through the descriptor between
 * construction and keep().
 */
#include "batch/book_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "batch/line_reader.h"

namespace kelno::batch {

namespace {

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

void check_target(const std::string& target) {
    struct stat status {};
    if (target.empty() || target.back() == '/') throw ReadError(target, EISDIR);
    // A name that cannot be looked up passes, since a new file is a normal target; if its folder
    // is missing, mkostemp fails later.
    if (::stat(target.c_str(), &status) != 0) return;
    if (S_ISDIR(status.st_mode)) throw ReadError(target, EISDIR);
    if (::access(target.c_str(), W_OK) != 0) throw ReadError(target, errno);
}

// A new file gets the mode any program's new file gets: 0666 less the umask.
void set_usual_mode(int descriptor) {
    // umask can only be read by setting it, hence the second call that puts it back. With a mask
    // of 022 the file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    (void)!::fchmod(descriptor, 0666 & ~mask);
}

}  // namespace

BookFile::BookFile(std::string target) : target_(std::move(target)) {
    check_target(target_);
    const std::string folder = folder_of(target_);
    // "out/a.pdf" gives "out/.a.pdf.XXXXXX"; staying in the same folder keeps the rename within
    // one file system.
    temporary_ = (folder == "/" ? "" : folder) + "/." + base_of(target_) + ".XXXXXX";
    std::vector<char> name(temporary_.begin(), temporary_.end());
    name.push_back('\0');
    descriptor_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor_ < 0) throw ReadError(target_, errno);
    temporary_ = name.data();
    set_usual_mode(descriptor_);
}

BookFile::~BookFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!kept_) ::unlink(temporary_.c_str());
}

bool BookFile::keep() {
    const int closed = ::close(descriptor_);
    // Cleared even when close failed, so that the destructor does not close the number again.
    descriptor_ = -1;
    if (closed != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
        failure_ = std::strerror(errno);
        return false;
    }
    kept_ = true;
    return true;
}

}  // namespace kelno::batch
