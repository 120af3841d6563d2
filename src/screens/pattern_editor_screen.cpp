/*
 * Edits a pattern of 0s and 1s directly in the engine's puzzle grid. Each round redraws the board
 * with the cursor, waits for an accepted key, then either marks the cursor cell's orbit or moves
 * the cursor. The key is read into engine.key, so the caller can still see there how the editor
 * ended.
 */
#include "screens/pattern_editor_screen.h"

#include "platform/keys.h"
#include "screens/board.h"
#include "screens/solver_screen.h"

namespace kelno {

namespace {

bool is_pattern_key(const std::string& k) {
    return k == "1" || k == "0" || k == "s" || is_cursor_key(k) || is_leave_key(k);
}

void start_editor(Console& console, Engine& engine) {
    clear_puzzle(engine.puzzle);
    engine.init_candidates();
    console.platform.locate(2, 1);
    console.platform.print_line("press '1' to fill cell, '0' to clear it");
    console.platform.locate(3, 1);
    console.platform.print_line("i=up m=down j=left k=right s=start");
}

// Fills or clears the cursor cell's whole orbit.
void mark_orbit(Grid& puzzle, Symmetry symmetry, CellCursor at, Int mark) {
    walk_orbit(symmetry, at.x, at.y, [&puzzle, mark](int x, int y, bool) { puzzle[x][y] = mark; });
}

}  // namespace

bool edit_pattern(Console& console, Engine& engine, Symmetry symmetry) {
    start_editor(console, engine);
    BoardCursor cursor;
    std::string& key = engine.key;
    do {
        refresh_board(console, engine);
        highlight_cursor(console.platform, console.style, cursor);
        do key = console.key_waits.poll_with_arrows();
        while (!is_pattern_key(key));
        if (key == "1" || key == "0") {
            mark_orbit(engine.puzzle, symmetry, cursor.at, key == "1" ? 1 : 0);
        } else {
            // "s" and the leave keys come through here too; they match no cursor letter, so the
            // cursor stays put before the loop ends.
            cursor.at = moved_cursor(cursor.at, key);
        }
    } while (key != "s" && !is_leave_key(key));
    return key == "s";
}

}  // namespace kelno
