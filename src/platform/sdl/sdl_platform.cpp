/*
 * Shows the framebuffer in an SDL window, queues key presses and sounds a beep. Drawing marks the
 * picture dirty, and it reaches the window once 30 ms have passed since the last present, at a key
 * poll or on a window event. SDL events go through one handler, which fills the key queue or notes
 * that the window was closed. The closing then surfaces as ProgramEnd from a key poll or a due
 * refresh, so a long computation has to draw or call keep_alive to notice it.
 */
#include "platform/sdl/sdl_platform.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <alsa/asoundlib.h>

#include "platform/colours.h"
#include "platform/palette.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/window_layout.h"

namespace kelno {

namespace {

constexpr int default_scale = 3;
constexpr std::uint64_t present_interval_ms = 30;
constexpr int poll_wait_ms = 10;
// On and off about as fast as the classic text cursor blinked.
constexpr std::uint64_t cursor_blink_ms = 270;
constexpr int beep_hz = 800;
constexpr int beep_ms = 150;
constexpr std::int16_t beep_amplitude = 6000;

void ignore_alsa_error(const char*, int, const char*, int, const char*, ...) {}

// Packs a palette index into the texture's ARGB8888 layout with full opacity: red 0xAA, green
// 0x55, blue 0 gives 0xFFAA5500.
std::uint32_t argb(std::uint8_t colour) {
    const Rgb& c = ega_palette[colour];
    return 0xFF000000u | std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
}

}  // namespace

SdlPlatform::SdlPlatform() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    window_ = SDL_CreateWindow("Kelno Sudoku", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               window_width_at(default_scale), window_height_at(default_scale),
                               SDL_WINDOW_RESIZABLE);
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ != nullptr)
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                     Framebuffer::width, Framebuffer::height);
    // One test covers all three steps, since a missing window or renderer leaves the texture null
    // too.
    if (texture_ == nullptr) {
        // Copied before release(), whose SDL calls may replace the error text.
        const std::string reason = SDL_GetError();
        // The destructor does not run when a constructor throws, so the cleanup happens here.
        release();
        throw std::runtime_error("cannot open the window: " + reason);
    }
    SDL_StartTextInput();
    open_audio();
    present();
}

SdlPlatform::~SdlPlatform() { release(); }

// Also runs on a half-built object, hence the tests. What SDL made is destroyed before SDL_Quit,
// the texture before its renderer and the renderer before its window.
void SdlPlatform::release() {
    if (audio_ != 0) SDL_CloseAudioDevice(audio_);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    audio_ = 0;
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
}

// Without an audio device the beep is silent; the program never waits on it.
// On a machine without a sound card ALSA prints a dozen lines on standard
// error while SDL looks for one, so its printer is quiet for that search.
void SdlPlatform::open_audio() {
    snd_lib_error_set_handler(ignore_alsa_error);
    open_audio_device();
    snd_lib_error_set_handler(nullptr);
}

void SdlPlatform::open_audio_device() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = 22050;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    SDL_AudioSpec got{};
    // The null callback selects queued audio, and allowing no changes makes SDL convert to the
    // device's own format.
    audio_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (audio_ != 0) audio_rate_ = got.freq;
}

// The tone is queued, never played synchronously; a new beep replaces one
// still sounding.
void SdlPlatform::beep() {
    if (audio_ == 0) return;
    const int samples = audio_rate_ * beep_ms / 1000;
    // Samples per half wave, at least 1 because the loop divides by it. At 22050 Hz that is 22050
    // / 1600 = 13, in a tone of 3307 samples.
    const int half_period = std::max(1, audio_rate_ / (2 * beep_hz));
    std::vector<std::int16_t> tone(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i)
        tone[i] = (i / half_period) % 2 == 0 ? beep_amplitude : static_cast<std::int16_t>(-beep_amplitude);
    SDL_ClearQueuedAudio(audio_);
    SDL_QueueAudio(audio_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(std::int16_t)));
    // A device opens paused, so the first beep needs this to be heard.
    SDL_PauseAudioDevice(audio_, 0);
}

void SdlPlatform::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_TEXTINPUT:
        // Letters come as typed, so "E" stays "E"; a character beyond ASCII
        // is a special key.
        for (const char* c = event.text.text; *c != '\0'; ++c) {
            // In UTF-8 only a character's first byte has both top bits set; the bytes after it
            // match neither test, so "é" (C3 A9) queues one key. The length 2 is given because the
            // code starts with a zero byte.
            if (static_cast<unsigned char>(*c) < 128)
                keys_.emplace_back(1, *c);
            else if ((static_cast<unsigned char>(*c) & 0xC0) == 0xC0)
                keys_.emplace_back("\0\x01", 2);
        }
        break;
    case SDL_KEYDOWN:
        // Keys that also send a text event come back empty here, so they are not queued twice.
        if (std::string key = sdl_key(event.key.keysym.sym, event.key.keysym.scancode); !key.empty())
            keys_.push_back(std::move(key));
        break;
    case SDL_WINDOWEVENT:
        present();
        break;
    default:
        break;
    }
}

void SdlPlatform::pump_events() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);
}

void SdlPlatform::throw_if_closed() const {
    if (closed_) throw ProgramEnd{};
}

bool SdlPlatform::cursor_on() const {
    return answering() && (SDL_GetTicks64() / cursor_blink_ms) % 2 == 0;
}

// The screen is brought up to date before any wait. A closed window wins over keys still queued,
// and an empty string means no key came within the wait.
std::string SdlPlatform::poll_key() {
    pump_events();
    if (dirty_ || cursor_on() != cursor_shown_) present();
    throw_if_closed();
    if (keys_.empty()) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, poll_wait_ms) != 0) handle(event);
        throw_if_closed();
    }
    if (keys_.empty()) return {};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

void SdlPlatform::refresh_when_due() {
    if (SDL_GetTicks64() - last_present_ < present_interval_ms) return;
    pump_events();
    if (dirty_) present();
    throw_if_closed();
}

void SdlPlatform::keep_alive() { refresh_when_due(); }

void SdlPlatform::after_drawing() {
    dirty_ = true;
    refresh_when_due();
}

// The picture where window_layout puts it; around it the colour the screen
// clears to, so the border looks like the picture's own background.
void SdlPlatform::present() {
    // The phase is read once and kept, so poll_key compares against what is really on screen.
    cursor_shown_ = cursor_on();
    const Framebuffer::Pixels pixels = shown_pixels(cursor_shown_);
    std::transform(pixels.begin(), pixels.end(), frame_.begin(), argb);
    SDL_UpdateTexture(texture_, nullptr, frame_.data(), Framebuffer::width * sizeof(std::uint32_t));
    int window_width = 0;
    int window_height = 0;
    SDL_GetRendererOutputSize(renderer_, &window_width, &window_height);
    const PictureArea area = picture_area(window_width, window_height);
    const SDL_Rect target{area.x, area.y, area.width, area.height};
    const Rgb& background = ega_palette[colour_black];
    SDL_SetRenderDrawColor(renderer_, background.red, background.green, background.blue, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
    last_present_ = SDL_GetTicks64();
    dirty_ = false;
}

}  // namespace kelno
