// The work of the book subcommand on one puzzle: whether it has exactly one
// solution, which the book prints at the back, and with --rating the stars
// of the same rating as rate's.
#pragma once

#include <optional>
#include <string>

#include "batch/item.h"
#include "solver/grid_types.h"

namespace kelno {
class Engine;
}

namespace kelno::batch {

struct BookPuzzle {
    Grid puzzle{};
    Grid solution{};
    std::optional<int> stars;  // with --rating: 1 to 5, or 0 when the techniques do not solve it
    std::string problem;  // why it is left out; empty for a puzzle to print
};

BookPuzzle prepare_book_puzzle(Engine& engine, const Item& item, bool rated);

}  // namespace kelno::batch
