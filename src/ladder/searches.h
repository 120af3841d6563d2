// One search per technique family. Each adds the steps it finds to the sink
// in the referee's order and stops as soon as the sink has what it wants;
// none changes the grid.
#pragma once

#include "ladder/candidate_grid.h"
#include "ladder/step.h"

namespace kelno::ladder {

// Full houses, then hidden singles: boxes, columns, rows.
void find_hidden_singles(const CandidateGrid& grid, StepSink& sink);
void find_naked_singles(const CandidateGrid& grid, StepSink& sink);
// Pointing and claiming; direct: only where what they would remove leaves
// a hidden single, which the step places without removing anything.
void find_intersections(const CandidateGrid& grid, bool direct, StepSink& sink);
// The units a subset is looked for in. The SE scale takes a naked subset of
// n cells only in units of 2n open cells or more and a hidden one only in
// units of more: in a narrower unit the same eliminations come from a
// smaller subset of the other kind, which it rates as easier. The field's
// lists of cases take every unit.
enum class UnitWidth : bool { se, any };
void find_naked_subsets(const CandidateGrid& grid, int size, UnitWidth width, StepSink& sink);
// A direct hidden subset looks in every unit with more open cells than n.
void find_hidden_subsets(const CandidateGrid& grid, int size, bool direct, UnitWidth width, StepSink& sink);
void find_fish(const CandidateGrid& grid, int size, StepSink& sink);
// Chains of `size` strong links of one digit, easiest first.
void find_strong_links(const CandidateGrid& grid, int size, StepSink& sink);
void find_xy_wings(const CandidateGrid& grid, bool xyz, StepSink& sink);
// Unique rectangles and loops of types 1 to 4, easiest first.
void find_unique_loops(const CandidateGrid& grid, StepSink& sink);
// Wings of an almost locked set of `cells` mutually seeing cells and a
// bivalue pincer: the WXYZ-Wing (3) to the TUVWXYZ-Wing (6), easiest first.
void find_als_wings(const CandidateGrid& grid, int cells, StepSink& sink);
// Aligned pair (2) and triple (3) exclusion.
void find_aligned_exclusion(const CandidateGrid& grid, int size, StepSink& sink);
// Bidirectional cycles and forcing chains of X links, Y links (cycles
// only) and both, easiest and shortest first.
void find_cycles_and_forcing_chains(const CandidateGrid& grid, StepSink& sink);
// Branching and contradiction chains: Nishio (X links, contradictions
// only), multiple (cell and region chains) and dynamic ones.
void find_nishio_forcing_chains(const CandidateGrid& grid, StepSink& sink);
void find_multiple_forcing_chains(const CandidateGrid& grid, StepSink& sink);
void find_dynamic_forcing_chains(const CandidateGrid& grid, StepSink& sink);
// Dynamic chains that apply intersections, pairs and X-Wings inside them.
void find_nested_forcing_chains(const CandidateGrid& grid, StepSink& sink);
// The bivalue universal grave, types 1 to 4.
void find_bivalue_grave(const CandidateGrid& grid, StepSink& sink);

// Beyond the SE scale, for explanation: beyond_se.h puts them in order.
// Skyscrapers, 2-string kites, turbot fish or empty rectangles (the one
// technique asked for), two strong links of one digit as players name them.
void find_single_digit_patterns(const CandidateGrid& grid, Technique technique, StepSink& sink);
void find_w_wings(const CandidateGrid& grid, StepSink& sink);
// Simple colours, the trap or the wrap.
void find_simple_colours(const CandidateGrid& grid, Technique technique, StepSink& sink);
// Finned (or sashimi) fish of 2 to 4 base lines.
void find_finned_fish(const CandidateGrid& grid, int size, bool sashimi, StepSink& sink);
void find_sue_de_coq(const CandidateGrid& grid, StepSink& sink);
// ALS-XZ, singly and doubly linked, and the ALS-XY-Wing.
void find_als_xz(const CandidateGrid& grid, StepSink& sink);
void find_als_xy_wings(const CandidateGrid& grid, StepSink& sink);
// Alternating inference chains with grouped nodes, shortest first.
void find_grouped_aics(const CandidateGrid& grid, StepSink& sink);

}  // namespace kelno::ladder
