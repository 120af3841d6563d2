#include "platform/platform.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <iostream>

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

// Blanks out the last `count` echoed characters and leaves the cursor where
// the first of them stood.
void Platform::erase_typed(std::size_t count) {
    const int row = screen_.cursor_row();
    const int column = screen_.cursor_column() - static_cast<int>(count);
    screen_.locate(row, column);
    screen_.write_text(std::string(count, ' '));
    screen_.locate(row, column);
    after_drawing();
}

std::string Platform::typed_answer() {
    print("? ");
    const auto room = static_cast<std::size_t>(std::max(0, Framebuffer::columns - screen_.cursor_column()));
    std::string typed;
    for (;;) {
        const std::string key = poll_key();
        if (key.size() != 1) continue;
        const char c = key[0];
        if (c == enter) break;
        if (c == escape) {
            erase_typed(typed.size());
            typed.clear();
        } else if (c == backspace) {
            if (typed.empty()) continue;
            erase_typed(1);
            typed.pop_back();
        } else if (std::isprint(static_cast<unsigned char>(c)) && typed.size() < room) {
            typed += c;
            print(key);
        }
    }
    print_line();
    const std::size_t first = std::min(typed.find_first_not_of(' '), typed.size());
    return typed.substr(first, typed.find(',', first) - first);
}

void Platform::report(std::string_view message) { std::cerr << "kelno: " << message << '\n'; }

int Platform::seconds_since_midnight() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

// 32 random bits over 2^32: exactly representable, always below 1.
double Platform::random_real() {
    return static_cast<double>(random_()) / 4294967296.0;
}

}  // namespace kelno
