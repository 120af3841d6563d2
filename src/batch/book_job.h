// The work of the book subcommand on one puzzle: whether it has exactly one
// solution, which the book prints at the back, and with --rating the stars
// of the same rating as rate's, or with --rating se the SE scale's ER.
#pragma once

#include <optional>
#include <string>

#include "batch/item.h"
#include "book/page_drawing.h"
#include "solver/grid_types.h"

namespace kelno {
class Engine;
}

namespace kelno::batch {

// Which rating the book prints beside each number.
enum class BookRating { none, stars, se };

struct BookPuzzle {
    Grid puzzle{};
    Grid solution{};
    book::Rating rating;
    std::string problem;  // why it is left out; empty for a puzzle to print
};

BookPuzzle prepare_book_puzzle(Engine& engine, const Item& item, BookRating rating);

}  // namespace kelno::batch
