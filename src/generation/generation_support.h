// Small helpers shared by the generation features: random integers, the
// orbit walk and key waits.
#pragma once

#include <string>
#include <string_view>

#include "shell/keys.h"
#include "shell/workbench.h"

namespace kelno::generation {

// A random integer below n: the integer part of r x n, one random real per
// draw, so every draw moves the generator on by exactly one step.
inline Int random_below(Workbench& bench, int n) {
    return static_cast<Int>(bench.random.real() * n);
}

// Walks the images of (x, y) in the order of the current image range; each
// image cell is left in the cursor by cell_image and handed to act.
template <class Act>
void walk_orbit(Workbench& bench, int x, int y, Act act) {
    bench.source_x = static_cast<Int>(x);
    bench.source_y = static_cast<Int>(y);
    for (bench.image_number = bench.image_first; bench.image_number <= bench.image_last;
         bench.image_number = static_cast<Int>(bench.image_number + bench.image_step)) {
        bench.cell_image();
        act(bench.cursor_x, bench.cursor_y);
    }
}

// The value of a digit key "0" to "9", or -1 for any other key.
inline int digit_value(const std::string& key) {
    return key.size() == 1 && key[0] >= '0' && key[0] <= '9' ? key[0] - '0' : -1;
}

// Polls into `into` (key or work_string) until the key is accepted; no key
// and other keys are ignored.
template <class Accept>
void poll_until(Workbench& bench, std::string& into, Accept accepted) {
    do {
        into = bench.poll();
    } while (!accepted(into));
}

}  // namespace kelno::generation
