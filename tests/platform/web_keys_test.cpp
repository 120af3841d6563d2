#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cursor_keys.h"
#include "platform/web_keys.h"

namespace kelno {
namespace {

using Keys = std::vector<std::string>;

std::string code(int usage) { return std::string{'\0', static_cast<char>(usage)}; }

// The window's keys for the same presses: sdl_keys_test.cpp and the
// window's text events.
TEST(WebKeys, EveryPressGivesTheWindowsKeys) {
    const struct {
        const char* key;
        const char* code;
        Keys keys;
    } cases[] = {
        {"ArrowUp", "ArrowUp", {std::string(arrow_up_key)}},
        {"ArrowDown", "ArrowDown", {std::string(arrow_down_key)}},
        {"ArrowLeft", "ArrowLeft", {std::string(arrow_left_key)}},
        {"ArrowRight", "ArrowRight", {std::string(arrow_right_key)}},
        {"Escape", "Escape", {"\x1b"}},
        {"Enter", "Enter", {"\r"}},
        {"Enter", "NumpadEnter", {"\r"}},
        {"Backspace", "Backspace", {"\b"}},
        {"F1", "F1", {code(0x3a)}},
        {"PageUp", "PageUp", {code(0x4b)}},
        {"e", "KeyE", {"e"}},
        {"E", "KeyE", {"E"}},
        {"5", "Digit5", {"5"}},
        {" ", "Space", {" "}},
        {"'", "Quote", {"'"}},
        // A keypad digit: the key's code, then the digit typed; without
        // Num Lock the code alone, never an arrow.
        {"5", "Numpad5", {code(0x5d), "5"}},
        {"ArrowUp", "Numpad8", {code(0x60)}},
        // A character beyond ASCII is a special key.
        {"\xc3\xa9", "KeyE", {code(1)}},
        {"Tab", "Tab", {}},
        {"Delete", "Delete", {}},
        {"Shift", "ShiftLeft", {}},
        {"Control", "ControlRight", {}},
        {"CapsLock", "CapsLock", {}},
        {"Dead", "BracketLeft", {}},
        {"Unidentified", "", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(web_keys(c.key, c.code), c.keys) << c.key << " " << c.code;
}

// As in the window, only the arrow keys themselves move a cursor.
TEST(WebKeys, OnlyTheArrowKeysGiveArrowLetters) {
    const char* codes[] = {"Numpad2", "Numpad4", "Numpad6", "Numpad8", "Home", "End", "PageDown", "Insert"};
    for (const char* press : codes)
        for (const std::string& key : web_keys("Unidentified", press))
            EXPECT_EQ(with_arrow_as_letter(key), key) << press;
}

}  // namespace
}  // namespace kelno
