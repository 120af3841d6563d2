// The menu's loader and savers: "l" loads a puzzle, "f" saves it, "p"
// exports it to print, the start file is loaded before the menu and
// "recovery.txt" is written at the end. They ask through the platform and
// the key waits, read and write the engine's puzzle, and the engine's `key`
// says which save is meant.
#pragma once

#include <string>

#include "files/file_state.h"
#include "files/key_waits.h"
#include "platform/platform.h"
#include "solver/engine/engine.h"

namespace kelno {

class PuzzleFiles {
public:
    PuzzleFiles(Platform& platform, KeyWaits& key_waits, Engine& engine)
        : platform_(platform), key_waits_(key_waits), engine_(engine) {}

    void load_puzzle_file();
    // Loads state.start_file as "l" loads a file, before the menu is
    // first shown; nothing when it is empty.
    void load_start_file();
    void save_puzzle();
    void export_rtf();
    // What the savers show when a file cannot be written: names
    // `state.save_file_name` and waits for Escape, which is left in `key`,
    // so the caller goes back to the menu with the puzzle as it was.
    void report_write_failure();

    FileState state;

private:
    Platform& platform_;
    KeyWaits& key_waits_;
    Engine& engine_;
};

}  // namespace kelno
