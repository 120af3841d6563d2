// Where the 320x200 picture lies in a window of any size.
#pragma once

namespace kelno {

struct PictureArea {
    int x;
    int y;
    int width;
    int height;
    bool operator==(const PictureArea&) const = default;
};

// The window's size at a whole scale factor.
int window_width_at(int scale);
int window_height_at(int scale);

// Scaled by the largest whole factor that fits (at least 1, so a tiny
// window shows a part of it), keeping the aspect, centred.
PictureArea picture_area(int window_width, int window_height);

}  // namespace kelno
