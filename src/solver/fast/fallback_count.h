// How often the fast core hands a question to the engine: counted in a
// build with KELNO_COUNT_FALLBACKS, where every program appends its counts
// to the file named by KELNO_FALLBACK_LOG as it ends, one line a program
// (scripts/differential-sweep.sh adds them up). In any other build the
// counting is compiled out.
#pragma once

#include <array>
#include <string_view>

namespace kelno {

// One for each place that falls back, named after its entry.
enum class Fallback {
    fast_solve,
    fast_solve_within,
    completes_within,
    fast_technique_solve,
    fill_grid,
    find_rating_level,
};

inline constexpr std::array<std::string_view, 6> fallback_names{
    "fast_solve", "fast_solve_within", "completes_within", "fast_technique_solve", "fill_grid", "find_rating_level",
};

#ifdef KELNO_COUNT_FALLBACKS
void count_fallback(Fallback fallback);
#else
inline void count_fallback(Fallback) {}
#endif

}  // namespace kelno
