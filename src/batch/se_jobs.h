// The jobs of the SE scale: rate --scale se, explain --ladder and hint.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/job.h"
#include "batch/options.h"
#include "ladder/step.h"

namespace kelno::batch {

// er, ep and ed, and the technique of er; a puzzle the ladder does not
// finish is stuck, with the figures of the steps it made.
class SeRateJob : public Job {
public:
    explicit SeRateJob(bool uniqueness) : uniqueness_(uniqueness) {}
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 4; }
    void run(Worker& worker, const Item& item, RecordWriter& out) const override;

private:
    bool uniqueness_;
};

// The ladder's path, one step a line with its difficulty, in the order
// applied. Plain text gives a puzzle's lines as one record, CSV one line a
// record; JSON one object a puzzle with its steps. With `beyond_se` the
// path takes the techniques beyond the scale where they are no harder; the
// rating shown stays the scale's own.
class LadderExplainJob : public Job {
public:
    LadderExplainJob(const Format& format, bool uniqueness, bool beyond_se)
        : notation_(format.notation), line_end_(format.crlf ? "\r\n" : "\n"), uniqueness_(uniqueness),
          beyond_se_(beyond_se) {}
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 4; }
    void run(Worker& worker, const Item& item, RecordWriter& out) const override;

private:
    Notation notation_;
    const char* line_end_;
    bool uniqueness_;
    bool beyond_se_;
};

// generate --se: minimal puzzles drawn from filled grids, each clue orbit
// taken away in a random order while one solution is left, until one's ER
// lies in the band and its path takes every technique of `needs`
// (batch/se_needs.h); attempts counts the puzzles drawn. Without
// `symmetry` each draw takes one of the ten at random.
class SeGenerateJob : public Job {
public:
    SeGenerateJob(SeRange range, std::optional<int> symmetry, std::uint64_t seed, std::vector<std::string> needs = {})
        : range_(range), symmetry_(symmetry), seed_(seed), needs_(std::move(needs)) {}
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 1; }
    void run(Worker& worker, const Item& item, RecordWriter& out) const override;

private:
    SeRange range_;
    std::optional<int> symmetry_;
    std::uint64_t seed_;
    std::vector<std::string> needs_;
};

// The ladder's next step, told at one of three levels: 1 the technique, 2
// the technique and where, 3 the whole step.
class HintJob : public Job {
public:
    HintJob(int level, bool uniqueness) : level_(level), uniqueness_(uniqueness) {}
    const Columns& columns() const override;
    std::size_t chunk_size() const override { return 16; }
    void run(Worker& worker, const Item& item, RecordWriter& out) const override;

private:
    int level_;
    bool uniqueness_;
};

// The hint of `level` for a step.
std::string hint_text(const ladder::Step& step, int level);

}  // namespace kelno::batch
