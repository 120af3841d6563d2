// The progress line on a terminal's standard error: what is done (of how
// much, when known), how fast, and the time left once the run has gone on
// long enough for it to mean something; drawn again at most ten times a
// second, and followed by a closing line with the count and the time.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace kelno::batch {

class Progress {
public:
    // `unit` names what is counted ("lines" of input, or "puzzles" made);
    // total 0: not known (standard input). A progress that is not shown
    // does nothing.
    Progress(std::FILE* terminal, bool shown, long total, const char* unit);

    void advance(long done);
    // Before a message goes to the same terminal.
    void clear();
    // Clears the line for good and, when it was shown, says what was done.
    void finish();

private:
    void draw();
    void put_line(const std::string& text);

    using Clock = std::chrono::steady_clock;
    std::FILE* terminal_;
    bool shown_;
    long total_;
    const char* unit_;
    bool escapes_;        // the terminal understands "erase to the end of the line"
    std::size_t drawn_length_ = 0;  // 0: nothing on the line
    bool ever_drawn_ = false;
    long done_ = 0;
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_drawn_{};
};

// A progress line is drawn on a terminal's standard error, unless the run
// is quiet or its results go to the same terminal, where they would be
// written into the line.
bool progress_wanted(std::FILE* out, std::FILE* err, bool quiet);

}  // namespace kelno::batch
