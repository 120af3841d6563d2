// The orbit of a cell under a symmetry: the images of its maps, walked in
// the order of the symmetry's image range. Every feature that adds, removes
// or tests a clue does the same to the cell's whole orbit.
#pragma once

namespace kelno {

// A symmetry by its number in the symmetry menu, 0 to 9.
using Symmetry = int;

// The images a symmetry walks: first, first + step, ..., last.
struct ImageRange {
    int first;
    int last;
    int step;
};

struct OrbitCell {
    int x;
    int y;
};

ImageRange image_range(Symmetry symmetry);

// Image `number` of the walk of `symmetry` applied to (x, y).
OrbitCell cell_image(Symmetry symmetry, int number, int x, int y);

// Hands each image cell of (x, y) to act(x, y, last), last being true for
// the final image of the walk.
template <class Act>
void walk_orbit(Symmetry symmetry, int x, int y, Act act) {
    const ImageRange range = image_range(symmetry);
    for (int number = range.first; number <= range.last; number += range.step) {
        const OrbitCell image = cell_image(symmetry, number, x, y);
        act(image.x, image.y, number + range.step > range.last);
    }
}

}  // namespace kelno
