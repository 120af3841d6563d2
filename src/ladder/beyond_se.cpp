/*
 * Gives searches of different signatures one common shape and tries them from easiest to hardest.
 * The templates bind size, variant or technique at compile time, so that each table entry is a
 * plain function pointer paired with its technique. find_beyond_se walks that table and passes on
 * a single step.
 */
#include "ladder/beyond_se.h"

#include <array>

#include "ladder/searches.h"

namespace kelno::ladder {

namespace {

template <Technique t>
void single_digit(const CandidateGrid& g, StepSink& s) {
    find_single_digit_patterns(g, t, s);
}

template <int size, bool sashimi>
void finned(const CandidateGrid& g, StepSink& s) {
    find_finned_fish(g, size, sashimi, s);
}

template <Technique t>
void colours(const CandidateGrid& g, StepSink& s) {
    find_simple_colours(g, t, s);
}

using enum Technique;

// Must stay ascending in difficulty, since find_beyond_se stops at the first entry above its limit
// and would miss an easier one behind it.
constexpr auto in_order = std::to_array<BeyondSearch>({
    {finned<2, false>, finned_x_wing},
    {finned<2, true>, sashimi_x_wing},
    {single_digit<skyscraper>, skyscraper},
    {finned<3, false>, finned_swordfish},
    {single_digit<two_string_kite>, two_string_kite},
    {finned<3, true>, sashimi_swordfish},
    {single_digit<turbot_fish>, turbot_fish},
    {single_digit<empty_rectangle>, empty_rectangle},
    {find_w_wings, w_wing},
    {colours<simple_colours_trap>, simple_colours_trap},
    {colours<simple_colours_wrap>, simple_colours_wrap},
    {find_sue_de_coq, sue_de_coq},
    {finned<4, false>, finned_jellyfish},
    {finned<4, true>, sashimi_jellyfish},
    {find_als_xz, als_xz},
    {find_als_xy_wings, als_xy_wing},
    {find_grouped_aics, grouped_aic},
});

}  // namespace

std::span<const BeyondSearch> beyond_searches() { return in_order; }

void find_beyond_se(const CandidateGrid& grid, int at_most, StepSink& sink) {
    for (const BeyondSearch& b : in_order) {
        if (info(b.technique).difficulty > at_most) return;
        // A sink of its own keeps this search's steps apart from those the caller's sink already
        // holds.
        StepSink found;
        b.search(grid, found);
        // The technique's difficulty is only a lower bound, so the step itself is checked too.
        if (found.empty() || found.steps().front().difficulty > at_most) continue;
        if (sink.add(found.steps().front())) return;
    }
}

}  // namespace kelno::ladder
