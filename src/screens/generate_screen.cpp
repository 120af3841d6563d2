// The generator's screens: the difficulty question, the progress line while
// the attempts run, then the rating screen of the puzzle made.
#include <array>
#include <string_view>

#include "screens/generate_screen.h"

#include "generation/generator.h"
#include "screens/key_wait.h"
#include "screens/rate_puzzle.h"

namespace kelno {

namespace {

constexpr std::array<std::string_view, 4> difficulty_menu{
    "press 1 for an easy puzzle",
    "press 2 for a moderate puzzle",
    "press 3 for a hard puzzle",
    "press 4 for a lucky dip",
};

// Turns the key into a level by subtracting 1, so "3" gives the Level of value 2; the menu lines
// must therefore stay in the order of the Level values.
Level choose_difficulty(Console& console) {
    console.platform.clear_screen();
    console.platform.locate(1, 1);
    for (std::string_view line : difficulty_menu) console.platform.print_line(line);
    const std::string key = poll_until(console.key_waits, [](const std::string& k) {
        // digit_value gives -1 when no digit key came, so the lower bound refuses that as well as
        // "0".
        const int value = digit_value(k);
        return value > 0 && value < 5;
    });
    return static_cast<Level>(digit_value(key) - 1);
}

}  // namespace

void generate_puzzle(Console& console, Engine& engine, GenerationState& state) {
    const Level level = choose_difficulty(console);
    Platform& platform = console.platform;
    platform.clear_screen();
    platform.locate(1, 1);
    platform.print("creating puzzle");
    const Generated generated = generate(engine, state.random, state.memory.removal_memory, level,
                                         state.symmetry, std::nullopt, [&platform](long attempts) {
                                             if (attempts % 5 == 0) platform.print(".");
                                         });
    // The symmetry that generate reports is kept, and the next call passes it in again.
    state.symmetry = generated.symmetry;
    // The rating reads engine.puzzle and not the returned value, so it depends on what generate
    // left in the engine.
    rate_puzzle(console, engine);
}

}  // namespace kelno
