// The record reader and the loader on any file, against a small reader of
// the record rules written here from the rules alone (the classic ones, and
// those of a file of puzzle lines): the same records (cut to 82
// characters), the same count, and the chosen record loaded or refused as
// its first 81 characters say.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless_platform.h"
#include "scratch_directory.h"
#include "shell/workbench.h"

namespace {

constexpr std::size_t kept = 82;
constexpr int most_puzzles = 30000;
constexpr unsigned char ctrl_z = 26;

[[noreturn]] void mismatch(const char* what) {
    std::fprintf(stderr, "mismatch: %s\n", what);
    std::abort();
}

// A record ends at CR (and the LF after it) or a comma; blanks, LFs and tabs
// before it are skipped; LFs and tabs inside are dropped; a quoted record
// runs to the next quote, then blanks and one CR LF or comma go with it;
// Ctrl-Z ends the file.
class RuleReader {
public:
    explicit RuleReader(const std::string& bytes) : bytes_(bytes) {}

    bool at_end() const { return at_ >= bytes_.size() || byte() == ctrl_z; }

    std::string next() {
        while (at_ < bytes_.size() && (byte() == ' ' || byte() == '\n' || byte() == '\t')) ++at_;
        record_.clear();
        if (at_ < bytes_.size() && byte() == '"')
            quoted();
        else
            plain();
        return record_;
    }

private:
    unsigned char byte() const { return static_cast<unsigned char>(bytes_[at_]); }
    void keep(unsigned char c) {
        if (record_.size() < kept) record_ += static_cast<char>(c);
    }
    void line_end() {
        if (at_ < bytes_.size() && byte() == '\n') ++at_;
    }
    void quoted() {
        ++at_;
        while (at_ < bytes_.size() && byte() != '"' && byte() != ctrl_z) keep(bytes_[at_++]);
        if (at_ >= bytes_.size() || byte() != '"') return;
        ++at_;
        while (at_ < bytes_.size() && byte() == ' ') ++at_;
        if (at_ >= bytes_.size()) return;
        if (byte() == '\r') {
            ++at_;
            line_end();
        } else if (byte() == ',') {
            ++at_;
        }
    }
    void plain() {
        while (at_ < bytes_.size() && byte() != ctrl_z) {
            unsigned char c = byte();
            ++at_;
            if (c == '\r') {
                line_end();
                return;
            }
            if (c == ',') return;
            if (c != '\n' && c != '\t') keep(c);
        }
    }

    const std::string& bytes_;
    std::size_t at_ = 0;
    std::string record_;
};

std::vector<std::string> rule_records(const std::string& bytes) {
    std::vector<std::string> records;
    RuleReader reader(bytes);
    while (!reader.at_end()) records.push_back(reader.next());
    return records;
}

// The file up to Ctrl-Z in its lines; a line feed at its end starts none.
std::vector<std::string> lines_of(const std::string& bytes) {
    const std::string file = bytes.substr(0, bytes.find(static_cast<char>(ctrl_z)));
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < file.size();) {
        std::size_t end = file.find('\n', start);
        if (end == std::string::npos) end = file.size();
        lines.push_back(file.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A file with no CR (before Ctrl-Z) whose lines are all 81 characters or
// more holds a record a line.
bool holds_puzzle_lines(const std::vector<std::string>& lines) {
    if (lines.empty()) return false;
    for (const std::string& line : lines)
        if (line.size() < 81 || line.find('\r') != std::string::npos) return false;
    return true;
}

// Each line: blanks and tabs before it skipped; a line that then starts
// with a quote holds what runs to the next quote on it, any other line its
// characters but tabs.
std::vector<std::string> line_records(const std::vector<std::string>& lines) {
    std::vector<std::string> records;
    for (const std::string& whole : lines) {
        const std::size_t first = whole.find_first_not_of(" \t");
        const std::string line = first == std::string::npos ? "" : whole.substr(first);
        std::string record;
        if (!line.empty() && line[0] == '"')
            record = line.substr(1, line.find('"', 1) - 1);
        else
            for (char c : line)
                if (c != '\t') record += c;
        records.push_back(record.substr(0, kept));
    }
    return records;
}

std::vector<std::string> file_records(const std::string& bytes) {
    const std::vector<std::string> lines = lines_of(bytes);
    return holds_puzzle_lines(lines) ? line_records(lines) : rule_records(bytes);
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
    const std::vector<std::string> records = file_records(bytes);
    kelno::HeadlessPlatform platform;
    check_reader(platform, records);
    check_loader(bytes, records);
    return 0;
}
