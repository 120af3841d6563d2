/*
 * Keeps one line of progress on a terminal, rewritten in place. advance() counts finished work
 * and, at most once per redraw interval, has draw() compose the text and put_line() write it over
 * the last one. drawn_length_ tells put_line() and clear() how much there is to cover, 0 meaning
 * an empty line. finish() wipes the line and, if one was ever drawn, leaves a closing total.
 */
#include "batch/progress.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "batch/run_report.h"

namespace kelno::batch {

namespace {

constexpr auto redraw_interval = std::chrono::milliseconds(100);
// Before this, the rate is mostly the start of the threads and the count
// of the lines, and the time left would be a guess.
constexpr double seconds_before_time_left = 1.0;
constexpr long parts_before_time_left = 20;  // a twentieth of the work done

bool understands_escapes() {
    const char* term = std::getenv("TERM");
    return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

std::string formatted(const char* format, auto... values) {
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

bool same_device(int first, int second) {
    struct stat a {}, b {};
    // Two descriptors can be separate openings of one terminal, so the device and inode are
    // compared, not the descriptor numbers.
    return ::fstat(first, &a) == 0 && ::fstat(second, &b) == 0 && a.st_rdev == b.st_rdev && a.st_ino == b.st_ino;
}

}  // namespace

bool progress_wanted(std::FILE* out, std::FILE* err, bool quiet) {
    const int out_descriptor = ::fileno(out);
    const int err_descriptor = ::fileno(err);
    if (quiet || ::isatty(err_descriptor) != 1) return false;
    // On a terminal that also shows the records, the progress line would be mixed in with them.
    return ::isatty(out_descriptor) != 1 || !same_device(out_descriptor, err_descriptor);
}

Progress::Progress(std::FILE* terminal, bool shown, long total, const char* unit)
    : terminal_(terminal), shown_(shown), total_(total), unit_(unit), escapes_(understands_escapes()) {}

void Progress::advance(long done) {
    // Counted before either return, so that steps which draw nothing still reach the totals.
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
    std::string text = total_ > 0 ? formatted("%ld/%ld %s", done_, total_, unit_) : formatted("%ld %s", done_, unit_);
    text += formatted("  %.0f/s", rate);
    // With 1000 in total, the time left needs 50 done (50 * 20 = 1000) and a full second. At 100
    // done in 2 s, the rate is 50/s and 900 / 50 gives 18 s left.
    const bool time_left_known =
        total_ > 0 && seconds >= seconds_before_time_left && done_ * parts_before_time_left >= total_ && rate > 0;
    if (time_left_known) text += formatted("  %.0f s left", static_cast<double>(total_ - done_) / rate);
    put_line(text);
    ever_drawn_ = true;
}

// Without escape codes, blanks cover what a longer line before left.
void Progress::put_line(const std::string& text) {
    std::string line = "\r" + text;
    if (escapes_) {
        line += "\033[K";
    } else if (text.size() < drawn_length_) {
        // A text of 25 characters after one of 30 gets 5 blanks, then is written again so that the
        // cursor stops at its end.
        line += std::string(drawn_length_ - text.size(), ' ') + "\r" + text;
    }
    std::fputs(line.c_str(), terminal_);
    std::fflush(terminal_);
    drawn_length_ = text.size();
}

void Progress::clear() {
    if (drawn_length_ == 0) return;
    std::fputs(escapes_ ? "\r\033[K" : ("\r" + std::string(drawn_length_, ' ') + "\r").c_str(), terminal_);
    drawn_length_ = 0;
}

void Progress::finish() {
    if (!shown_) return;
    clear();
    if (ever_drawn_) {
        const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        std::fprintf(terminal_, "%s: %ld %s in %.2f s\n", program_name, done_, unit_, seconds);
    }
    std::fflush(terminal_);
}

}  // namespace kelno::batch
