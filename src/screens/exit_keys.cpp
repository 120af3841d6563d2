/*
 * Prints two fixed lines at set text positions and leaves key reading to the caller.
 */
#include "screens/exit_keys.h"

#include "platform/platform.h"

namespace kelno {

void show_exit_keys(Platform& platform) {
    platform.locate(16, 20);
    platform.print_line("press esc for menu");
    platform.locate(17, 21);
    platform.print_line("press 'e' to end");
}

}  // namespace kelno
