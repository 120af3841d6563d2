#include "batch/progress.h"

namespace kelno::batch {

namespace {

constexpr auto redraw_interval = std::chrono::milliseconds(100);

}  // namespace

Progress::Progress(std::FILE* terminal, bool shown, long total) : terminal_(terminal), shown_(shown), total_(total) {}

void Progress::advance(long done) {
    done_ += done;
    if (!shown_) return;
    const Clock::time_point now = Clock::now();
    if (now - last_drawn_ < redraw_interval) return;
    last_drawn_ = now;
    draw();
}

void Progress::draw() {
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    const double rate = seconds > 0 ? static_cast<double>(done_) / seconds : 0;
    if (total_ > 0) {
        const double left = rate > 0 ? static_cast<double>(total_ - done_) / rate : 0;
        std::fprintf(terminal_, "\r%ld/%ld  %.0f puzzles/s  %.0f s left\033[K", done_, total_, rate, left);
    } else {
        std::fprintf(terminal_, "\r%ld  %.0f puzzles/s\033[K", done_, rate);
    }
    std::fflush(terminal_);
    drawn_ = true;
}

void Progress::clear() {
    if (!drawn_) return;
    std::fputs("\r\033[K", terminal_);
    drawn_ = false;
}

void Progress::finish() {
    clear();
    std::fflush(terminal_);
}

}  // namespace kelno::batch
