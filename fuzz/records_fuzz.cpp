// The record reader and the loader on any file, against the small reader of
// the record rules the tests share (the classic ones, and those of a file of
// puzzle lines): the same records (cut to 82 characters), the same count,
// and the chosen record loaded or refused as its first 81 characters say.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "record_rules.h"
#include "scratch_directory.h"
#include "shell/workbench.h"

namespace {

constexpr int most_puzzles = 30000;

[[noreturn]] void mismatch(const char* what) {
    std::fprintf(stderr, "mismatch: %s\n", what);
    std::abort();
}

void check_reader(kelno::Platform& platform, const std::vector<std::string>& expected) {
    platform.open_input(1, "in.txt");
    for (const std::string& record : expected) {
        if (platform.end_of_file(1)) mismatch("the reader ended early");
        if (platform.read_record(1) != record) mismatch("a record differs");
    }
    if (!platform.end_of_file(1)) mismatch("the reader went on past the last record");
    platform.close_file(1);
}

bool is_cell(char c) { return c == '.' || (c >= '0' && c <= '9'); }

// The loader's count: the number of records, at least one (an empty file
// counts as one record, which then fails the format test), at most 30000.
int rule_count(const std::vector<std::string>& records) {
    int count = records.empty() ? 1 : static_cast<int>(records.size());
    return count < most_puzzles ? count : most_puzzles;
}

void check_loader(const std::string& bytes, const std::vector<std::string>& records) {
    const int count = rule_count(records);
    int chosen = 1;
    for (unsigned char c : bytes) chosen = (chosen * 31 + c) % count;
    chosen += 1;
    kelno::HeadlessPlatform platform;
    kelno::Workbench bench(platform);
    for (auto& column : bench.engine.puzzle) column.fill(4);
    const kelno::Grid before = bench.engine.puzzle;
    bench.engine.key = "l";
    platform.push_keys("in\r" + (count > 1 ? std::to_string(chosen) + "\r" : std::string()));
    bool refused = false;
    try {
        bench.files.load_puzzle_file();
    } catch (const kelno::ProgramEnd&) {
        refused = true;  // the format-failure screen waits for a key
    }
    if (bench.files.state.puzzle_count != count) mismatch("the count differs");
    const std::string record = records.empty() ? "" : records[static_cast<std::size_t>(chosen - 1)].substr(0, 81);
    bool right = record.size() == 81;
    for (char c : record) right = right && is_cell(c);
    if (right == refused) mismatch(right ? "a right record was refused" : "a wrong record was taken");
    if (!right) {
        if (bench.engine.puzzle != before) mismatch("a refused record changed the puzzle");
        return;
    }
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            char c = record[static_cast<std::size_t>(9 * y + x)];
            if (bench.engine.puzzle[x][y] != (c == '.' ? 0 : c - '0')) mismatch("a loaded cell differs");
        }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelno::fuzz::enter_scratch_directory();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out("in.txt", std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    const std::vector<std::string> records = kelno::test::file_records_by_the_rules(bytes);
    kelno::HeadlessPlatform platform;
    check_reader(platform, records);
    check_loader(bytes, records);
    return 0;
}
