// The progress line on a terminal's standard error: puzzles done (of how
// many, when known), puzzles per second and the time left, drawn again at
// most ten times a second.
#pragma once

#include <chrono>
#include <cstdio>

namespace kelno::batch {

class Progress {
public:
    // total 0: not known (standard input). A progress that is not shown
    // does nothing.
    Progress(std::FILE* terminal, bool shown, long total);

    void advance(long done);
    // Before a message goes to the same terminal.
    void clear();
    // Clears the line for good.
    void finish();

private:
    void draw();

    using Clock = std::chrono::steady_clock;
    std::FILE* terminal_;
    bool shown_;
    long total_;
    long done_ = 0;
    bool drawn_ = false;
    Clock::time_point start_ = Clock::now();
    Clock::time_point last_drawn_{};
};

}  // namespace kelno::batch
