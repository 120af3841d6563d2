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
#include "record_rules.h"

namespace kelno::test {
namespace {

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
