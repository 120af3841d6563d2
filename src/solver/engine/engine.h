// The solver's state and subroutines. The solver is written as subroutines
// without parameters that talk through named globals; those "globals" are the
// members of Engine, so every test and every thread gets a state of its own.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "solver/engine/candidate_bits.h"
#include "solver/finding.h"
#include "solver/grid_types.h"
#include "solver/engine/subset_enumeration.h"
#include "solver/techniques.h"

namespace kelno {

// An empty cell as the driver lists it in empty_cells: 10x + y, which the
// generator reads back as the cell to fill.
constexpr Int empty_cell_code(int x, int y) { return static_cast<Int>(10 * x + y); }
constexpr int empty_code_x(Int code) { return code / 10; }
constexpr int empty_code_y(Int code) { return code % 10; }

// What the fast core keeps from one question to the next, held by the
// caller that asks them (solver/fast/).
namespace fast {
struct RemovalMemory;
struct TrialBase;
}  // namespace fast

// The codes of `activity`: the feature running now. The solver reads it for
// the step-through's marks and for counting filled cells; the solver screen
// draws less the higher the code.
enum Activity : Int {
    activity_none = 0,
    activity_step_through = 1,
    activity_editor = 2,
    activity_generation = 5,  // generate or create from a pattern
    activity_rating = 6,
    activity_rating_singles = 7,  // the rating's level of singles only
    activity_redundant_clues = 8,
};

// The codes of `solver_mode`: which pass `solve` repeats.
enum SolverMode : Int {
    technique_mode = 0,   // the technique pass, with the techniques switched on in `tech`
    generation_mode = 1,  // the generation pass, with the techniques up to `solver_level`
    counting_mode = 2,    // the generation pass, counting filled cells and listing the empty ones
};

class Engine {
public:
    virtual ~Engine() = default;

    // --- globals of the candidate grid and placement ---
    Grid puzzle{};
    CandGrid cand{};
    CandGrid cand_next{};
    // aux_grid has three uses, one per kind of feature: element 0 a
    // reference digit per cell for the generation features (the solution,
    // the clue pattern or a copy of the givens); elements 1..9 the
    // step-through's marks of the selected technique's pattern, written by
    // the technique pass; and element 1 also the redundant clues' mark, the
    // given's digit again where the clue can go.
    CandGrid aux_grid{};
    // A position a player reached: with it set, init_candidates leaves each
    // empty cell (x, y) only the digits of (*kept_candidates)[x][y] among
    // those the givens allow. The fast core knows nothing of it, so a
    // caller that sets it turns fast_core off.
    const std::array<std::array<Mask, 9>, 9>* kept_candidates = nullptr;
    Grid single_found{};
    Int cell_x = 0;
    Int cell_y = 0;
    Int digit = 0;
    Int contradiction = 0;

    // --- driver and technique pass ---
    // tech[t][tech_on] switches technique t on; tech[t][tech_would_help] is
    // set by a pass in which t was off but would have eliminated something.
    std::array<std::array<Int, 2>, technique_count> tech{};
    Int solver_mode = technique_mode;
    Int solver_level = 0;
    Int preview_only = 0;
    Int activity = activity_none;
    std::string key;
    Int solve_count = 0;
    Int previous_count = 0;
    Int pass_count = 0;
    // The empty cells as codes 10x + y (empty_cell_code), the first
    // empty_count of them in use.
    std::array<Int, 81> empty_cells{};
    Int empty_count = 0;

    // --- findings ---
    // With record_findings set, and always in the step-through (whose marks
    // are drawn from them), a technique pass lists what it found in
    // `findings`, in the order it finds them. With pass_log set as well,
    // solve() adds a record of each of its passes there.
    bool record_findings = false;
    std::vector<Finding> findings;
    std::vector<PassRecord>* pass_log = nullptr;
    // Set, a technique pass skips the searches of techniques that are off:
    // they change nothing but the would-help flags, which are then not
    // kept. For callers that read the grid and the findings only.
    bool skip_switched_off = false;

    // --- scratch of the searches ---
    std::array<Int, 5> combo{};
    std::array<Int, 10> cover{};
    std::array<Int, 10> elem_count{};
    Int subset_size = 0;
    std::array<Int, 9> box_empty_count{};
    std::array<Int, 9> row_empty_count{};
    std::array<Int, 9> column_empty_count{};

    // --- subroutines ---
    void init_candidates();
    void place_digit();
    void check_consistency();
    void solve();
    void technique_pass();
    void generation_pass();

    // --- the fast core's entries ---
    // Each answers as the engine's solve() does where the fast core gives
    // the engine's end, and runs solve() where it does not; which entry
    // answers where, and why the ends agree: solver/fast/README.md. They
    // are defined in solver/fast/fast_adapter.cpp.
    //
    // A solve in solver_mode 1 or 2 for the generation features. puzzle,
    // cand, solve_count, previous_count, empty_cells with empty_count and
    // contradiction end as solve() leaves them; the rest of the solver's
    // globals are left alone by the fast core. With solution_known the
    // caller vouches that the puzzle has a solution.
    void fast_solve(bool solution_known);
    // fast_solve(true) at solver_level 0, 1, 2 and on until a level
    // completes the puzzle, which the caller vouches has a solution and is
    // completed by some level; solver_level is left at that level.
    void fast_solve_to_lowest_level();
    // fast_solve for a puzzle that takes clues away from `completable`, a
    // puzzle that this level completes, with `solution`.
    void fast_solve_within(const Grid& completable, const Grid& solution);
    // Whether the solve of fast_solve_within completes the puzzle, which is
    // all the clue removal asks. Where the fast core sees from the solution
    // alone that the puzzle has a second solution, no level can complete it:
    // then no solve runs, and the solver's grid and counts stay as they were.
    // `memory`, kept by the caller over the questions of one solution, saves
    // building the solution's unavoidable sets for each; without, they are
    // built for this question alone.
    bool completes_within(const Grid& completable, const Grid& solution, fast::RemovalMemory* memory = nullptr);
    // fast_solve for a search that tries digits in the cells of one puzzle:
    // solver_mode 1, any puzzle, with or without a solution. `base` keeps
    // the board of the puzzle it tries digits in, so that puzzle again costs
    // nothing and each trial digit goes on from that board. The fast core
    // meets a contradiction exactly where the engine does, but only the
    // engine's passes give the grid where it stops: of a solve that meets
    // one only the flag is set (contradiction 1), and cand and the counts
    // are left as they were. Its callers read nothing else of such a solve,
    // and meet one only in the trial of a digit (solver/fast/README.md,
    // "Where no fall-back is needed").
    void fast_trial_solve(fast::TrialBase& base);
    // solve() in technique mode for the editor, on the fast core where every
    // technique is on. puzzle, cand, solve_count, previous_count,
    // contradiction and the would-help flags end as solve() leaves them.
    // single_found is left empty: the singles of the last pass are the
    // digits placed in their cells (the board shows a single as its digit
    // and forgets it), and nothing else reads them. pass_count, cand_next
    // and the step-through's marks are left alone.
    void fast_technique_solve();
    // Off, the rating and fast_solve run on the engine's own passes only:
    // the reference against which the fast core is tested.
    bool fast_core = true;

    // Called once at the start of every solve, and by the features where the
    // fast core answers in place of solves. The workbench uses it to keep
    // the window answering during long searches; the engine itself does nothing.
    virtual void keep_alive() {}

private:
    enum SearchFamily : Int { naked_family, hidden_family, fish_family };

    // One search of the subset phase: its technique and family, the numbers
    // its elements and cross values start from (0 for positions and lines,
    // 1 for digits) and its view of the grid. Small enough to pass in two
    // registers.
    struct SubsetSearch {
        Int technique;
        SearchFamily family;
        Int element_base;
        Int cross_base;
        const PairMap* pair_map;
    };

    // solve() without the keep_alive call that starts it.
    void solve_from_givens();
    // --- the pieces of a pass; both kinds of pass run the same searches ---
    void load_bits();
    void load_line_masks();
    void generation_pass_on_loaded_bits();
    void technique_pass_on_loaded_bits();
    void check_loaded_bits();
    Mask hidden_singles(int u) const;
    void take_snapshot();
    void find_singles();
    void take_single(int x, int y, int value);
    void commit();
    void count_empty_cells();
    void locked_candidates();
    void lock_segment(const std::array<Cell, 6>& targets, const std::array<Cell, 3>& segment, int d, int technique);
    void subset_phase();
    std::array<Mask, 3> searched_units() const;
    void naked_subset_search();
    void hidden_subset_search();
    void fish_search();
    void subset_search(SubsetSearch search);
    void load_element_masks(SubsetSearch search);
    int search_slot(SubsetSearch search) const;
    Mask outside_combination(int element_base) const;
    void test_cover(SubsetSearch search);
    void record_find(SubsetSearch search);
    bool take_target(Candidate target, int technique);
    void note_single(Cell cell, int value, int unit);
    void note_subset(SubsetSearch search, Finding& found);
    void mark_findings();
    void log_pass();

    // 1 while generation_pass runs: findings then act on cand at once and
    // nothing is recorded.
    Int in_generation_pass = 0;
    // Whether this technique pass lists its findings, and room for the one
    // being made.
    bool recording = false;
    Finding scratch_finding{};
    // The flags this technique pass has cleared in cand_next, by cell.
    std::array<std::array<Mask, 9>, 9> pass_cleared{};
    // The technique whose patterns this pass marks in aux_grid, or -1.
    Int marked_technique = -1;
    // The unit, or the digit and orientation, that the subset phase searches now.
    Int unit_kind = 0;
    Int unit_index = 0;
    Int fish_digit = 0;
    Int fish_on_rows = 0;
    // The flags of cand as masks, loaded when a pass starts, and the masks
    // of the elements of the unit being searched.
    CandidateBits bits{};
    std::array<Mask, 10> element_masks{};
    // spanned[k]: the cross values at which combo[1..k] has candidates, kept
    // level by level as the enumeration forms each partial set.
    std::array<Mask, 5> spanned{};
    // Whether the search has reached a find, and for each search the element
    // masks at which it last ran without one. A search reads nothing of the
    // grid but its element masks (and its size), so on the same masks it
    // finds nothing again and is skipped; the technique pass never changes
    // them, and the generation pass changes them only through finds. All
    // masks zero hold no valid element, so the empty start is such a record.
    bool found_in_search = false;
    std::array<std::array<Mask, 9>, 216> barren_masks{};
};

}  // namespace kelno
