// The platform in a web page (Emscripten): the framebuffer drawn into the
// page's canvas, keys from its key presses with the window's codes, the
// beep by Web Audio, files in the browser's storage. The page's side is
// web/library.js; the blocking loops yield to the browser through ASYNCIFY.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace kelno {

class WebPlatform : public Platform {
public:
    WebPlatform();

    void beep() override;
    // Waits, yielding to the browser, until a key comes or the cursor's
    // blink is due.
    std::string poll_key() override;
    void keep_alive() override;
    // Shown on the page as well as on the browser's console.
    void report(std::string_view message) override;
    // Tells the page that the program has ended.
    void program_ended();

protected:
    void after_drawing() override;
    void after_file_written() override;

private:
    void take_page_keys();
    void refresh_when_due();
    void present();
    bool cursor_on() const;
    void throw_if_closed();

    // The canvas's pixels, one word of red, green, blue and alpha bytes each.
    std::vector<std::uint32_t> frame_ = std::vector<std::uint32_t>(Framebuffer::width * Framebuffer::height);
    std::deque<std::string> keys_;
    // When the browser last had its turn: a wait for a key or a yield.
    double last_turn_ = 0;
    // Drawing calls since the clock was last read for one.
    int draws_unclocked_ = 0;
    bool dirty_ = true;
    bool cursor_shown_ = false;
    bool closed_ = false;
};

}  // namespace kelno
