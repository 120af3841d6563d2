// A whole key session of the workbench on the headless platform, from start
// to the end of its keys: afterwards "recovery.txt" holds the final puzzle,
// no temporary or empty file is left, and nothing was reported as failed.
// The first input byte picks a file-size limit for the session (none, or one
// that saves and exports soon run into, though "recovery.txt" fits), each
// further byte one key from those the features listen to; a budget of solves
// ends a long search as a closed window would.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <sys/resource.h>

#include "file_size_limit.h"
#include "platform/headless_platform.h"
#include "scratch_directory.h"
#include "shell/workbench.h"

namespace {

constexpr std::string_view keys_heard =
    "lgcdsrfpvxe0123456789ijkmnyabwutqo\r\x1b\b .,";
constexpr long solve_budget = 3000;
// No limit, one that the third record saved to a file runs into, one that
// the second RTF export to a name runs into.
constexpr rlim_t file_size_limits[] = {RLIM_INFINITY, 200, 2048};

const char* const puzzle_lines[] = {
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079",
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
    "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....",
};

[[noreturn]] void mismatch(const std::string& what) {
    std::fprintf(stderr, "mismatch: %s\n", what.c_str());
    std::abort();
}

class SessionPlatform : public kelno::HeadlessPlatform {
public:
    void keep_alive() override {
        if (++solves >= solve_budget) throw kelno::ProgramEnd{};
    }
    std::uint64_t nanoseconds_since_epoch() override { return 0; }
    void report(std::string_view message) override { mismatch("reported: " + std::string(message)); }

    long solves = 0;
};

void write(const std::string& name, const std::string& text) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void seed_files() {
    kelno::fuzz::empty_current_directory();
    write("a.txt", std::string(puzzle_lines[0]) + "\r\n");
    std::string three;
    for (const char* line : puzzle_lines) three += std::string(line) + "\r\n";
    write("b.txt", three);
    write("c.txt", "not a puzzle\r\n");
}

std::string puzzle_text(const kelno::Grid& puzzle) {
    std::string text;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) text += static_cast<char>('0' + puzzle[x][y]);
    return text;
}

void check_files(const kelno::Workbench& bench) {
    if (read("recovery.txt") != puzzle_text(bench.engine.puzzle) + "\r\n")
        mismatch("recovery.txt is not the final puzzle");
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".txt") && !name.ends_with(".rtf")) mismatch("left behind: " + name);
        // Only the variants search empties its file on purpose, and may find none.
        if (name != "variants.txt" && entry.is_regular_file() && entry.file_size() == 0)
            mismatch("an empty file: " + name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelno::fuzz::enter_scratch_directory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    seed_files();
    SessionPlatform platform;
    for (std::size_t i = 1; i < size; ++i) platform.push_keys(keys_heard.substr(data[i] % keys_heard.size(), 1));
    kelno::Workbench bench(platform);
    {
        // The limit holds for the session only: libFuzzer writes its own files after.
        kelno::test::FileSizeLimit limit(file_size_limits[data[0] % std::size(file_size_limits)]);
        bench.run();
    }
    check_files(bench);
    return 0;
}
