#include "editor/puzzle_editor.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/colours.h"
#include "platform/keys.h"
#include "rating/technique_switches.h"
#include "screens/board.h"
#include "screens/board_geometry.h"
#include "screens/placed_text.h"
#include "screens/solver_screen.h"
#include "solver/techniques.h"

namespace kelno {

namespace {

// Besides these, every technique letter and the cursor keys.
constexpr auto editor_keys = std::to_array<std::string_view>({
    escape_key, enter_key, "l", "f", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "e", "a",
});

constexpr std::array<PlacedText, 5> help_texts{{
    {2, 1, "type number to fill cell '0' clears it"},
    {3, 1, "i=up m=down j=left k=right  esc=menu"},
    {20, 33, "l load"},
    {21, 33, "f save"},
    {22, 33, "ret new"},
}};

bool is_editor_key(const std::string& key) {
    return is_technique_key(key) || is_cursor_key(key) ||
           std::find(editor_keys.begin(), editor_keys.end(), key) != editor_keys.end();
}

bool ends_editing(const std::string& key) { return is_leave_key(key) || key == "f" || key == "l"; }

// The start after a load or a save too: a fresh board, the cursor home and
// every technique on again, whatever was switched before.
void start(Console& console, Engine& engine) {
    Platform& platform = console.platform;
    platform.text_colour(colour_light_grey);
    engine.activity = activity_editor;
    draw_frame(console, engine);
    print_placed(platform, help_texts);
    enable_all_techniques(engine);
    engine.preview_only = 0;
}

// A move away from an empty cell changes nothing the last full solve saw;
// a move away from a given must solve again, since the given-cell view left
// `cand` describing the puzzle without that given.
void recompute(Console& console, Engine& engine, CellCursor left) {
    if (is_cursor_key(engine.key) && engine.puzzle[left.x][left.y] == 0) return;
    engine.fast_technique_solve();
    refresh_board(console, engine);
}

// On a given, the digits the rest of the puzzle still allows there are drawn
// over the board; `cand` is left as that solve made it, so a typed digit is
// checked against it.
void show_given_cell(Platform& platform, Engine& engine, CellCursor at) {
    const Int x = at.x;
    const Int y = at.y;
    if (engine.puzzle[x][y] == 0) return;
    const Int given = engine.puzzle[x][y];
    engine.puzzle[x][y] = 0;
    engine.fast_technique_solve();
    for (int d = 1; d <= 9; ++d) {
        place_pen(platform, board::candidate_x(x, d), board::candidate_y(y, d));
        if (engine.cand[x][y][d] == 1) draw_glyph(platform, static_cast<Int>(d), pen_colour_commands[colour_blue]);
    }
    engine.puzzle[x][y] = given;
}

void wait_for_key(KeyWaits& key_waits, Engine& engine) {
    do engine.key = key_waits.poll_with_arrows();
    while (!is_editor_key(engine.key));
}

void act_on_key(Engine& engine, CellCursor& at) {
    const std::string& key = engine.key;
    Int& cell = engine.puzzle[at.x][at.y];
    if (key == enter_key) clear_puzzle(engine.puzzle);
    if (key == "0") cell = 0;
    if (key >= "1" && key <= "9") {
        const int d = key[0] - '0';
        if (engine.cand[at.x][at.y][d] == 1) cell = static_cast<Int>(d);
    }
    at = moved_cursor(at, key);
    if (key == "a") toggle_all_techniques(engine);
    toggle_technique(engine, key);
}

void edit_until_file_or_leave_key(Console& console, Engine& engine) {
    BoardCursor cursor;
    do {
        recompute(console, engine, cursor.highlighted);
        show_given_cell(console.platform, engine, cursor.at);
        highlight_cursor(console.platform, console.style, cursor);
        wait_for_key(console.key_waits, engine);
        act_on_key(engine, cursor.at);
    } while (!ends_editing(engine.key));
}

}  // namespace

void puzzle_editor(Console& console, Engine& engine, PuzzleFiles& files) {
    engine.solver_mode = technique_mode;
    for (;;) {
        start(console, engine);
        edit_until_file_or_leave_key(console, engine);
        if (engine.key == "l") files.load_puzzle_file();
        if (engine.key == "f") files.save_puzzle();
        if (is_leave_key(engine.key)) return;
    }
}

}  // namespace kelno
