/*
 * Checks how sdl_key turns an SDL press, given as keycode and scancode, into a key string. The
 * first test compares listed pairs with the strings expected, empty where the press itself gives
 * no key. The second sweeps the scancode range through window_key and fails if a key outside the
 * four arrows yields an arrow's string.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/cursor_keys.h"
#include "platform/sdl/sdl_keys.h"

namespace kelno {
namespace {

// The macro sets SDL's scancode mask bit, which gives the real keycode of keys without a
// character, such as the arrows, but not of letters, whose keycode is the character itself.
std::string window_key(SDL_Scancode scancode) { return sdl_key(SDL_SCANCODE_TO_KEYCODE(scancode), scancode); }

TEST(SdlKeys, KeysWithoutTextGiveTheirCodes) {
    const struct {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        std::string key;
    } cases[] = {
        {SDLK_UP, SDL_SCANCODE_UP, std::string(arrow_up_key)},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, std::string(arrow_down_key)},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, std::string(arrow_left_key)},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, std::string(arrow_right_key)},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, "\x1b"},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, "\r"},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, "\r"},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, "\b"},
        {SDLK_F1, SDL_SCANCODE_F1, std::string{'\0', static_cast<char>(SDL_SCANCODE_F1)}},
        // Letters, digits and the blank come as text events.
        {SDLK_i, SDL_SCANCODE_I, ""},
        {SDLK_5, SDL_SCANCODE_5, ""},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, ""},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, ""},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, ""},
        {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sdl_key(c.sym, c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
}

// Only the arrow keys themselves give the arrows' codes, so no other key
// of the window (a keypad key, Page Up, a media key) moves a cursor.
TEST(SdlKeys, NoOtherKeyGivesAnArrowCode) {
    const std::set<SDL_Scancode> arrows{SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT};
    const std::set<std::string> arrow_codes{std::string(arrow_up_key), std::string(arrow_down_key),
                                            std::string(arrow_left_key), std::string(arrow_right_key)};
    // The sweep runs past 255 because a key string may hold just one byte of the scancode: 338 has
    // the same low byte as SDL_SCANCODE_UP, 82.
    for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
        const auto scancode = static_cast<SDL_Scancode>(code);
        if (arrows.count(scancode) != 0) continue;
        EXPECT_EQ(arrow_codes.count(window_key(scancode)), 0u) << "scancode " << code;
    }
}

}  // namespace
}  // namespace kelno
