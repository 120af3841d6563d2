// The puzzle editor: the user changes the puzzle cell by cell while the
// solver, with the techniques that are on, shows after every change what is
// still possible, so a digit the solver has ruled out cannot be typed. "l"
// and "f" load and save through `files` and edit on; Escape and "e" leave,
// with their key in the engine's `key`.
#pragma once

#include "files/puzzle_files.h"
#include "screens/console.h"
#include "solver/engine/engine.h"

namespace kelno {

void puzzle_editor(Console& console, Engine& engine, PuzzleFiles& files);

}  // namespace kelno
