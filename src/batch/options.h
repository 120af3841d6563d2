// What a run of the batch tool was asked to do, as its command line says it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "batch/record.h"

namespace kelno::batch {

enum class Command { rate, solve, generate, create, variants, redundant, explain, hint, convert };

// The menu's stars, or the SE difficulty scale of the second ladder.
enum class Scale { stars, se };

// A band of the SE scale in tenths, both ends in it: --se 7.0-8.5 is 70..85.
struct SeRange {
    int low = 0;
    int high = 0;
};

struct Options {
    Command command = Command::rate;
    std::vector<std::string> files;  // none, or "-", is standard input
    std::optional<formats::Kind> input_format;  // none: each record's kind is found
    Format format;  // its form: solve's grids, convert's records
    unsigned threads = 1;
    bool quiet = false;
    bool count = false;        // solve: count solutions by the exact search
    int difficulty = 0;        // generate: 0 easy .. 3 lucky dip
    // generate: every draw's, else the menu's draws; redundant: the orbits'
    std::optional<int> symmetry;
    long puzzles = 1;          // generate: how many
    std::optional<std::uint64_t> seed;  // generate, create; from the clock when absent
    // create: searches again with the same pattern; when absent, 10, or
    // 1000 with --stars or --needs, which turn away most puzzles found
    std::optional<int> restarts;
    std::optional<unsigned> techniques;  // explain: bit t switches technique t on
    int stars = 0;             // generate, create: draw until this rating (0: any)
    std::optional<std::string> needs_text;  // generate, create: --needs as given, for settle_needs
    std::optional<unsigned> needs;  // generate, create: techniques the puzzle must need
    // generate, create --se: the ladder's techniques the path must take
    std::vector<std::string> se_needs;
    bool stats = false;        // rate: the setter's figures in plain text too
    bool summary = false;      // rate: the count at each rating at the end
    Scale scale = Scale::stars;  // rate, explain (--ladder se): which rating
    // rate --scale se, explain --ladder, hint: with the unique rectangles
    // and loops and the BUG, which hold only for one solution
    bool uniqueness = true;
    int hint_level = 1;        // hint: 1 the technique, 2 and where, 3 the step
    bool beyond_se = false;    // explain --ladder full: the techniques beyond the scale too
    std::optional<SeRange> se;  // generate, create: draw until the ER is in this band
};

// Reads --needs: the legend's letters, or with --se the ladder's technique
// names (batch/se_needs.h). Then what generate and create cannot be asked
// for: an empty message when the options stand.
std::string settle_wishes(Options& options);
// The difficulty that --stars implies when --difficulty is not given, and
// what generate cannot be asked for.
std::string settle_generation(Options& options, bool difficulty_given);

}  // namespace kelno::batch
