// One search per technique family. Each adds the steps it finds to the sink
// in the referee's order and stops as soon as the sink has what it wants;
// none changes the grid. A search given `since` (path_changes.h) passes by
// the patterns that read none of its changes, which found nothing before.
#pragma once

#include "ladder/candidate_grid.h"
#include "ladder/path_changes.h"
#include "ladder/step.h"

namespace kelno::ladder {

// Full houses, then hidden singles: boxes, columns, rows.
void find_hidden_singles(const CandidateGrid& grid, StepSink& sink);
void find_naked_singles(const CandidateGrid& grid, StepSink& sink);
// Pointing and claiming; direct: only where what they would remove leaves
// a hidden single, which the step places without removing anything.
void find_intersections(const CandidateGrid& grid, bool direct, StepSink& sink);
void find_intersections(const CandidateGrid& grid, bool direct, const PathChanges& since, StepSink& sink);
// The units a subset is looked for in. The SE scale takes a naked subset of
// n cells only in units of 2n open cells or more and a hidden one only in
// units of more: in a narrower unit the same eliminations come from a
// smaller subset of the other kind, which it rates as easier. The field's
// lists of cases take every unit.
enum class UnitWidth : bool { se, any };
void find_naked_subsets(const CandidateGrid& grid, int size, UnitWidth width, StepSink& sink);
void find_naked_subsets(const CandidateGrid& grid, int size, UnitWidth width, const PathChanges& since,
                        StepSink& sink);
// A direct hidden subset looks in every unit with more open cells than n.
void find_hidden_subsets(const CandidateGrid& grid, int size, bool direct, UnitWidth width, StepSink& sink);
void find_hidden_subsets(const CandidateGrid& grid, int size, bool direct, UnitWidth width, const PathChanges& since,
                         StepSink& sink);
void find_fish(const CandidateGrid& grid, int size, StepSink& sink);
void find_fish(const CandidateGrid& grid, int size, const PathChanges& since, StepSink& sink);
// Chains of `size` strong links of one digit, easiest first.
void find_strong_links(const CandidateGrid& grid, int size, StepSink& sink);
void find_strong_links(const CandidateGrid& grid, int size, const PathChanges& since, StepSink& sink);
void find_xy_wings(const CandidateGrid& grid, bool xyz, StepSink& sink);
void find_xy_wings(const CandidateGrid& grid, bool xyz, const PathChanges& since, StepSink& sink);
// Unique rectangles and loops of types 1 to 4, easiest first; on a path,
// passing by the pairs of digits whose loops none of `since` touches.
void find_unique_loops(const CandidateGrid& grid, StepSink& sink);
void find_unique_loops(const CandidateGrid& grid, const PathChanges& since, StepSink& sink);
// Wings of an almost locked set of `cells` mutually seeing cells and a
// bivalue pincer: the WXYZ-Wing (3) to the TUVWXYZ-Wing (6), easiest first.
// On a path, wings whose set and pincer none of `since` touches are passed
// by.
void find_als_wings(const CandidateGrid& grid, int cells, StepSink& sink);
void find_als_wings(const CandidateGrid& grid, int cells, const PathChanges& since, StepSink& sink);
// Aligned pair (2) and triple (3) exclusion. On a path, two or three cells
// are passed by when `since` touches neither them nor the cells seeing
// them all; the path looks for naked singles first, so no cell was left
// out then for seeing one.
void find_aligned_exclusion(const CandidateGrid& grid, int size, StepSink& sink);
void find_aligned_exclusion(const CandidateGrid& grid, int size, const PathChanges& since, StepSink& sink);
// Bidirectional cycles and forcing chains of X links, Y links (cycles
// only) and both, easiest and shortest first.
void find_cycles_and_forcing_chains(const CandidateGrid& grid, StepSink& sink);
// Branching and contradiction chains: Nishio (X links, contradictions
// only), multiple (cell and region chains) and dynamic ones.
void find_nishio_forcing_chains(const CandidateGrid& grid, StepSink& sink);
void find_multiple_forcing_chains(const CandidateGrid& grid, StepSink& sink);
void find_dynamic_forcing_chains(const CandidateGrid& grid, StepSink& sink);
// Dynamic chains that apply intersections, pairs and X-Wings inside them
// (nesting level 1), and the deeper levels that apply chains inside them
// too: 2, forcing chains and cycles; 3, multiple forcing chains as well; 4,
// dynamic forcing chains of nesting level `limit`.
void find_nested_forcing_chains(const CandidateGrid& grid, StepSink& sink);
void find_nested_forcing_chains(const CandidateGrid& grid, int level, int limit, StepSink& sink);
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
