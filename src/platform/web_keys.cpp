#include "platform/web_keys.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace kelno {

namespace {

struct PlainKey {
    std::string_view name;
    const char* key;
};

constexpr std::array<PlainKey, 3> plain_keys{{
    {"Escape", "\x1b"},
    {"Enter", "\r"},
    {"Backspace", "\b"},
}};

struct UsageCode {
    std::string_view code;
    int usage;
};

// KeyboardEvent.code of the keys whose window key code is their scancode
// (the USB HID usage): function keys, the navigation block and the keypad.
// Delete, Tab and the lock keys are missing on purpose: the window gives
// nothing for them either.
constexpr UsageCode usage_codes[] = {
    {"F1", 0x3a},          {"F2", 0x3b},           {"F3", 0x3c},          {"F4", 0x3d},
    {"F5", 0x3e},          {"F6", 0x3f},           {"F7", 0x40},          {"F8", 0x41},
    {"F9", 0x42},          {"F10", 0x43},          {"F11", 0x44},         {"F12", 0x45},
    {"PrintScreen", 0x46}, {"Pause", 0x48},        {"Insert", 0x49},      {"Home", 0x4a},
    {"PageUp", 0x4b},      {"End", 0x4d},          {"PageDown", 0x4e},    {"ArrowRight", 0x4f},
    {"ArrowLeft", 0x50},   {"ArrowDown", 0x51},    {"ArrowUp", 0x52},     {"NumpadDivide", 0x54},
    {"NumpadMultiply", 0x55}, {"NumpadSubtract", 0x56}, {"NumpadAdd", 0x57}, {"Numpad1", 0x59},
    {"Numpad2", 0x5a},     {"Numpad3", 0x5b},      {"Numpad4", 0x5c},     {"Numpad5", 0x5d},
    {"Numpad6", 0x5e},     {"Numpad7", 0x5f},      {"Numpad8", 0x60},     {"Numpad9", 0x61},
    {"Numpad0", 0x62},     {"NumpadDecimal", 0x63}, {"ContextMenu", 0x65}, {"NumpadEqual", 0x67},
    {"F13", 0x68},         {"F14", 0x69},          {"F15", 0x6a},         {"F16", 0x6b},
    {"F17", 0x6c},         {"F18", 0x6d},          {"F19", 0x6e},         {"F20", 0x6f},
    {"F21", 0x70},         {"F22", 0x71},          {"F23", 0x72},         {"F24", 0x73},
};

bool is_utf8_lead(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// A typed character is one character; a named key ("Tab", "Shift") is a
// word of ASCII letters and types nothing.
void add_text(std::string_view key, std::vector<std::string>& keys) {
    if (key.size() == 1) {
        if (key[0] >= ' ' && key[0] <= '~') keys.emplace_back(key);
        return;
    }
    if (key.empty() || static_cast<unsigned char>(key[0]) < 0x80) return;
    for (char c : key)
        if (is_utf8_lead(c)) keys.emplace_back("\0\x01", 2);
}

}  // namespace

std::vector<std::string> web_keys(std::string_view key, std::string_view code) {
    const auto plain =
        std::find_if(plain_keys.begin(), plain_keys.end(), [key](const PlainKey& k) { return k.name == key; });
    if (plain != plain_keys.end()) return {plain->key};
    std::vector<std::string> keys;
    const auto usage = std::find_if(std::begin(usage_codes), std::end(usage_codes),
                                    [code](const UsageCode& u) { return u.code == code; });
    if (usage != std::end(usage_codes)) keys.push_back(std::string{'\0', static_cast<char>(usage->usage)});
    add_text(key, keys);
    return keys;
}

}  // namespace kelno
