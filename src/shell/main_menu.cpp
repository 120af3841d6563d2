// The main menu: its lines, the keys it waits for and the dispatch.
#include <array>
#include <string_view>

#include "editor/puzzle_editor.h"
#include "platform/colours.h"
#include "screens/create_screen.h"
#include "screens/generate_screen.h"
#include "screens/placed_text.h"
#include "screens/rate_puzzle.h"
#include "screens/redundant_screen.h"
#include "screens/step_through.h"
#include "screens/variants_screen.h"
#include "shell/workbench.h"

namespace kelno {

namespace {

constexpr std::array<PlacedText, 12> menu_lines{{
    {1, 14, "KELNO SUDOKU"},
    {3, 5, "press 'l' to load a sudoku file"},
    {5, 6, "press 'g' to generate a puzzle"},
    {7, 7, "press 'c' to create a puzzle"},
    {9, 6, "press 'd' to start the editor"},
    {11, 3, "press 's' to step through a solution"},
    {13, 5, "press 'r' to rate a sudoku file"},
    {15, 5, "press 'f' to save a sudoku file"},
    {17, 4, "press 'p' to save a file to print"},
    {19, 3, "press 'v' for variants of a puzzle"},
    {21, 7, "press 'x' for redundant clues"},
    {23, 12, "press 'e' to end"},
}};

constexpr std::string_view menu_keys = "lxvcrdsefgp";
constexpr int menu_colour = colour_light_grey;

struct Feature {
    std::string_view key;
    void (*run)(Workbench&);
};

// The file features of the workbench's PuzzleFiles.
template <void (PuzzleFiles::*feature)()>
void run_file_feature(Workbench& bench) {
    (bench.files.*feature)();
}

void run_editor(Workbench& bench) { puzzle_editor(bench.console, bench.engine, bench.files); }

// Independent tests in a fixed order, each on `key` as the feature before it
// left it: a feature that returns with another letter meets the tests after
// its own, and a loader that gives up with "e" or Escape is not redrawn, so
// the main loop acts on that key.
constexpr std::array<Feature, 3> file_features{{
    {"p", run_file_feature<&PuzzleFiles::export_rtf>},
    {"l", run_file_feature<&PuzzleFiles::load_puzzle_file>},
    {"f", run_file_feature<&PuzzleFiles::save_puzzle>},
}};

constexpr std::array<Feature, 7> other_features{{
    {"x", [](Workbench& bench) { find_redundant_clues(bench.console, bench.engine, bench.generation); }},
    {"g", [](Workbench& bench) { generate_puzzle(bench.console, bench.engine, bench.generation); }},
    {"c", [](Workbench& bench) { create_from_pattern(bench.console, bench.engine, bench.generation); }},
    {"r", [](Workbench& bench) { rate_puzzle(bench.console, bench.engine); }},
    {"d", run_editor},
    {"s", [](Workbench& bench) { step_through(bench.console, bench.engine, bench.solver_screen); }},
    {"v", [](Workbench& bench) { list_variants(bench.console, bench.engine, bench.generation, bench.files); }},
}};

bool is_menu_key(const std::string& key) {
    return key.size() == 1 && menu_keys.find(key[0]) != std::string_view::npos;
}

bool is_file_key(const std::string& key) { return key == "l" || key == "f" || key == "p"; }

template <std::size_t n>
void run_in_order(Workbench& bench, const std::array<Feature, n>& features) {
    for (const Feature& feature : features)
        if (bench.engine.key == feature.key) feature.run(bench);
}

}  // namespace

void Workbench::draw_menu() {
    platform.clear_screen();
    platform.text_colour(menu_colour);
    print_placed(platform, menu_lines);
}

void Workbench::main_menu() {
    for (;;) {
        draw_menu();
        do engine.key = key_waits.poll();
        while (!is_menu_key(engine.key));
        run_in_order(*this, file_features);
        if (is_file_key(engine.key)) continue;
        run_in_order(*this, other_features);
        return;
    }
}

}  // namespace kelno
