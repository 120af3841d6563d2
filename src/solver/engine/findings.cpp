// What a find does in each kind of pass. The technique pass records singles
// and eliminations for its commit (or, for a disabled technique, only that it
// would have helped); the generation pass acts on cand at once.
#include "solver/engine/engine.h"

namespace kelno {

void Engine::take_single(int x, int y, int value) {
    if (in_generation_pass == 0) {
        single_found[x][y] = static_cast<Int>(value);
        return;
    }
    digit = static_cast<Int>(value < 0 ? -value : value);
    cand[x][y][0] = digit;
    bits.placed[x][y] = bit(digit);
    cell_x = static_cast<Int>(x);
    cell_y = static_cast<Int>(y);
    place_digit();
}

// Returns true when the caller must mark the pattern of the find.
bool Engine::take_target(Candidate target, int technique) {
    Int& flag = cand[target.x][target.y][target.d];
    if (in_generation_pass != 0) {
        flag = 0;
        bits.clear(target.x, target.y, target.d);
        return false;
    }
    if (tech[technique][tech_on] != 1) {
        if (flag != 0) tech[technique][tech_would_help] = 1;
        return false;
    }
    cand_next[target.x][target.y][target.d] = 0;
    // A flag already gone at the start of the pass is no elimination.
    if (flag == 0) return false;
    Mask& cleared = pass_cleared[target.x][target.y];
    cleared = static_cast<Mask>(cleared | bit(target.d));
    return true;
}

// A later single for the same cell replaces an earlier one, as in
// single_found: the cell keeps the finding whose digit the commit places.
// `unit` is the unit scan's: boxes 0..8, columns 9..17, rows 18..26; -1 for
// a naked single.
void Engine::note_single(Cell cell, int value, int unit) {
    for (auto it = findings.begin(); it != findings.end(); ++it) {
        if (it->placement.d != 0 && it->placement.x == cell.x && it->placement.y == cell.y) {
            findings.erase(it);
            break;
        }
    }
    Finding& found = findings.emplace_back();
    const int d = value < 0 ? -value : value;
    found.kind = value < 0 ? FindingKind::naked_single : FindingKind::hidden_single;
    found.digits = bit(d);
    found.placement = {cell.x, cell.y, static_cast<std::int8_t>(d)};
    found.add_pattern(found.placement);
    if (unit >= 0) {
        const UnitKind kinds[] = {box_unit, column_unit, row_unit};
        found.unit = {static_cast<std::int8_t>(kinds[unit / 9]), static_cast<std::int8_t>(unit % 9)};
    }
}

// The step-through's marks: the patterns of the selected technique's
// findings, which are only those that eliminate something.
void Engine::mark_findings() {
    for (const Finding& found : findings) {
        if (found.technique != marked_technique) continue;
        for (int i = 0; i < found.pattern_count; ++i) {
            const Candidate c = found.pattern[static_cast<std::size_t>(i)];
            aux_grid[c.x][c.y][c.d] = 1;
        }
    }
}

// A pass ends with the masks matching cand, so the grid is taken from them.
void Engine::log_pass() {
    PassRecord& record = pass_log->emplace_back();
    record.findings.assign(findings.begin(), findings.end());
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            const Int placed = cand[x][y][0];
            record.grid[x][y] = static_cast<std::uint16_t>(bits.cell[x][y] | placed << placed_shift);
            record.placed += placed != 0 ? 1 : 0;
        }
}

}  // namespace kelno
