// The keys a web page's key press gives: the same as the window's for the
// same key (sdl_keys.h and the window's text events), so a session typed
// into the page is the session typed into the window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelno {

// From KeyboardEvent.key and KeyboardEvent.code: Escape, Enter and
// Backspace as their characters; a key that types no character as the
// two-character code of cursor_keys.h, by its USB HID usage number; an
// ASCII character as itself and any other character as the code no caller
// takes. A keypad digit gives its code and then its digit, as the window's
// key event and text event do. Tab, Delete and the modifiers give nothing.
std::vector<std::string> web_keys(std::string_view key, std::string_view code);

}  // namespace kelno
