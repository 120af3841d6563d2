// The book's PDF is written to a temporary file beside its target and takes
// the target's name only once it is whole, so that a failed or stopped run
// leaves no partial file (and an earlier book of that name stays as it was).
#pragma once

#include <string>

namespace kelno::batch {

class BookFile {
public:
    // Throws ReadError (the tool's "cannot even start") when the target is a
    // folder or cannot be written, or no file can be made beside it.
    explicit BookFile(std::string target);
    // Removes the temporary file unless it was kept.
    ~BookFile();
    BookFile(const BookFile&) = delete;
    BookFile& operator=(const BookFile&) = delete;

    int descriptor() const { return descriptor_; }
    // Closes the file and gives it the target's name; false, with the
    // reason in `failure`, when that failed.
    bool keep();
    const std::string& failure() const { return failure_; }

private:
    std::string target_;
    std::string temporary_;
    int descriptor_ = -1;
    bool kept_ = false;
    std::string failure_;
};

}  // namespace kelno::batch
