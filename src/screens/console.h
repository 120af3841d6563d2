// What every screen of the menu draws on and reads from: the platform, the
// key waits (which remember the puzzle shown) and the style of the boards.
#pragma once

#include "files/key_waits.h"
#include "platform/platform.h"
#include "screens/board.h"

namespace kelno {

struct Console {
    Platform& platform;
    KeyWaits& key_waits;
    BoardStyle style;
};

}  // namespace kelno
