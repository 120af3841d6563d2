// The numbers of the palette colours the program draws with.
#pragma once

#include <array>
#include <string_view>

namespace kelno {

inline constexpr int colour_black = 0;
inline constexpr int colour_blue = 1;
inline constexpr int colour_green = 2;
inline constexpr int colour_cyan = 3;
inline constexpr int colour_red = 4;
inline constexpr int colour_light_grey = 7;
inline constexpr int colour_dark_grey = 8;

// The macro command that sets the pen to colour c: pen_colour_commands[c].
inline constexpr std::array<std::string_view, 16> pen_colour_commands{
    "c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10", "c11", "c12", "c13", "c14", "c15",
};

}  // namespace kelno
