// The platform in a real window: the framebuffer scaled by a whole factor,
// keys from SDL's text and key events, a square-wave beep.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/platform.h"

namespace kelno {

class SdlPlatform : public Platform {
public:
    // Opens the window; throws std::runtime_error when there is no display.
    SdlPlatform();
    ~SdlPlatform() override;

    void beep() override;
    // Waits a few milliseconds for a key, so a polling loop does not spin.
    std::string poll_key() override;
    void keep_alive() override;

protected:
    void after_drawing() override;

private:
    void release();
    void open_audio();
    void open_audio_device();
    void handle(const SDL_Event& event);
    void pump_events();
    // Presents and handles window events when the last time is long enough ago.
    void refresh_when_due();
    void present();
    // The text cursor's blink phase now: on, while an answer is typed.
    bool cursor_on() const;
    void throw_if_closed() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_AudioDeviceID audio_ = 0;
    int audio_rate_ = 0;
    std::vector<std::uint32_t> frame_ = std::vector<std::uint32_t>(Framebuffer::width * Framebuffer::height);
    std::deque<std::string> keys_;
    std::uint64_t last_present_ = 0;
    // Drawn on since the last present.
    bool dirty_ = true;
    bool closed_ = false;
    bool cursor_shown_ = false;
};

}  // namespace kelno
