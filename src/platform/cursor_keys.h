// The keys that move a cell cursor: the letters "i" up, "m" down, "j" left
// and "k" right, and the arrow keys, which stand for those letters only
// where a cursor moves (Platform::poll_key_with_arrows). Anywhere else, a
// menu or a typed answer, an arrow is a special key that nothing takes.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kelno {

// A key that types no character comes from every platform as two
// characters: a zero byte and the key's USB HID usage number, which is
// SDL's scancode and what a web page's KeyboardEvent.code maps to.
inline constexpr std::string_view arrow_right_key{"\0\x4f", 2};
inline constexpr std::string_view arrow_left_key{"\0\x50", 2};
inline constexpr std::string_view arrow_down_key{"\0\x51", 2};
inline constexpr std::string_view arrow_up_key{"\0\x52", 2};

struct CursorKey {
    char letter;
    std::string_view arrow;
    int dx;
    int dy;
};

inline constexpr std::array<CursorKey, 4> cursor_keys{{
    {'i', arrow_up_key, 0, -1},
    {'m', arrow_down_key, 0, 1},
    {'j', arrow_left_key, -1, 0},
    {'k', arrow_right_key, 1, 0},
}};

// The letter an arrow key stands for; any other key as it is.
inline std::string with_arrow_as_letter(std::string key) {
    for (const CursorKey& cursor_key : cursor_keys)
        if (key == cursor_key.arrow) return std::string(1, cursor_key.letter);
    return key;
}

}  // namespace kelno
