// The sanitizer build runs the fast core's differential tests on an evenly
// spread sample (KELNO_SAMPLED_DIFFERENTIAL); the normal build runs every case.
#pragma once

#include <cstddef>

namespace kelno::test {

#ifdef KELNO_SAMPLED_DIFFERENTIAL
inline constexpr bool sampled_differential = true;
#else
inline constexpr bool sampled_differential = false;
#endif

// Every case in the normal build, every `stride`-th in the sampled one.
constexpr std::size_t differential_stride(std::size_t stride) { return sampled_differential ? stride : 1; }

}  // namespace kelno::test
