// The generator: a random complete grid, then attempts with random
// symmetries, each building clues from the grid, removing what the chosen
// difficulty allows and rating the result, until the rating is the one asked.
#pragma once

#include <functional>
#include <optional>

#include "generation/orbit.h"
#include "generation/random.h"
#include "solver/engine/engine.h"
#include "solver/fast/solves.h"

namespace kelno {

// The difficulties of the generator's menu: the generation-mode solver
// level that completes the puzzle and no lower one does, or for a lucky
// dip whatever level the first attempt needs.
enum class Level { easy, moderate, hard, lucky_dip };

struct Generated {
    Grid puzzle{};
    Grid solution{};
    // The last attempt's symmetry, which may be weaker than the one drawn.
    Symmetry symmetry = 0;
    long attempts = 0;
    // The lowest solver level that completes the puzzle: the level asked,
    // or for a lucky dip the one it got.
    Int level = 0;
};

// The first grid walks the orbits of `first_grid`. Every attempt draws its
// symmetry, as the menu's do, unless `every_attempt` gives the one all of
// them take, and the grids that replace the first one. `attempted` is
// called after each attempt with the count so far. The engine's puzzle
// ends as the one returned, its solution in aux_grid(x, y, 0), and
// solver_level the level accepted.
Generated generate(Engine& engine, Random& random, fast::RemovalMemory& memory, Level level, Symmetry first_grid,
                   std::optional<Symmetry> every_attempt, const std::function<void(long)>& attempted = {});

}  // namespace kelno
