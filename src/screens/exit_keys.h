// The two lines under a finished screen that say how to leave it.
#pragma once

namespace kelno {

class Platform;

void show_exit_keys(Platform& platform);

}  // namespace kelno
