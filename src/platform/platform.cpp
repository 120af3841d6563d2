/*
 * Screen calls go to the one framebuffer, and those that can change pixels then call
 * after_drawing, so that a window can present the result. Typed answers are built on the same
 * calls: typed_answer prints the prompt, read_typed echoes keys from poll_key until Enter, and the
 * answer is cut from the typed text afterwards. While read_typed runs, answering_ is true, and
 * shown_pixels reads it to decide whether to lay the text cursor over its copy of the picture.
 */
#include "platform/platform.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <chrono>
#include <iostream>

#include "platform/cursor_keys.h"
#include "platform/font.h"

namespace kelno {

namespace {
constexpr char escape = 27;
constexpr char enter = 13;
constexpr char backspace = 8;
}  // namespace

Platform::~Platform() = default;

void Platform::screen_mode() { clear_screen(); }

void Platform::clear_screen() {
    screen_.clear();
    after_drawing();
}

void Platform::text_colour(int colour) { screen_.set_text_colour(colour); }

void Platform::locate(int row, int column) { screen_.locate(row, column); }

void Platform::print(std::string_view text) {
    screen_.write_text(text);
    after_drawing();
}

void Platform::print_line(std::string_view text) {
    screen_.write_text(text);
    screen_.new_line();
    after_drawing();
}

void Platform::print_number(int value) {
    screen_.write_number(value);
    after_drawing();
}

void Platform::line(int x1, int y1, int x2, int y2, int colour) {
    screen_.line(x1, y1, x2, y2, colour);
    after_drawing();
}

void Platform::box(int x1, int y1, int x2, int y2, int colour) {
    screen_.box(x1, y1, x2, y2, colour);
    after_drawing();
}

void Platform::filled_box(int x1, int y1, int x2, int y2, int colour) {
    screen_.filled_box(x1, y1, x2, y2, colour);
    after_drawing();
}

void Platform::place_pen(int x, int y) { screen_.place_pen(x, y); }

void Platform::draw_macro(std::string_view macro) {
    screen_.draw_macro(macro);
    after_drawing();
}

std::string Platform::poll_key_with_arrows() { return with_arrow_as_letter(poll_key()); }

// Blanks out the last `count` echoed characters and leaves the cursor where
// the first of them stood.
void Platform::erase_typed(std::size_t count) {
    const int row = screen_.cursor_row();
    // The subtraction holds only within one row, which the length limit in read_typed provides.
    // With the cursor at column 8 and a count of 3, columns 5 to 7 are blanked and the cursor ends
    // at 5.
    const int column = screen_.cursor_column() - static_cast<int>(count);
    screen_.locate(row, column);
    screen_.write_text(std::string(count, ' '));
    screen_.locate(row, column);
    after_drawing();
}

namespace {

// Set while its owner lives, so also an end of the program in the middle of
// an answer clears it.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag_;
};

}  // namespace

std::string Platform::typed_answer() {
    print("? ");
    std::string typed = read_typed();
    print_line();
    // With nothing but blanks typed, the search gives npos, and min turns that into the size, a
    // valid start for substr. "  12, 5" gives first 2 and a comma at 4, so "12"; without a comma
    // the huge count is clipped to the end.
    const std::size_t first = std::min(typed.find_first_not_of(' '), typed.size());
    return typed.substr(first, typed.find(',', first) - first);
}

// Enter ends the typing; the text cursor shows only until then.
std::string Platform::read_typed() {
    const RaisedFlag typing(answering_);
    // One column stays free for the cursor: from column 3, 37 characters fit in columns 3 to 39
    // and the cursor ends at 40, so the echo does not wrap.
    const auto room = static_cast<std::size_t>(std::max(0, Framebuffer::columns - screen_.cursor_column()));
    std::string typed;
    for (;;) {
        const std::string key = poll_key();
        // An empty string means no key is waiting, and a special key has two characters; neither
        // belongs in an answer.
        if (key.size() != 1) continue;
        const char c = key[0];
        if (c == enter) return typed;
        if (c == escape) {
            erase_typed(typed.size());
            typed.clear();
        } else if (c == backspace) {
            // Erasing here would move back into the prompt.
            if (typed.empty()) continue;
            erase_typed(1);
            typed.pop_back();
        } else if (std::isprint(static_cast<unsigned char>(c)) && typed.size() < room) {
            typed += c;
            print(key);
        }
    }
}

// The cursor is drawn over the cell in the text colour, underscore pixels
// only, and never into the framebuffer: screenshots and the text grid show
// the screen without it.
Framebuffer::Pixels Platform::shown_pixels(bool cursor_on) const {
    Framebuffer::Pixels pixels = screen_.pixels();
    const int row = screen_.cursor_row();
    const int column = screen_.cursor_column();
    // Past column 40 the wrap is still pending, and the index below would run into the next pixel
    // row, or past the array on the last one.
    if (!answering_ || !cursor_on || column > Framebuffer::columns) return pixels;
    const auto& glyph = font_glyph('_');
    for (int r = 0; r < 8; ++r)
        for (int b = 0; b < 8; ++b)
            if ((glyph[r] >> (7 - b) & 1) != 0)
                pixels[(8 * (row - 1) + r) * Framebuffer::width + 8 * (column - 1) + b] =
                    static_cast<std::uint8_t>(screen_.text_colour());
    return pixels;
}

void Platform::report(std::string_view message) { std::cerr << "kelno: " << message << '\n'; }

std::uint64_t Platform::nanoseconds_since_epoch() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count());
}

bool Platform::fix_seed(std::string_view digits) {
    std::uint64_t seed = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, seed);
    // A sign, a leading blank or a value beyond 64 bits is an error to from_chars; stopping before
    // the end catches the rest, such as "12x".
    if (digits.empty() || error != std::errc{} || stop != end) return false;
    fix_seed(seed);
    return true;
}

}  // namespace kelno
