/*
 * Turns a Step into one line of text: its pattern, a colon, then what it places and removes.
 * step_text runs the whole; pattern_text picks a layout by technique and hands those beyond the SE
 * scale to beyond_text, and both build on the small helpers for cells, units and chains. No Step
 * is altered and nothing is kept between calls. Each layout relies on the order in which a search
 * filled cells, units, links and branches, so a search and its case here have to change together.
 */
#include "ladder/step_text.h"

#include <algorithm>
#include <array>
#include <vector>

#include "ladder/candidate_grid.h"

namespace kelno::ladder {

namespace {

// Gives one character, so the value has to lie in 0 to 9.
char digit_char(int value) { return static_cast<char>('0' + value); }

// The separator goes between digits only: "," gives a list to read, "" runs the digits together as
// eliminations do. An empty mask gives an empty string.
std::string digit_list(Mask digits, const char* separator) {
    std::string out;
    for (const int d : bits_of(digits)) {
        if (!out.empty()) out += separator;
        out += digit_char(d);
    }
    return out;
}

// Reading order: the row first, then the column.
int reading_index(int cell) { return 9 * row_of(cell) + column_of(cell); }

// Sorts a copy, because the order of a step's own cells carries meaning, such as a wing's pivot
// before its pincers.
std::vector<std::int8_t> in_reading_order(std::span<const std::int8_t> cells) {
    std::vector<std::int8_t> sorted(cells.begin(), cells.end());
    std::sort(sorted.begin(), sorted.end(), [](int a, int b) { return reading_index(a) < reading_index(b); });
    return sorted;
}

// A unit's number as people read it, 1 to 9: boxes in reading order,
// where the numbering of grid_bits.h runs down the stacks.
int reading_number(int unit) {
    const int i = unit % 9;
    // Box i lies in stack i / 3 and band i % 3, so the two are swapped: i = 1, the second box down
    // the first stack, gives 3 * 1 + 0 + 1 = 4, and i = 3 gives 2.
    return unit / 9 == box_unit ? 3 * (i % 3) + i / 3 + 1 : i + 1;
}

std::string units_text(const Step& step, std::size_t first, std::size_t count) {
    std::string out;
    // The second bound ends the text with the last unit if fewer than `count` remain.
    for (std::size_t i = first; i < first + count && i < step.units.size(); ++i) {
        if (!out.empty()) out += ',';
        const int unit = step.units[i];
        // The unit's kind, 0 to 2, indexes the letters: unit 11 is kind 1 and number 3, hence
        // "r3".
        out += "crb"[unit / 9];
        out += digit_char(reading_number(unit));
    }
    return out;
}

// "r9c3=r7c2-r1c2=r1c7": = a strong link, - a weak one.
std::string chain_text(const std::vector<ChainLink>& links) {
    // Needs at least one link. After the first group only each link's far end is written, so a
    // link has to start where the one before it ended; three links give four groups.
    std::string out = compressed_cells(links.front().from);
    for (const ChainLink& link : links) out += (link.strong ? "=" : "-") + compressed_cells(link.to);
    return out;
}

// "(4)r1c2=(4)r1c7-(5)r1c7": each node with its digit.
std::string digit_chain_text(const std::vector<ChainLink>& links) {
    const auto node = [](int d, const std::vector<std::int8_t>& cells) {
        return std::string{'(', digit_char(d), ')'} + compressed_cells(cells);
    };
    // Reads the digits from the links, so this suits chains that fill in from_digit and to_digit;
    // links that leave them at 0 would print "(0)".
    std::string out = node(links.front().from_digit, links.front().from);
    for (const ChainLink& link : links) out += (link.strong ? "=" : "-") + node(link.to_digit, link.to);
    return out;
}

// "r8c1=8" for a candidate on, "r8c1<>5" for one off, as placements and
// eliminations read.
std::string node_text(const ChainNode& node) {
    return cell_name(node.cell) + (node.on ? "=" : "<>") + digit_char(node.digit);
}

// "r8c1=8 -> r8c1<>5 -> r8c3=5": each candidate implies the next, "=>"
// through a step a nested chain applies inside it.
std::string line_text(const std::vector<ChainNode>& line) {
    std::string out;
    for (const ChainNode& node : line) {
        if (!out.empty()) out += node.nested ? " => " : " -> ";
        out += node_text(node);
    }
    return out;
}

// A chain of single cells read as implications: a weak link leaves its end
// off, a strong one on, so the first candidate is on when the first link
// is weak.
std::vector<ChainNode> implications(const std::vector<ChainLink>& links) {
    // Takes one cell from each end, so grouped ends would lose their other cells. Links weak,
    // strong, weak give four candidates: on, off, on, off.
    std::vector<ChainNode> line{{links.front().from.front(), links.front().from_digit, !links.front().strong}};
    for (const ChainLink& link : links) line.push_back({link.to.front(), link.to_digit, link.strong});
    return line;
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
        out += items[i];
    }
    return out;
}

// A branching chain's lines: "r4c3=1 and r4c3=7 both lead to r9c1<>9
// (r4c3=1 -> ...; r4c3=7 -> ...)", a region chain's assumptions followed
// by their unit; one assumption whose lines end on one candidate on and
// off "leads to r7c5=9 and r7c5<>9". A line of its assumption alone is
// not repeated in the parentheses.
std::string branches_text(const Step& step) {
    const auto& branches = step.branches;
    std::vector<std::string> starts, ends, lines;
    for (const std::vector<ChainNode>& line : branches) {
        const std::string start = node_text(line.front());
        // Several lines may grow from one assumption, which is named once; the number of distinct
        // starts also picks the verb below.
        if (std::find(starts.begin(), starts.end(), start) == starts.end()) starts.push_back(start);
        if (line.size() > 1) {
            ends.push_back(node_text(line.back()));
            lines.push_back(line_text(line));
        }
    }
    std::string out = listed(starts);
    if (!step.units.empty()) out += " (" + unit_name(step.units.front()) + ')';
    // One candidate in one state, however each line reached it.
    const ChainNode& first_end = branches.front().back();
    // Compares the texts and not the nodes, since a ChainNode's == also looks at `nested`, which
    // tells how a line got there and not where it ended.
    const bool one_end = std::all_of(branches.begin(), branches.end(), [&](const std::vector<ChainNode>& line) {
        return node_text(line.back()) == node_text(first_end);
    });
    if (one_end) {
        out += starts.size() == 1 ? " leads to " : starts.size() == 2 ? " both lead to " : " all lead to ";
        out += node_text(first_end);
    } else {
        // Here the lines end on different candidates, so the ends are listed in line order. A line
        // of one node has added no end of its own.
        out += " leads to " + listed(ends);
    }
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "; ") + line;
    return out + " (" + joined + ')';
}

// The sets of an ALS step, "r1c23 (row 1) - r5c6 (column 6)".
std::string sets_text(const Step& step) {
    std::string out;
    for (std::size_t i = 0; i < step.units.size(); ++i) {
        // A chain of n sets has n - 1 links: the first set is where the first link starts, and set
        // i is where link i - 1 ends. With three units, links 0 and 1 supply the second and third
        // sets.
        const std::vector<std::int8_t>& cells = i == 0 ? step.links.front().from : step.links[i - 1].to;
        if (i > 0) out += " - ";
        out += compressed_cells(cells) + " (" + unit_name(step.units[i]) + ')';
    }
    return out;
}

std::string beyond_text(const Step& step) {
    const std::string name(info(step.technique).name);
    const std::string digits = digit_list(step.digits, ",");
    switch (step.technique) {
    case Technique::simple_colours_trap:
    case Technique::simple_colours_wrap:
        return name + ' ' + digits + ' ' + compressed_cells(step.links.front().from) + " / " +
               compressed_cells(step.links.front().to);
    case Technique::finned_x_wing:
    case Technique::sashimi_x_wing:
    case Technique::finned_swordfish:
    case Technique::sashimi_swordfish:
    case Technique::finned_jellyfish:
    case Technique::sashimi_jellyfish: {
        // The units are the base lines followed by as many cover lines. Four units give size 2:
        // entries 0 and 1 are the base, 2 and 3 the cover.
        const std::size_t size = step.units.size() / 2;
        return name + ' ' + digits + " in " + units_text(step, 0, size) + " over " + units_text(step, size, size) +
               (step.cells.size() == 1 ? " fin " : " fins ") + compressed_cells(step.cells);
    }
    case Technique::sue_de_coq:
        // Both links start from the same middle cells, so these are written once, from the first
        // link; each link's far end goes with the unit of the same index.
        return name + ' ' + compressed_cells(step.links[0].from) + " with " + compressed_cells(step.links[0].to) + " (" +
               unit_name(step.units[0]) + ") and " + compressed_cells(step.links[1].to) + " (" +
               unit_name(step.units[1]) + ')';
    case Technique::als_xz:
    case Technique::als_xy_wing:
        return name + ' ' + digits + ' ' + sets_text(step);
    case Technique::grouped_aic:
        return name + ' ' + digit_chain_text(step.links);
    case Technique::w_wing: {
        // "W-Wing 6,9 in r4c7,r7c6 linked by 9 r4c5=r78c5"
        const ChainLink& link = step.links[1];
        // The middle link joins the wing's two cells. Its own digit is written apart from the
        // step's digits, which name the whole pattern.
        return name + ' ' + digits + " in " + cell_name(step.cells[0]) + ',' + cell_name(step.cells[1]) +
               " linked by " + digit_char(link.from_digit) + ' ' + compressed_cells(link.from) + '=' +
               compressed_cells(link.to);
    }
    default:
        return name + ' ' + digits + ' ' + chain_text(step.links);
    }
}

std::string pattern_text(const Step& step) {
    // Has to come before the switch, whose default would take these techniques for subsets and
    // read a unit they may not have.
    if (beyond_se(step.technique)) return beyond_text(step);
    const TechniqueInfo& about = info(step.technique);
    std::string out(about.name);
    switch (step.technique) {
    case Technique::naked_single:
        // Returns the bare name, as a naked single carries no unit to read; its cell shows up in
        // the placement after the colon.
        return out;
    case Technique::full_house:
    case Technique::hidden_single_box:
    case Technique::hidden_single_line:
        return out + " in " + unit_name(step.units.front());
    case Technique::direct_pointing:
    case Technique::direct_claiming:
    case Technique::pointing:
    case Technique::claiming:
        return out + ' ' + digit_list(step.digits, ",") + " of " + unit_name(step.units[0]) + " in " +
               unit_name(step.units[1]);
    case Technique::x_wing:
    case Technique::swordfish:
    case Technique::jellyfish: {
        const std::size_t size = step.units.size() / 2;
        return out + ' ' + digit_list(step.digits, ",") + " in " + units_text(step, 0, size) + " over " +
               units_text(step, size, size);
    }
    case Technique::two_strong_links:
    case Technique::three_strong_links:
    case Technique::four_strong_links:
        return out + ' ' + digit_list(step.digits, ",") + ' ' + chain_text(step.links);
    case Technique::unique_loop_1:
    case Technique::unique_loop_2:
    case Technique::unique_loop_3_naked:
    case Technique::unique_loop_3_hidden:
    case Technique::unique_loop_4: {
        // The table's "Unique Loop type N"; four cells are a rectangle.
        const std::string_view type = about.name.substr(about.name.rfind(' ') - 5);
        // `type` keeps the space in front of the word: in "Unique Loop type 1" the last space is
        // at index 16, so the cut at 11 leaves " type 1", which fits after either noun.
        return std::string(step.cells.size() == 4 ? "Unique Rectangle" : "Unique Loop") + std::string(type) + ' ' +
               digit_list(step.digits, ",") + " in " + compressed_cells(step.cells);
    }
    case Technique::wxyz_wing:
    case Technique::vwxyz_wing:
    case Technique::uvwxyz_wing:
    case Technique::tuvwxyz_wing:
        return out + ' ' + digit_list(step.digits, ",") + " in " + compressed_cells(step.cells);
    case Technique::aligned_pair_exclusion:
    case Technique::aligned_triple_exclusion: {
        const std::size_t base = step.technique == Technique::aligned_pair_exclusion ? 2 : 3;
        // The excluded pair or triple comes first in cells and the cells that prove it follow.
        // Splitting before compressing keeps the two groups apart, as compressed_cells sorts
        // whatever it is given.
        const auto cells = std::span(step.cells);
        return out + " in " + compressed_cells(cells.first(base)) + " with " + compressed_cells(cells.subspan(base));
    }
    case Technique::x_cycle:
        return out + ' ' + digit_list(step.digits, ",") + ' ' + chain_text(step.links);
    case Technique::y_cycle:
    case Technique::xy_cycle:
        return out + ' ' + digit_chain_text(step.links);
    case Technique::forcing_x_chain:
    case Technique::forcing_xy_chain:
        // Written as implications, unlike the cycles above, which keep their strong and weak
        // links.
        return out + ' ' + line_text(implications(step.links));
    case Technique::nishio_forcing_chain:
    case Technique::multiple_forcing_chain:
    case Technique::dynamic_forcing_chain:
    case Technique::dynamic_forcing_chain_plus:
    case Technique::dynamic_forcing_chain_plus_forcing:
    case Technique::dynamic_forcing_chain_plus_multiple:
    case Technique::dynamic_forcing_chain_plus_dynamic:
        return out + ' ' + branches_text(step);
    case Technique::bug_1:
    case Technique::bug_2:
    case Technique::bug_3:
    case Technique::bug_4:
        return out + ' ' + digit_list(step.digits, ",") + " in " + compressed_cells(step.cells);
    case Technique::xy_wing:
    case Technique::xyz_wing:
        // Names the cells one by one to keep the pivot first; compressed_cells would sort it in
        // among its pincers.
        return out + ' ' + digit_list(step.digits, ",") + " in " + cell_name(step.cells[0]) + " with " +
               cell_name(step.cells[1]) + ',' + cell_name(step.cells[2]);
    default:
        // Subsets end up here. A technique without a case of its own needs at least one unit,
        // since front() on an empty list is undefined.
        return out + ' ' + digit_list(step.digits, ",") + " in " + compressed_cells(step.cells) + " (" +
               unit_name(step.units.front()) + ')';
    }
}

}  // namespace

std::string cell_name(int cell) {
    // Rows and columns count from 0 inside and from 1 in the text, so row 0 and column 4 read
    // "r1c5".
    return {'r', digit_char(row_of(cell) + 1), 'c', digit_char(column_of(cell) + 1)};
}

std::string unit_name(int unit) {
    switch (unit / 9) {
    case column_unit: return std::string("column ") + digit_char(reading_number(unit));
    case row_unit: return std::string("row ") + digit_char(reading_number(unit));
    // Boxes take the short form, "b4", where lines are spelled out, "row 4".
    default: return std::string("b") + digit_char(reading_number(unit));
    }
}

std::string compressed_cells(std::span<const std::int8_t> cells) {
    const std::vector<std::int8_t> sorted = in_reading_order(cells);
    std::string out;
    // Cells in one column share the column digit: r4c5 and r7c5 become "r47c5". A single cell can
    // go the other way, as both forms write it alike.
    const bool one_column = sorted.size() > 1 && std::all_of(sorted.begin(), sorted.end(), [&](int c) {
        return column_of(c) == column_of(sorted.front());
    });
    if (one_column) {
        out += 'r';
        for (const int c : sorted) out += digit_char(row_of(c) + 1);
        return out + 'c' + digit_char(column_of(sorted.front()) + 1);
    }
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const int row = row_of(sorted[i]);
        // Sorting has put each row's cells side by side, so a new "r" and "c" are needed only
        // where the row changes: r4c2, r4c5 and r7c8 become "r4c25,r7c8". No cells give an empty
        // string.
        if (i == 0 || row != row_of(sorted[i - 1])) {
            if (i > 0) out += ',';
            out += 'r';
            out += digit_char(row + 1);
            out += 'c';
        }
        out += digit_char(column_of(sorted[i]) + 1);
    }
    return out;
}

std::string eliminations_text(std::span<const CellDigit> eliminations) {
    std::array<Mask, cell_count> lost{};
    // Gathers each cell's lost digits into one mask, so the order of the eliminations does not
    // matter and a repeated one counts once.
    for (const CellDigit& e : eliminations) lost[e.cell] = static_cast<Mask>(lost[e.cell] | bit(e.digit));
    std::array<bool, cell_count> written{};
    std::string out;
    for (int i = 0; i < cell_count; ++i) {
        const int cell = cell_of(i % 9, i / 9);
        // Cells that lose nothing have to be skipped, or they would form a group of their own with
        // equal, empty masks.
        if (lost[cell] == 0 || written[cell]) continue;
        std::vector<std::int8_t> group;
        // Starting at i is enough, since an earlier cell with the same mask would already have
        // taken this one into its group. If r1c2 and r4c2 lose 3 and r1c7 loses 5, the text is
        // "r14c2<>3, r1c7<>5".
        for (int j = i; j < cell_count; ++j) {
            const int other = cell_of(j % 9, j / 9);
            if (lost[other] != lost[cell]) continue;
            group.push_back(static_cast<std::int8_t>(other));
            written[other] = true;
        }
        if (!out.empty()) out += ", ";
        out += compressed_cells(group) + "<>" + digit_list(lost[cell], "");
    }
    return out;
}

std::string step_text(const Step& step) {
    std::string out = pattern_text(step) + ": ";
    for (std::size_t i = 0; i < step.placements.size(); ++i) {
        if (i > 0) out += ", ";
        out += cell_name(step.placements[i].cell) + '=' + digit_char(step.placements[i].digit);
    }
    // The comma is written only between the two parts; a step that only places or only removes has
    // nothing to separate.
    if (!step.placements.empty() && !step.eliminations.empty()) out += ", ";
    return out + eliminations_text(step.eliminations);
}

}  // namespace kelno::ladder
