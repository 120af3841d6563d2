// The number type and the grids that every subsystem shares. Kept apart from
// the engine so that a folder can name a grid without taking in the solver.
#pragma once

#include <array>
#include <cstdint>

namespace kelno {

using Int = std::int16_t;

// Grids are indexed (x, y) or (x, y, k): x the column, always first.
using Grid = std::array<std::array<Int, 9>, 9>;
using CandGrid = std::array<std::array<std::array<Int, 10>, 9>, 9>;

}  // namespace kelno
