// Where the 320x200 picture lies in a window of any size: inside a border
// of the background colour, as a monitor's overscan showed it, so the top
// row of text does not touch the window's edge.
#pragma once

namespace kelno {

// The border on each side, in the picture's own pixels at its scale.
inline constexpr int picture_border = 8;

struct PictureArea {
    int x;
    int y;
    int width;
    int height;
    bool operator==(const PictureArea&) const = default;
};

// The window's size at a whole scale factor: the picture and its border.
int window_width_at(int scale);
int window_height_at(int scale);

// Scaled by the largest whole factor at which the picture fits with its
// border (at least 1, so a tiny window shows a part of it), keeping the
// aspect, centred.
PictureArea picture_area(int window_width, int window_height);

}  // namespace kelno
