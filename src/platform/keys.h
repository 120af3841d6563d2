// Keys as the platforms deliver them, and the pair that leaves a feature.
#pragma once

#include <string>
#include <string_view>

namespace kelno {

inline constexpr std::string_view escape_key = "\x1b";
inline constexpr std::string_view enter_key = "\r";

// "e" ends the program through the main loop, Escape brings the menu back.
inline bool is_leave_key(const std::string& key) { return key == "e" || key == escape_key; }

}  // namespace kelno
