#include "platform/web/web_platform.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/palette.h"
#include "platform/web_keys.h"

// The page's side, in web/library.js.
extern "C" {
void kelno_present(const std::uint8_t* rgba);
void kelno_beep();
// Waits at most `milliseconds` for a key or the closing of the page.
void kelno_wait(int milliseconds);
// Gives the browser its turn: events, painting.
void kelno_yield();
// Copies the next key press into the buffers, or returns 0 when none waits.
int kelno_next_press(char* key, int key_size, char* code, int code_size);
int kelno_page_closed();
void kelno_file_written();
void kelno_report(const char* message);
void kelno_ended();
// The browser's wall clock in milliseconds.
double kelno_clock();
}

namespace kelno {

namespace {

// As in the window: the screen is shown and the page answers at least this
// often during long work.
constexpr double turn_interval_ms = 30;
constexpr double cursor_blink_ms = 270;
constexpr int press_buffer = 64;
// The browser's clock is a call out of the program that costs far more than
// a drawing call, which takes microseconds at most, so a burst of drawing
// reads it only once in so many calls.
constexpr int draws_per_clock_reading = 64;

// Each colour as the canvas's four bytes, red first, in one word: WebAssembly
// is little-endian, so the word's lowest byte comes first in memory.
constexpr std::array<std::uint32_t, ega_palette.size()> rgba_words = [] {
    std::array<std::uint32_t, ega_palette.size()> words{};
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = ega_palette[i].red | ega_palette[i].green << 8 | ega_palette[i].blue << 16 | 0xFFU << 24;
    return words;
}();

}  // namespace

WebPlatform::WebPlatform() { present(); }

void WebPlatform::beep() { kelno_beep(); }

void WebPlatform::take_page_keys() {
    char key[press_buffer];
    char code[press_buffer];
    while (kelno_next_press(key, press_buffer, code, press_buffer) != 0)
        for (std::string& typed : web_keys(key, code)) keys_.push_back(std::move(typed));
}

// The page can only close while the program waits or yields, so it is
// asked after those; once closed, the platform says so without asking.
void WebPlatform::throw_if_closed() {
    if (!closed_ && kelno_page_closed() != 0) closed_ = true;
    if (closed_) throw ProgramEnd{};
}

bool WebPlatform::cursor_on() const {
    return answering() && std::fmod(kelno_clock() / cursor_blink_ms, 2.0) < 1.0;
}

// Keys typed ahead are taken without a wait, so the browser gets its turn
// here too when it is due. The screen is shown before every wait; between
// keys typed ahead it is shown at the browser's turns, as the page could
// not paint it any sooner.
std::string WebPlatform::poll_key() {
    refresh_when_due();
    take_page_keys();
    if (keys_.empty()) {
        if (dirty_ || cursor_on() != cursor_shown_) present();
        // Until the blink's next turn, so the cursor changes on time.
        const double now = kelno_clock();
        const double next_blink = (std::floor(now / cursor_blink_ms) + 1) * cursor_blink_ms;
        kelno_wait(answering() ? static_cast<int>(std::ceil(next_blink - now)) : 1000);
        last_turn_ = kelno_clock();
        throw_if_closed();
        take_page_keys();
    }
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

// A closed page gets no more turns: the tab may go at any moment, so the
// program must end without waiting on the browser again.
void WebPlatform::refresh_when_due() {
    if (closed_) throw ProgramEnd{};
    // The wall clock goes back when the system's clock is set back; the turn
    // is then due at once rather than after the time set back.
    const double since_turn = kelno_clock() - last_turn_;
    if (since_turn >= 0 && since_turn < turn_interval_ms) return;
    if (dirty_) present();
    kelno_yield();
    last_turn_ = kelno_clock();
    throw_if_closed();
}

void WebPlatform::keep_alive() { refresh_when_due(); }

void WebPlatform::after_drawing() {
    dirty_ = true;
    if (++draws_unclocked_ < draws_per_clock_reading) return;
    draws_unclocked_ = 0;
    refresh_when_due();
}

void WebPlatform::after_file_written() { kelno_file_written(); }

void WebPlatform::report(std::string_view message) {
    Platform::report(message);
    kelno_report(std::string(message).c_str());
}

void WebPlatform::program_ended() {
    present();
    kelno_ended();
}

void WebPlatform::present() {
    cursor_shown_ = cursor_on();
    const Framebuffer::Pixels pixels = shown_pixels(cursor_shown_);
    std::transform(pixels.begin(), pixels.end(), frame_.begin(),
                   [](std::uint8_t colour) { return rgba_words[colour]; });
    kelno_present(reinterpret_cast<const std::uint8_t*>(frame_.data()));
    dirty_ = false;
}

}  // namespace kelno
