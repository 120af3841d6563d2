#include "platform/sdl/sdl_keys.h"

#include <algorithm>
#include <array>

namespace kelno {

namespace {

struct KeyCode {
    SDL_Keycode sdl;
    const char* key;
};

constexpr std::array<KeyCode, 4> plain_keys{{
    {SDLK_ESCAPE, "\x1b"},
    {SDLK_RETURN, "\r"},
    {SDLK_KP_ENTER, "\r"},
    {SDLK_BACKSPACE, "\b"},
}};

bool is_modifier(SDL_Scancode code) {
    return (code >= SDL_SCANCODE_LCTRL && code <= SDL_SCANCODE_RGUI) || code == SDL_SCANCODE_CAPSLOCK ||
           code == SDL_SCANCODE_NUMLOCKCLEAR || code == SDL_SCANCODE_SCROLLLOCK;
}

}  // namespace

// A scancode below 256 keeps its number, so no other key gives an arrow's
// code; the media keys above share the number 0 of an unknown key.
std::string sdl_key(SDL_Keycode sym, SDL_Scancode scancode) {
    const auto plain =
        std::find_if(plain_keys.begin(), plain_keys.end(), [sym](const KeyCode& k) { return k.sdl == sym; });
    if (plain != plain_keys.end()) return plain->key;
    if ((sym & SDLK_SCANCODE_MASK) == 0 || is_modifier(scancode)) return {};
    const int number = scancode < 256 ? scancode : SDL_SCANCODE_UNKNOWN;
    return std::string{'\0', static_cast<char>(number)};
}

}  // namespace kelno
