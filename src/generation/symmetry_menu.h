// The lines of the symmetry menu ("0 for no symmetry" to "9 for horizontal
// symmetry"), for whatever names a symmetry by its number.
#pragma once

#include <string_view>

namespace kelno {

inline constexpr int symmetry_count = 10;

std::string_view symmetry_menu_line(int symmetry);

}  // namespace kelno
