/*
 * Prints the symmetry menu on a cleared screen, then waits on the console's key waits and returns
 * the accepted key as text, not as a number.
 */
#include "screens/symmetry_screen.h"

#include "generation/symmetry_menu.h"
#include "screens/key_wait.h"

namespace kelno {

std::string choose_symmetry(Console& console, bool pattern_choice) {
    Platform& platform = console.platform;
    platform.clear_screen();
    platform.locate(1, 1);
    platform.print_line("choose symmetry:");
    platform.print_line();
    platform.print_line("press:");
    for (int symmetry = 0; symmetry < symmetry_count; ++symmetry) platform.print_line(symmetry_menu_line(symmetry));
    platform.print_line();
    if (pattern_choice) platform.print_line("or press s to use the current pattern");
    // With `pattern_choice` false, "s" fails this test just as the prompt for it is left out
    // above.
    return poll_until(console.key_waits, [pattern_choice](const std::string& k) {
        return digit_value(k) >= 0 || (pattern_choice && k == "s");
    });
}

}  // namespace kelno
