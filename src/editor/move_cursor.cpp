// The cell cursor of the editor and of drawing a clue pattern: "i" up,
// "m" down, "j" left, "k" right (the arrow keys come as these letters),
// wrapping at each edge separately.
#include "platform/cursor_keys.h"
#include "shell/workbench.h"

namespace kelno {

namespace {

Int wrapped(int coordinate) {
    if (coordinate < 0) return 8;
    if (coordinate > 8) return 0;
    return static_cast<Int>(coordinate);
}

}  // namespace

bool Workbench::is_cursor_key(const std::string& key) {
    if (key.size() != 1) return false;
    for (const CursorKey& cursor_key : cursor_keys) {
        if (cursor_key.letter == key[0]) return true;
    }
    return false;
}

void Workbench::move_cursor() {
    if (engine.key.size() == 1) {
        for (const CursorKey& cursor_key : cursor_keys) {
            if (cursor_key.letter != engine.key[0]) continue;
            cursor_x = static_cast<Int>(cursor_x + cursor_key.dx);
            cursor_y = static_cast<Int>(cursor_y + cursor_key.dy);
        }
    }
    cursor_x = wrapped(cursor_x);
    cursor_y = wrapped(cursor_y);
}

}  // namespace kelno
