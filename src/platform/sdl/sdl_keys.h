// The key a window's key press gives, apart from the characters, which come
// as SDL's text events.
#pragma once

#include <string>

#include <SDL.h>

namespace kelno {

// Escape, Enter and Backspace as their characters; any other key that types
// no character as the two-character code of cursor_keys.h (so the arrows
// give the arrow codes); "" for keys that give a text event and for the
// modifiers, which are no key of their own.
std::string sdl_key(SDL_Keycode sym, SDL_Scancode scancode);

}  // namespace kelno
