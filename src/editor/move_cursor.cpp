// The cell cursor of the editor and of drawing a clue pattern: "i" up,
// "m" down, "j" left, "k" right, wrapping at each edge separately.
#include <array>

#include "shell/workbench.h"

namespace kelno {

namespace {

struct CursorMove {
    char key;
    int dx;
    int dy;
};

constexpr std::array<CursorMove, 4> cursor_moves{{
    {'i', 0, -1},
    {'m', 0, 1},
    {'j', -1, 0},
    {'k', 1, 0},
}};

Int wrapped(int coordinate) {
    if (coordinate < 0) return 8;
    if (coordinate > 8) return 0;
    return static_cast<Int>(coordinate);
}

}  // namespace

bool Workbench::is_cursor_key(const std::string& key) {
    if (key.size() != 1) return false;
    for (const CursorMove& move : cursor_moves) {
        if (move.key == key[0]) return true;
    }
    return false;
}

void Workbench::move_cursor() {
    if (key.size() == 1) {
        for (const CursorMove& move : cursor_moves) {
            if (move.key != key[0]) continue;
            cursor_x = static_cast<Int>(cursor_x + move.dx);
            cursor_y = static_cast<Int>(cursor_y + move.dy);
        }
    }
    cursor_x = wrapped(cursor_x);
    cursor_y = wrapped(cursor_y);
}

}  // namespace kelno
