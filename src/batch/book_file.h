// The book's PDF goes where its name says. A regular file, or a name not
// there yet, is written as a temporary file beside it that takes the name
// only once it is whole, so that a failed or stopped run leaves no partial
// file (and an earlier book of that name stays as it was); a symbolic link
// stays a link, its target taking the new book. Anything else (standard
// output as "-", a FIFO, a device) cannot be replaced and is written
// straight through, so that a book can be piped.
#pragma once

#include <string>
#include <vector>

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
    void open_through();
    void open_temporary();

    std::string target_;     // as the command line names it
    std::string temporary_;  // empty when written straight through
    std::string final_;      // the file the temporary one becomes
    int descriptor_ = -1;
    bool owned_ = true;      // standard output stays open
    bool kept_ = false;
    std::string failure_;
};

// Throws ReadError when `target` is a file that is also one of `inputs`
// (none, or "-", is standard input): the book would take the place of the
// puzzles it is made of.
void refuse_input_as_output(const std::string& target, const std::vector<std::string>& inputs);

}  // namespace kelno::batch
