// Every puzzle written in each form reads back as the same puzzle: the
// forms of givens keep the givens, the candidate forms the candidates.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "formats/line_rules.h"
#include "formats/text_records.h"
#include "formats/writers.h"
#include "test_data.h"

namespace kelno::formats {
namespace {

constexpr Kind forms[] = {Kind::line, Kind::grid, Kind::pm, Kind::pm729};

// Puzzles of a collection, and candidate grids made from them with some
// candidates taken out, as a player leaves them in the middle of a solve.
std::vector<Record> sample_records() {
    std::vector<Record> records;
    for (const std::string& line : test::read_puzzles("forum_hardest_1905_11plus.txt", 40, 997)) {
        Record record;
        std::copy(line.begin(), line.end(), record.cells.begin());
        for (char& c : record.cells) c = c == '.' ? '0' : c;
        records.push_back(record);
        CandidateMasks masks = candidates_left_by(record.cells);
        for (std::size_t cell = 0; cell < cell_count; cell += 7)
            if (std::popcount(masks[cell]) > 2) masks[cell] &= static_cast<std::uint16_t>(masks[cell] - 1);
        Record grid;
        grid.kind = Kind::pm;
        grid.candidates = masks;
        grid.cells = cells_of_candidates(masks);
        records.push_back(grid);
    }
    return records;
}

std::string written_all(const std::vector<Record>& records, Kind form, std::string_view line_end) {
    std::string text;
    for (const Record& record : records) text += written(record, form, line_end);
    return text;
}

std::vector<Record> read_back(const std::string& text) {
    std::vector<Record> records;
    for (const Outcome& outcome : read_records(text)) {
        EXPECT_EQ(outcome.problem, "") << "line " << outcome.line;
        records.push_back(outcome.record);
    }
    return records;
}

bool is_candidate_form(Kind form) { return form == Kind::pm || form == Kind::pm729; }

TEST(RoundTrip, EachFormReadsBackAsTheSamePuzzles) {
    const std::vector<Record> records = sample_records();
    for (const Kind form : forms)
        for (const std::string_view line_end : {"\n", "\r\n"}) {
            const std::vector<Record> back = read_back(written_all(records, form, line_end));
            ASSERT_EQ(back.size(), records.size()) << kind_name(form);
            for (std::size_t i = 0; i < records.size(); ++i) {
                EXPECT_EQ(back[i].kind, form) << kind_name(form) << " " << i;
                if (!is_candidate_form(form)) {
                    EXPECT_EQ(back[i].cells, records[i].cells) << kind_name(form) << " " << i;
                    continue;
                }
                EXPECT_EQ(back[i].candidates, candidates_of(records[i])) << kind_name(form) << " " << i;
                EXPECT_EQ(back[i].cells, cells_of_candidates(candidates_of(records[i]))) << kind_name(form) << " " << i;
            }
        }
}

// From one form to another and back again, the text is the same.
TEST(RoundTrip, ConvertingToAnotherFormAndBackGivesTheSameText) {
    const std::vector<Record> records = sample_records();
    for (const Kind from : forms)
        for (const Kind to : forms) {
            if (is_candidate_form(to) != is_candidate_form(from)) continue;
            const std::string text = written_all(records, from, "\n");
            EXPECT_EQ(written_all(read_back(written_all(read_back(text), to, "\n")), from, "\n"), text)
                << kind_name(from) << " to " << kind_name(to);
        }
}

// A candidate grid's givens are the cells of one candidate, so a plain
// puzzle written with the candidates its givens leave reads back with its
// givens all there, and its naked singles placed too.
TEST(RoundTrip, APlainPuzzleAsACandidateGridKeepsItsGivens) {
    for (const Record& record : sample_records()) {
        if (record.candidates) continue;
        const std::vector<Record> back = read_back(written(record, Kind::pm, "\n"));
        ASSERT_EQ(back.size(), 1u);
        for (std::size_t cell = 0; cell < cell_count; ++cell) {
            if (record.cells[cell] != '0') {
                EXPECT_EQ(back[0].cells[cell], record.cells[cell]);
            }
            const bool single = std::popcount(candidates_left_by(record.cells)[cell]) == 1;
            EXPECT_EQ(back[0].cells[cell] != '0', record.cells[cell] != '0' || single);
        }
    }
}

}  // namespace
}  // namespace kelno::formats
