/*
 * Looks the key up in the cursor key table, adds its step and wraps both coordinates, even when no
 * key matched.
 */
#include "screens/cell_cursor.h"

#include "platform/cursor_keys.h"

namespace kelno {

namespace {

// Any value below 0 gives 8 and any above 8 gives 0, so a step from 8 to 9 lands on 0.
Int wrapped(int coordinate) {
    if (coordinate < 0) return 8;
    if (coordinate > 8) return 0;
    return static_cast<Int>(coordinate);
}

}  // namespace

bool is_cursor_key(const std::string& key) {
    if (key.size() != 1) return false;
    for (const CursorKey& cursor_key : cursor_keys) {
        if (cursor_key.letter == key[0]) return true;
    }
    return false;
}

CellCursor moved_cursor(CellCursor cursor, const std::string& key) {
    if (key.size() == 1) {
        for (const CursorKey& cursor_key : cursor_keys) {
            if (cursor_key.letter != key[0]) continue;
            cursor.x = static_cast<Int>(cursor.x + cursor_key.dx);
            cursor.y = static_cast<Int>(cursor.y + cursor_key.dy);
        }
    }
    return {wrapped(cursor.x), wrapped(cursor.y)};
}

}  // namespace kelno
