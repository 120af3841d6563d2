// The numbers of the palette colours the program draws with.
#pragma once

namespace kelno {

inline constexpr int colour_black = 0;
inline constexpr int colour_blue = 1;
inline constexpr int colour_green = 2;
inline constexpr int colour_cyan = 3;
inline constexpr int colour_red = 4;
inline constexpr int colour_light_grey = 7;
inline constexpr int colour_dark_grey = 8;

}  // namespace kelno
