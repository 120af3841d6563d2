// Kelno Sudoku: a window by default; with KELNO_HEADLESS=1 the keys come
// from standard input, one byte per key. KELNO_SCREENSHOT and
// KELNO_SCREEN_TEXT name files that receive the final screen.
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/headless_platform.h"
#include "platform/screen_files.h"
#include "platform/sdl_platform.h"
#include "shell/workbench.h"

namespace {

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// KELNO_SEED fixes the random draws of a headless run, so that tests can
// hold it to another run of the same keys (the web page's, say).
void fix_seed_for_tests(kelno::Platform& platform) {
    const char* seed = environment("KELNO_SEED");
    if (seed == nullptr) return;
    std::uint64_t value = 0;
    const char* end = seed + std::strlen(seed);
    const auto [stop, error] = std::from_chars(seed, end, value);
    if (error != std::errc{} || stop != end) throw std::runtime_error("KELNO_SEED is not a number: " + std::string(seed));
    platform.fix_seed(value);
}

std::unique_ptr<kelno::Platform> make_platform() {
    if (const char* headless = environment("KELNO_HEADLESS"); headless != nullptr && std::string_view(headless) == "1") {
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

int main() {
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
    bench.run();
    write_screen_files(*platform);
    return EXIT_SUCCESS;
}
