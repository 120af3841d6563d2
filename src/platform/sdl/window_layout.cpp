/*
 * Works out the window size for a given scale and, the other way round, where the picture goes in
 * a given window.
 */
#include "platform/sdl/window_layout.h"

#include <algorithm>

#include "platform/framebuffer.h"

namespace kelno {

int window_width_at(int scale) { return (Framebuffer::width + 2 * picture_border) * scale; }

int window_height_at(int scale) { return (Framebuffer::height + 2 * picture_border) * scale; }

PictureArea picture_area(int window_width, int window_height) {
    // A 1000x700 window allows 1000 / 336 = 2 across and 700 / 216 = 3 down, so the scale is 2 and
    // the 640x400 picture starts at (180, 150).
    const int scale = std::max(1, std::min(window_width / window_width_at(1), window_height / window_height_at(1)));
    const int width = Framebuffer::width * scale;
    const int height = Framebuffer::height * scale;
    return {(window_width - width) / 2, (window_height - height) / 2, width, height};
}

}  // namespace kelno
