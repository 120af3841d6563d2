// Fixed texts of a screen, each at its own text position.
#pragma once

#include <span>
#include <string_view>

#include "platform/platform.h"

namespace kelno {

struct PlacedText {
    int row;
    int column;
    std::string_view text;
};

inline void print_placed(Platform& platform, std::span<const PlacedText> texts) {
    for (const PlacedText& placed : texts) {
        platform.locate(placed.row, placed.column);
        platform.print(placed.text);
    }
}

}  // namespace kelno
