// The record reader against a plain restatement of the splitting rules,
// on many random files made of the characters the rules care about, records
// longer than the kept part among them.
#include <gtest/gtest.h>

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

std::vector<std::string> records_read(const std::string& bytes) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::tmpfile(), std::fclose);
    std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    const std::function<void()> keep_alive = [] {};
    std::vector<std::string> records;
    while (!at_end_of_records(file.get()) && records.size() <= bytes.size())
        records.push_back(next_record(file.get(), keep_alive));
    return records;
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

}  // namespace
}  // namespace kelno::test
