// The 8x8 font of the text grid: one glyph per printable ASCII character.
#pragma once

#include <array>
#include <cstdint>

namespace kelno {

// The eight rows of the glyph of c, top first; bit 7 is the leftmost pixel.
// Characters outside the printable range (32..126) are blank.
const std::array<std::uint8_t, 8>& font_glyph(char c);

}  // namespace kelno
