// A file-size limit for the current process while it is in scope. Writes
// beyond it fail with EFBIG: SIGXFSZ, which the kernel would send for them,
// is ignored meanwhile, as the program does at start-up. Shared by the file
// tests and the session fuzz target.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace kelno::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_handler_)(int) = nullptr;
};

}  // namespace kelno::test
