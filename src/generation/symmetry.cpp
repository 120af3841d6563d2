// The ten symmetries, their menu and the eight images of a cell. Every
// feature that adds, removes or tests a clue does the same to the cell's
// whole orbit, walked through these tables.
#include <array>
#include <string_view>

#include "generation/orbit.h"
#include "generation/symmetry_menu.h"

namespace kelno {

namespace {

struct SymmetryEntry {
    std::string_view menu_line;
    ImageRange images;
};

// Each image set is a group of maps of the grid that contains image 4, the
// cell itself.
constexpr std::array<SymmetryEntry, symmetry_count> symmetries{{
    {"0 for no symmetry", {4, 4, 1}},
    {"1 for full symmetry", {1, 8, 1}},
    {"2 for quarter turn symmetry", {4, 7, 1}},
    {"3 for symmetry in both diagonals", {1, 4, 1}},
    {"4 for horizontal and vertical symmetry", {2, 8, 2}},
    {"5 for vertical symmetry", {4, 8, 4}},
    {"6 for half turn symmetry", {4, 6, 2}},
    {"7 for major diagonal symmetry", {3, 4, 1}},
    {"8 for minor diagonal symmetry", {1, 4, 3}},
    {"9 for horizontal symmetry", {2, 4, 2}},
}};

// An image as x' = x0 + xx*x + xy*y and y' = y0 + yx*x + yy*y.
struct Image {
    int x0, xx, xy, y0, yx, yy;
};

constexpr std::array<Image, 9> images{{
    {0, 0, 0, 0, 0, 0},   // no image 0
    {0, 0, 1, 0, 1, 0},   // 1: reflection in the diagonal from the top left
    {0, 1, 0, 8, 0, -1},  // 2: reflection in the middle row
    {8, 0, -1, 8, -1, 0}, // 3: reflection in the diagonal from the top right
    {0, 1, 0, 0, 0, 1},   // 4: the cell itself
    {8, 0, -1, 0, 1, 0},  // 5: quarter turn clockwise
    {8, -1, 0, 8, 0, -1}, // 6: half turn
    {0, 0, 1, 8, -1, 0},  // 7: quarter turn counter-clockwise
    {8, -1, 0, 0, 0, 1},  // 8: reflection in the middle column
}};

constexpr int half_turn = 6;
constexpr int both_diagonals = 3;

// Symmetry 3 walks images 1 to 4; its image 2 must be the half turn, or
// the set would not be a group.
constexpr int image_of_walk(int symmetry, int number) {
    return symmetry == both_diagonals && number == 2 ? half_turn : number;
}

// The images of a symmetry as a set, bit n for image n.
constexpr unsigned image_set(int symmetry) {
    const SymmetryEntry& entry = symmetries[static_cast<std::size_t>(symmetry)];
    unsigned set = 0;
    for (int number = entry.images.first; number <= entry.images.last; number += entry.images.step)
        set |= 1u << image_of_walk(symmetry, number);
    return set;
}

bool keeps_clues(const Image& image, const Grid& puzzle) {
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (puzzle[x][y] != 0 &&
                puzzle[image.x0 + image.xx * x + image.xy * y][image.y0 + image.yx * x + image.yy * y] == 0)
                return false;
    return true;
}

}  // namespace

int symmetry_of_clues(const Grid& puzzle) {
    unsigned kept = 0;
    for (int number = 1; number < static_cast<int>(images.size()); ++number)
        if (keeps_clues(images[static_cast<std::size_t>(number)], puzzle)) kept |= 1u << number;
    for (int symmetry = 1; symmetry < symmetry_count; ++symmetry)
        if (image_set(symmetry) == kept) return symmetry;
    return 0;
}

std::string_view symmetry_menu_line(int symmetry) { return symmetries.at(static_cast<std::size_t>(symmetry)).menu_line; }

ImageRange image_range(Symmetry symmetry) { return symmetries[static_cast<std::size_t>(symmetry)].images; }

OrbitCell cell_image(Symmetry symmetry, int number, int x, int y) {
    const Image& image = images[static_cast<std::size_t>(image_of_walk(symmetry, number))];
    return {image.x0 + image.xx * x + image.xy * y, image.y0 + image.yx * x + image.yy * y};
}

}  // namespace kelno
