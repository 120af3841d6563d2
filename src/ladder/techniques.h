// The ladder's techniques in the order the SE-scale path tries them, with
// their names and base difficulties on that scale (tenths); a step's own
// difficulty may add to its technique's, as the strong links do. Those
// from skyscraper on lie beyond the scale: they explain, never rate.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kelno::ladder {

enum class Technique : std::uint8_t {
    full_house,
    hidden_single_box,
    hidden_single_line,
    direct_pointing,
    direct_claiming,
    direct_hidden_pair,
    naked_single,
    direct_hidden_triple,
    pointing,
    claiming,
    naked_pair,
    x_wing,
    hidden_pair,
    naked_triple,
    swordfish,
    hidden_triple,
    two_strong_links,
    xy_wing,
    xyz_wing,
    unique_loop_1,
    unique_loop_2,
    unique_loop_3_naked,
    unique_loop_3_hidden,
    unique_loop_4,
    naked_quad,
    jellyfish,
    hidden_quad,
    three_strong_links,
    wxyz_wing,
    vwxyz_wing,
    uvwxyz_wing,
    tuvwxyz_wing,
    aligned_pair_exclusion,
    aligned_triple_exclusion,
    x_cycle,
    y_cycle,
    xy_cycle,
    forcing_x_chain,
    forcing_xy_chain,
    nishio_forcing_chain,
    multiple_forcing_chain,
    dynamic_forcing_chain,
    dynamic_forcing_chain_plus,
    bug_1,
    bug_2,
    bug_3,
    bug_4,
    four_strong_links,
    // Beyond the scale: for explanation only, never on the SE path.
    skyscraper,
    two_string_kite,
    turbot_fish,
    empty_rectangle,
    w_wing,
    simple_colours_trap,
    simple_colours_wrap,
    finned_x_wing,
    sashimi_x_wing,
    finned_swordfish,
    sashimi_swordfish,
    finned_jellyfish,
    sashimi_jellyfish,
    sue_de_coq,
    als_xz,
    als_xy_wing,
    grouped_aic,
};

struct TechniqueInfo {
    std::string_view name;
    int difficulty;
};

inline constexpr std::array<TechniqueInfo, 65> technique_table{{
    {"Full House", 10},
    {"Hidden Single", 12},
    {"Hidden Single", 15},
    {"Direct Pointing", 17},
    {"Direct Claiming", 19},
    {"Direct Hidden Pair", 20},
    {"Naked Single", 23},
    {"Direct Hidden Triple", 25},
    {"Pointing", 26},
    {"Claiming", 28},
    {"Naked Pair", 30},
    {"X-Wing", 32},
    {"Hidden Pair", 34},
    {"Naked Triple", 36},
    {"Swordfish", 38},
    {"Hidden Triple", 40},
    {"2 Strong Links", 40},
    {"XY-Wing", 42},
    {"XYZ-Wing", 44},
    {"Unique Loop type 1", 45},
    {"Unique Loop type 2", 45},
    {"Unique Loop type 3", 45},
    {"Unique Loop type 3", 45},
    {"Unique Loop type 4", 45},
    {"Naked Quad", 50},
    {"Jellyfish", 52},
    {"Hidden Quad", 54},
    {"3 Strong Links", 54},
    {"WXYZ-Wing", 55},
    {"VWXYZ-Wing", 62},
    {"UVWXYZ-Wing", 66},
    {"TUVWXYZ-Wing", 75},
    {"Aligned Pair Exclusion", 62},
    {"Aligned Triple Exclusion", 75},
    {"Bidirectional X-Cycle", 65},
    {"Bidirectional Y-Cycle", 65},
    {"Bidirectional Cycle", 70},
    {"Forcing X-Chain", 66},
    {"Forcing Chain", 70},
    {"Nishio Forcing Chain", 75},
    {"Multiple Forcing Chain", 80},
    {"Dynamic Forcing Chain", 85},
    {"Dynamic Forcing Chain (+)", 90},
    {"BUG type 1", 56},
    {"BUG type 2", 57},
    {"BUG type 3", 57},
    {"BUG type 4", 57},
    {"4 Strong Links", 58},
    {"Skyscraper", 40},
    {"2-String Kite", 41},
    {"Turbot Fish", 41},
    {"Empty Rectangle", 43},
    {"W-Wing", 44},
    {"Simple Colours Trap", 45},
    {"Simple Colours Wrap", 45},
    {"Finned X-Wing", 34},
    {"Sashimi X-Wing", 35},
    {"Finned Swordfish", 40},
    {"Sashimi Swordfish", 41},
    {"Finned Jellyfish", 54},
    {"Sashimi Jellyfish", 55},
    {"Sue de Coq", 50},
    {"ALS-XZ", 55},
    {"ALS-XY-Wing", 60},
    {"Grouped AIC", 66},
}};

// A row for every technique: grouped_aic is the last of the enum.
static_assert(!technique_table.back().name.empty() &&
              technique_table.size() == static_cast<std::size_t>(Technique::grouped_aic) + 1);

constexpr const TechniqueInfo& info(Technique t) { return technique_table[static_cast<std::size_t>(t)]; }

// The techniques past the scale, from skyscraper on.
constexpr bool beyond_se(Technique t) { return t >= Technique::skyscraper && t <= Technique::grouped_aic; }

}  // namespace kelno::ladder
