// Kelno Sudoku: a window by default; with KELNO_HEADLESS=1 the keys come
// from standard input, one byte per key. A file named on the command line
// is loaded before the menu comes. KELNO_SCREENSHOT and
// KELNO_SCREEN_TEXT name files that receive the final screen.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/headless_platform.h"
#include "platform/png/screen_files.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/workbench.h"

namespace {

constexpr const char* help_text =
    "Usage: kelno [FILE | --help | --version]\n"
    "Kelno Sudoku, a sudoku workbench in a 320x200 window, driven by the keyboard.\n"
    "It reads and writes puzzle files, and \"recovery.txt\" at the end, in the\n"
    "current directory. With FILE it starts by loading a puzzle from FILE, as\n"
    "\"l\" loads one, asking for its number when FILE holds more than one.\n"
    "\n"
    "Environment:\n"
    "  KELNO_HEADLESS=1        no window: the keys come from standard input, one byte each\n"
    "  KELNO_SCREENSHOT=FILE   write the final screen to FILE as a 320x200 PNG\n"
    "  KELNO_SCREEN_TEXT=FILE  write the final screen's 25 rows of text to FILE\n"
    "  KELNO_EXACT_SEARCH=scalar  the exact solution count one digit at a time, even\n"
    "                          with AVX-512\n"
    "\n"
    "See kelno(6); kelno-batch(1) runs the same features over files of puzzles.\n";

constexpr const char* version_text =
    "kelno (Kelno Sudoku) " KELNO_VERSION "\n"
    "Copyright (c) 2026 The Kelno Sudoku developers\n"
    "Released under the MIT License.\n";

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

bool headless() {
    const char* headless = environment("KELNO_HEADLESS");
    return headless != nullptr && std::string_view(headless) == "1";
}

// Without a display SDL falls back to no window at all, and the program
// would wait for keys that nobody can press.
bool has_display() { return environment("DISPLAY") != nullptr || environment("WAYLAND_DISPLAY") != nullptr; }

// What the command line asks for: a puzzle file to start with, or only an
// answer (then `status` is the exit status of the run that ends at once).
struct Arguments {
    std::optional<int> status;
    std::string start_file;
};

bool is_question(std::string_view argument) {
    return argument == "--help" || argument == "-h" || argument == "--version";
}

// Anything that does not look like an option names a file, as a file
// manager passes one.
bool is_file_name(std::string_view argument) { return !argument.empty() && argument.front() != '-'; }

// The program is driven by its keys; the command line only names a file to
// start with and answers the questions that menus and packagers ask of
// every program.
Arguments read_arguments(int argc, char** argv) {
    if (argc < 2) return {};
    const std::string_view argument = argv[1];
    if (argc == 2 && (argument == "--help" || argument == "-h")) {
        std::fputs(help_text, stdout);
        return {EXIT_SUCCESS, {}};
    }
    if (argc == 2 && argument == "--version") {
        std::fputs(version_text, stdout);
        return {EXIT_SUCCESS, {}};
    }
    if (argc == 2 && is_file_name(argument)) return {std::nullopt, std::string(argument)};
    const bool known = is_question(argument) || is_file_name(argument);
    const std::string_view refused = known ? argv[2] : argument;
    std::cerr << "kelno: unknown argument \"" << refused << "\"\nkelno: see \"kelno --help\"\n";
    return {2, {}};
}

// KELNO_SEED fixes the random draws of a headless run, so that tests can
// hold it to another run of the same keys (the web page's, say).
void fix_seed_for_tests(kelno::Platform& platform) {
    const char* seed = environment("KELNO_SEED");
    if (seed == nullptr) return;
    if (!platform.fix_seed(std::string_view(seed)))
        throw std::runtime_error("KELNO_SEED is not a number: " + std::string(seed));
}

std::unique_ptr<kelno::Platform> make_platform() {
    if (headless()) {
        auto platform = std::make_unique<kelno::HeadlessPlatform>();
        fix_seed_for_tests(*platform);
        std::cin >> std::noskipws;
        platform->push_keys(std::string(std::istreambuf_iterator<char>(std::cin), {}));
        return platform;
    }
    return std::make_unique<kelno::SdlPlatform>();
}

// The screen files are a help for scripts: failing to write one is reported
// but does not change how the run ended.
void write_screen_files(const kelno::Platform& platform) {
    try {
        if (const char* path = environment("KELNO_SCREENSHOT")) kelno::write_screenshot(platform.screen(), path);
        if (const char* path = environment("KELNO_SCREEN_TEXT")) kelno::write_screen_text(platform.screen(), path);
    } catch (const kelno::PlatformError& error) {
        std::cerr << "kelno: " << error.what() << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments arguments = read_arguments(argc, argv);
    if (arguments.status) return *arguments.status;
    if (!headless() && !has_display()) {
        std::cerr << "kelno: no display to open a window on; set DISPLAY or use KELNO_HEADLESS=1\n";
        return EXIT_FAILURE;
    }
    // A write beyond the file-size limit, or into a pipe nobody reads, would
    // kill the program with a torn file and no "recovery.txt"; ignored, the
    // signal becomes a failing write, which the program undoes and reports
    // as it does a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    std::unique_ptr<kelno::Platform> platform;
    try {
        platform = make_platform();
    } catch (const std::exception& error) {
        std::cerr << "kelno: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    kelno::Workbench bench(*platform);
    bench.files.state.start_file = arguments.start_file;
    const bool recovered = bench.run();
    write_screen_files(*platform);
    return recovered ? EXIT_SUCCESS : EXIT_FAILURE;
}
