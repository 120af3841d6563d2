// The services every feature uses: screen, sound, keys, typed answers,
// numbered text files and the clock.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framebuffer.h"
#include "platform/platform_error.h"
#include "platform/text_file.h"

namespace kelno {

class Platform {
public:
    Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    virtual ~Platform();

    // --- screen ---
    void screen_mode();
    void clear_screen();
    void text_colour(int colour);
    void locate(int row, int column);
    void print(std::string_view text);
    void print_line(std::string_view text = {});
    void print_number(int value);
    void line(int x1, int y1, int x2, int y2, int colour);
    void box(int x1, int y1, int x2, int y2, int colour);
    void filled_box(int x1, int y1, int x2, int y2, int colour);
    void place_pen(int x, int y);
    void draw_macro(std::string_view macro);
    Framebuffer& screen() { return screen_; }
    const Framebuffer& screen() const { return screen_; }

    // --- sound and keys ---
    virtual void beep() = 0;
    // One key, or "" when none is waiting.
    virtual std::string poll_key() = 0;
    // The same where a cell cursor moves: an arrow key comes as the letter
    // it stands for (cursor_keys.h). Every platform gives the arrows the
    // same codes, so none has to know where a cursor moves.
    std::string poll_key_with_arrows();
    // "? " prompt, echo, Backspace, Escape clears, Enter ends; leading blanks
    // skipped and the answer cut at its first comma. The typed text is kept to
    // the rest of the prompt's row.
    std::string typed_answer();
    // True while a typed answer is being entered.
    bool answering() const { return answering_; }
    // The screen as a window shows it: while an answer is being typed and
    // `cursor_on` (a window blinks it), with the text cursor, an underscore
    // in the cell after the typed text.
    Framebuffer::Pixels shown_pixels(bool cursor_on) const;

    // Keeps a window answering during long work; cheap when called often.
    virtual void keep_alive() {}

    // --- numbered text files (1 for reading, 2 for writing) ---
    // Names are of the current directory, but for the one path given here:
    // the file named on the command line, which may lie anywhere.
    void allow_reading(const std::string& path) { readable_path_ = path; }
    void open_input(int number, const std::string& name);
    void open_output(int number, const std::string& name);
    void open_append(int number, const std::string& name);
    long file_length(int number);
    bool end_of_file(int number);
    // At most record_kept characters of the record (see record_reader.h);
    // the window is kept answering while a long one is read.
    std::string read_record(int number);
    void write_line(int number, std::string_view text);
    void close_file(int number);

    // A failure the program cannot show on the screen any more, such as a
    // recovery file that could not be written; it goes to standard error.
    virtual void report(std::string_view message);

    // --- clock ---
    // The clock at its finest resolution.
    virtual std::uint64_t nanoseconds_since_epoch();
    // For tests that compare runs: the program's random numbers start from
    // this seed instead of the clock's (shell/seeding.h).
    void fix_seed(std::uint64_t seed) { fixed_seed_ = seed; }
    // The same from its decimal digits, as a test writes it; false, and
    // nothing fixed, for anything else.
    bool fix_seed(std::string_view digits);
    std::optional<std::uint64_t> fixed_seed() const { return fixed_seed_; }

protected:
    // Called after drawing; a window presents the screen when it is due.
    virtual void after_drawing() {}
    // Called when a file written or appended to is closed and complete; a
    // browser stores it then.
    virtual void after_file_written() {}

private:
    std::string read_typed();
    void erase_typed(std::size_t count);

    Framebuffer screen_;
    std::array<TextFile, 3> files_{};
    std::string readable_path_;
    std::optional<std::uint64_t> fixed_seed_;
    bool answering_ = false;
};

}  // namespace kelno
