// The record reader against a plain restatement of the splitting rules,
// on many random files made of the characters the rules care about, records
// longer than the kept part among them; the same for files of puzzle lines,
// and for the test that tells them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/record_reader.h"

namespace kelno::test {
namespace {

constexpr char ctrl_z = 26;

// The rules over a string, one position moving through it.
class RuleReader {
public:
    explicit RuleReader(std::string bytes) : bytes_(std::move(bytes)) {}

    bool at_end() const { return at_ == bytes_.size() || bytes_[at_] == ctrl_z; }

    std::string record() {
        kept_.clear();
        while (at_ < bytes_.size() && (bytes_[at_] == ' ' || bytes_[at_] == '\n' || bytes_[at_] == '\t')) ++at_;
        if (at_ < bytes_.size() && bytes_[at_] == '"')
            quoted();
        else
            plain();
        return kept_;
    }

private:
    void keep(char c) {
        if (kept_.size() < record_kept) kept_ += c;
    }
    void line_end() {
        ++at_;
        if (at_ < bytes_.size() && bytes_[at_] == '\n') ++at_;
    }
    void plain() {
        for (; at_ < bytes_.size(); ++at_) {
            const char c = bytes_[at_];
            if (c == ctrl_z) return;
            if (c == '\r') return line_end();
            if (c == ',') {
                ++at_;
                return;
            }
            if (c != '\n' && c != '\t') keep(c);
        }
    }
    void quoted() {
        for (++at_; at_ < bytes_.size() && bytes_[at_] != '"'; ++at_) {
            if (bytes_[at_] == ctrl_z) return;
            keep(bytes_[at_]);
        }
        if (at_ == bytes_.size()) return;
        ++at_;
        while (at_ < bytes_.size() && bytes_[at_] == ' ') ++at_;
        if (at_ == bytes_.size()) return;
        if (bytes_[at_] == '\r')
            line_end();
        else if (bytes_[at_] == ',')
            ++at_;
    }

    std::string bytes_;
    std::size_t at_ = 0;
    std::string kept_;
};

// Mostly digits, so that some records run past the kept part.
std::string random_file(std::mt19937& random) {
    static const std::string alphabet = "1234567890000000000 ,\r\n\t\"\x1a";
    std::uniform_int_distribution<std::size_t> length(0, 400);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> rare(0, 30);
    std::string bytes;
    for (std::size_t n = length(random); bytes.size() < n;) {
        const char c = alphabet[pick(random)];
        // Ctrl-Z ends the file, so it comes only now and then.
        if (c != ctrl_z || rare(random) == 0) bytes += c;
    }
    return bytes;
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File file_of(const std::string& bytes) {
    File file(std::tmpfile(), std::fclose);
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    return file;
}

const std::function<void()> no_keep_alive = [] {};

using Reader = std::string (*)(std::FILE*, const std::function<void()>&);

std::vector<std::string> records_read(const std::string& bytes, Reader reader = next_record) {
    const File file = file_of(bytes);
    std::vector<std::string> records;
    while (!at_end_of_records(file.get()) && records.size() <= bytes.size())
        records.push_back(reader(file.get(), no_keep_alive));
    return records;
}

// The file as far as Ctrl-Z, cut into its lines; a line feed at its end
// starts no line.
std::vector<std::string> lines_of(const std::string& bytes) {
    const std::string file = bytes.substr(0, bytes.find(ctrl_z));
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < file.size();) {
        const std::size_t end = std::min(file.find('\n', start), file.size());
        lines.push_back(file.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool puzzle_lines_by_the_rules(const std::string& bytes) {
    const std::vector<std::string> lines = lines_of(bytes);
    if (lines.empty()) return false;
    for (const std::string& line : lines)
        if (line.size() < 81 || line.find('\r') != std::string::npos) return false;
    return true;
}

std::vector<std::string> line_records_by_the_rules(const std::string& bytes) {
    std::vector<std::string> records;
    for (const std::string& whole : lines_of(bytes)) {
        const std::string line = whole.substr(std::min(whole.find_first_not_of(" \t"), whole.size()));
        std::string record;
        if (!line.empty() && line[0] == '"')
            record = line.substr(1, line.find('"', 1) - 1);
        else
            for (char c : line)
                if (c != '\t') record += c;
        records.push_back(record.substr(0, record_kept));
    }
    return records;
}

// Lines of a puzzle's length or longer, with what may stand in or after a
// puzzle: blanks, tabs, commas, quotes, now and then a Ctrl-Z.
std::string random_lines_file(std::mt19937& random) {
    static const std::string alphabet = "123456789000000.....  \t,\"";
    std::uniform_int_distribution<int> line_count(1, 6);
    std::uniform_int_distribution<std::size_t> length(81, 130);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> rare(0, 3000);
    std::string bytes;
    for (int line = line_count(random); line > 0; --line) {
        for (std::size_t n = length(random); n > 0; --n) bytes += rare(random) == 0 ? ctrl_z : alphabet[pick(random)];
        if (line > 1 || rare(random) % 2 == 0) bytes += '\n';
    }
    return bytes;
}

bool told_puzzle_lines(const std::string& bytes) {
    const File file = file_of(bytes);
    return holds_puzzle_lines(file.get(), no_keep_alive);
}

std::vector<std::string> records_by_the_rules(const std::string& bytes) {
    RuleReader rules(bytes);
    std::vector<std::string> records;
    while (!rules.at_end()) records.push_back(rules.record());
    return records;
}

TEST(RecordReaderDifferential, ReadsRandomFilesAsTheRulesSplitThem) {
    std::mt19937 random(20261225);
    int long_records = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string bytes = random_file(random);
        const std::vector<std::string> expected = records_by_the_rules(bytes);
        ASSERT_EQ(records_read(bytes), expected) << "file " << i << ": " << ::testing::PrintToString(bytes);
        for (const std::string& record : expected) long_records += record.size() == record_kept ? 1 : 0;
    }
    // The sample reaches the cut of a long record.
    EXPECT_GT(long_records, 30);
}

TEST(RecordReaderDifferential, ReadsRandomFilesOfPuzzleLinesAsTheRulesSplitThem) {
    std::mt19937 random(20270104);
    int files_of_lines = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string bytes = random_lines_file(random);
        const bool lines = puzzle_lines_by_the_rules(bytes);
        ASSERT_EQ(told_puzzle_lines(bytes), lines) << "file " << i << ": " << ::testing::PrintToString(bytes);
        if (!lines) continue;
        ++files_of_lines;
        ASSERT_EQ(records_read(bytes, next_line_record), line_records_by_the_rules(bytes))
            << "file " << i << ": " << ::testing::PrintToString(bytes);
    }
    EXPECT_GT(files_of_lines, 2000);
}

// Any other file is told as the rules tell it, and reading from its start
// comes after the test.
TEST(RecordReaderDifferential, TellsRandomFilesAsTheRulesDo) {
    std::mt19937 random(20270105);
    for (int i = 0; i < 3000; ++i) {
        const std::string bytes = random_file(random);
        const File file = file_of(bytes);
        ASSERT_EQ(holds_puzzle_lines(file.get(), no_keep_alive), puzzle_lines_by_the_rules(bytes))
            << "file " << i << ": " << ::testing::PrintToString(bytes);
        std::string start(std::min<std::size_t>(bytes.size(), 8), '\0');
        ASSERT_EQ(std::fread(start.data(), 1, start.size(), file.get()), start.size());
        ASSERT_EQ(start, bytes.substr(0, start.size())) << "file " << i;
    }
}

}  // namespace
}  // namespace kelno::test
