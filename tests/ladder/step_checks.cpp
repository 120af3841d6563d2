/*
 * Decides whether a step is proven by the pattern it names, and says in words what fails. A step
 * first has to meet the conditions common to all techniques, then goes by its technique to one
 * family check, which reads the pattern again on the same grid. An empty string means no objection
 * throughout, so the first non-empty answer becomes the reason. Nothing is kept between calls, and
 * the grid and step are only read.
 */
#include "step_checks.h"

#include "ladder/step_text.h"
#include "step_check_parts.h"

namespace kelno::test {

namespace {

using ladder::Technique;

// What every step must be: something placed or removed, each a candidate
// of the grid it is taken on, none named twice.
std::string common(const ladder::CandidateGrid& grid, const ladder::Step& step) {
    // A step without claims has to fail here: family checks such as the unique loop's test the
    // eliminations with all_of, which holds for an empty list.
    if (step.placements.empty() && step.eliminations.empty()) return "places and removes nothing";
    for (std::size_t i = 0; i < step.eliminations.size(); ++i) {
        const ladder::CellDigit e = step.eliminations[i];
        if (!grid.has(e.cell, e.digit)) return "removes " + ladder::cell_name(e.cell) + " " + std::to_string(e.digit) + ", no candidate";
        for (std::size_t j = 0; j < i; ++j)
            if (step.eliminations[j] == e) return "removes " + ladder::cell_name(e.cell) + " twice";
    }
    for (const ladder::CellDigit p : step.placements)
        if (grid.value(p.cell) != 0 || !grid.has(p.cell, p.digit)) return "places " + ladder::cell_name(p.cell) + ", no candidate";
    // The technique's difficulty is a lower bound: with 42 there, a step rated 42 or 45 passes and
    // one rated 41 fails.
    if (step.difficulty < ladder::info(step.technique).difficulty) return "rated under its technique";
    return {};
}

// Techniques of one family share a check, which may read step.technique again to tell the variants
// apart, as unique_loop and bivalue_grave do. The switch has no default, so compilers that warn
// about unhandled enumerators can point out a technique added without a case.
std::string by_family(const ladder::CandidateGrid& grid, const ladder::Step& step) {
    switch (step.technique) {
    case Technique::full_house:
    case Technique::hidden_single_box:
    case Technique::hidden_single_line:
    case Technique::naked_single: return checks::singles(grid, step);
    case Technique::direct_pointing:
    case Technique::direct_claiming:
    case Technique::pointing:
    case Technique::claiming: return checks::intersections(grid, step);
    case Technique::direct_hidden_pair:
    case Technique::direct_hidden_triple:
    case Technique::naked_pair:
    case Technique::hidden_pair:
    case Technique::naked_triple:
    case Technique::hidden_triple:
    case Technique::naked_quad:
    case Technique::hidden_quad: return checks::subsets(grid, step);
    case Technique::x_wing:
    case Technique::swordfish:
    case Technique::jellyfish: return checks::fish(grid, step);
    case Technique::xy_wing:
    case Technique::xyz_wing: return checks::wings(grid, step);
    case Technique::wxyz_wing:
    case Technique::vwxyz_wing:
    case Technique::uvwxyz_wing:
    case Technique::tuvwxyz_wing: return checks::als_wings(grid, step);
    case Technique::aligned_pair_exclusion:
    case Technique::aligned_triple_exclusion: return checks::aligned_exclusion(grid, step);
    case Technique::two_strong_links:
    case Technique::three_strong_links:
    case Technique::four_strong_links:
    case Technique::skyscraper:
    case Technique::two_string_kite:
    case Technique::turbot_fish:
    case Technique::empty_rectangle: return checks::strong_link_chain(grid, step);
    case Technique::x_cycle:
    case Technique::y_cycle:
    case Technique::xy_cycle:
    case Technique::forcing_x_chain:
    case Technique::forcing_xy_chain: return checks::cycle_or_forcing_chain(grid, step);
    case Technique::unique_loop_1:
    case Technique::unique_loop_2:
    case Technique::unique_loop_3_naked:
    case Technique::unique_loop_3_hidden:
    case Technique::unique_loop_4: return checks::unique_loop(grid, step);
    case Technique::bug_1:
    case Technique::bug_2:
    case Technique::bug_3:
    case Technique::bug_4: return checks::bivalue_grave(grid, step);
    case Technique::nishio_forcing_chain:
    case Technique::multiple_forcing_chain:
    case Technique::dynamic_forcing_chain:
    case Technique::dynamic_forcing_chain_plus: return checks::branching_chain(grid, step);
    case Technique::w_wing: return checks::w_wing(grid, step);
    case Technique::finned_x_wing:
    case Technique::sashimi_x_wing:
    case Technique::finned_swordfish:
    case Technique::sashimi_swordfish:
    case Technique::finned_jellyfish:
    case Technique::sashimi_jellyfish: return checks::finned_fish(grid, step);
    case Technique::simple_colours_trap:
    case Technique::simple_colours_wrap: return checks::simple_colours(grid, step);
    case Technique::als_xz: return checks::als_xz(grid, step);
    case Technique::als_xy_wing: return checks::als_xy_wing(grid, step);
    case Technique::sue_de_coq: return checks::sue_de_coq(grid, step);
    case Technique::grouped_aic: return checks::grouped_aic(grid, step);
    }
    // Reached by a technique value that no case lists. The text is not empty, so such a step
    // counts as unproven instead of passing unread.
    return "no check for this technique";
}

}  // namespace

std::string unproven(const ladder::CandidateGrid& before, const ladder::Step& step) {
    std::string why = common(before, step);
    // The family is asked only when the common conditions hold, so its check can take the claimed
    // removals and placements to be candidates of the grid.
    if (why.empty()) why = by_family(before, step);
    // Success has to stay exactly empty, since the tests compare with an empty string; the step's
    // notation goes in front of a reason only.
    return why.empty() ? why : ladder::step_text(step) + ": " + why;
}

}  // namespace kelno::test
