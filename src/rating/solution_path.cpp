// The explained solve: the rating's level found first, then the engine's
// solve at that level again, each pass logged with what it found.
#include "rating/solution_path.h"

#include <algorithm>
#include <array>

#include "rating/rate.h"
#include "solver/engine/engine.h"
#include "solver/finding_notation.h"
#include "solver/techniques.h"

namespace kelno {

namespace {

// The impossibility the consistency check meets first, in its own order:
// a digit with no room in a box, column or row, then a cell with no
// candidate.
std::string first_clash(const CandGrid& cand) {
    for (int kind : {box_unit, column_unit, row_unit}) {
        for (int u = 0; u < 9; ++u) {
            for (int d = 1; d <= 9; ++d) {
                bool room = false;
                for (int i = 0; i < 9; ++i) {
                    const Cell c = subset_cell(kind, u, i);
                    room = room || cand[c.x][c.y][d] != 0;
                }
                if (!room) return "no place for " + std::to_string(d) + " in " +
                                        unit_name({static_cast<std::int8_t>(kind), static_cast<std::int8_t>(u)});
            }
        }
    }
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            int flags = 0;
            for (int d = 1; d <= 9; ++d) flags += cand[x][y][d];
            if (cand[x][y][0] == 0 && flags == 0) return cell_name(x, y) + " has no candidate";
        }
    return {};
}

// Two givens of one digit in a unit, the first in reading order: rows,
// columns, then boxes, each from the first, and in a unit the lowest digit.
// The solve meets what follows from it, which names something else.
std::string clashing_givens(const Grid& puzzle) {
    static const char* const times[] = {"", "", "twice", "three times", "four times", "five times",
                                        "six times", "seven times", "eight times", "nine times"};
    for (int kind : {row_unit, column_unit, box_unit}) {
        for (int u = 0; u < 9; ++u) {
            std::array<int, 10> count{};
            for (int i = 0; i < 9; ++i) {
                const Cell c = subset_cell(kind, u, i);
                ++count[static_cast<std::size_t>(puzzle[c.x][c.y])];
            }
            for (int d = 1; d <= 9; ++d)
                if (count[static_cast<std::size_t>(d)] > 1)
                    return std::to_string(d) + " " + times[count[static_cast<std::size_t>(d)]] + " in " +
                           unit_name({static_cast<std::int8_t>(kind), static_cast<std::int8_t>(u)});
        }
    }
    return {};
}

// The step-through ends with the step that fills the grid, where the
// rating's loop makes one more pass, which finds nothing.
void end_where_the_grid_is_filled(std::vector<PassRecord>& passes) {
    const auto filled = std::find_if(passes.begin(), passes.end(), [](const PassRecord& p) { return p.placed == 81; });
    if (filled != passes.end()) passes.erase(filled + 1, passes.end());
}

}  // namespace

unsigned techniques_of_level(Int rating_level) {
    unsigned on = 0;
    for (int t = 0; t <= rating_level && t < technique_count; ++t) on |= 1u << t;
    return on;
}

SolutionPath explain_solution(Engine& engine, const Grid& puzzle, std::optional<unsigned> chosen) {
    SolutionPath path;
    path.rating = rate(engine, puzzle);
    const Int level = path.rating.rating_level;
    path.techniques = chosen ? *chosen : techniques_of_level(level);
    // As the rating's own solve at this level: the singles level counts
    // filled cells, the others candidate flags.
    engine.solver_mode = technique_mode;
    engine.preview_only = 0;
    engine.activity = !chosen && level == singles_rating_level ? activity_rating_singles : activity_rating;
    for (int t = 0; t < technique_count; ++t) engine.tech[t][tech_on] = (path.techniques >> t) & 1u;
    engine.record_findings = true;
    engine.skip_switched_off = true;
    // Room for the passes of nearly every puzzle, so that the log grows at most once or twice.
    path.passes.reserve(32);
    engine.pass_log = &path.passes;
    engine.solve();
    engine.record_findings = false;
    engine.skip_switched_off = false;
    engine.pass_log = nullptr;
    if (chosen) end_where_the_grid_is_filled(path.passes);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) path.reached[x][y] = engine.cand[x][y][0];
    if (engine.contradiction != 0) {
        path.end = PathEnd::invalid;
        path.clash = clashing_givens(puzzle);
        if (path.clash.empty()) path.clash = first_clash(engine.cand);
    } else {
        path.end = engine.solve_count == 81 ? PathEnd::solved : PathEnd::stuck;
    }
    return path;
}

}  // namespace kelno
