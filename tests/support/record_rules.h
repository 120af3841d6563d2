// A plain restatement of how a puzzle file splits into records, written from
// the rules alone, for the record reader's differential test and fuzz target
// to check the reader against: the classic rules, those of a file of puzzle
// lines, and the test that tells the two kinds of file.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/record_reader.h"

namespace kelno::test {

inline constexpr char ctrl_z = 26;

// A record ends at CR (and the LF after it) or a comma; blanks, LFs and tabs
// before it are skipped; LFs and tabs inside are dropped; a quoted record
// runs to the next quote, then blanks and one CR LF or comma go with it;
// Ctrl-Z ends the file. One position moves through the string.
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

// The records of a file by the classic rules.
inline std::vector<std::string> records_by_the_rules(const std::string& bytes) {
    RuleReader rules(bytes);
    std::vector<std::string> records;
    while (!rules.at_end()) records.push_back(rules.record());
    return records;
}

// The file as far as Ctrl-Z, cut into its lines; a line feed at its end
// starts no line.
inline std::vector<std::string> lines_of(const std::string& bytes) {
    const std::string file = bytes.substr(0, bytes.find(ctrl_z));
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < file.size();) {
        const std::size_t end = std::min(file.find('\n', start), file.size());
        lines.push_back(file.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A file with no CR (before Ctrl-Z) whose lines are all 81 characters or
// more holds a record a line.
inline bool puzzle_lines_by_the_rules(const std::string& bytes) {
    const std::vector<std::string> lines = lines_of(bytes);
    if (lines.empty()) return false;
    for (const std::string& line : lines)
        if (line.size() < 81 || line.find('\r') != std::string::npos) return false;
    return true;
}

// Each line: blanks and tabs before it skipped; a line that then starts
// with a quote holds what runs to the next quote on it, any other line its
// characters but tabs.
inline std::vector<std::string> line_records_by_the_rules(const std::string& bytes) {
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

// The records of any file: a record a line in a file of puzzle lines, else
// by the classic rules.
inline std::vector<std::string> file_records_by_the_rules(const std::string& bytes) {
    return puzzle_lines_by_the_rules(bytes) ? line_records_by_the_rules(bytes) : records_by_the_rules(bytes);
}

}  // namespace kelno::test
