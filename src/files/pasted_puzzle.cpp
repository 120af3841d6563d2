#include "files/pasted_puzzle.h"

#include "solver/grid_text.h"

namespace kelno {

namespace {

constexpr std::string_view blanks = " \t\r\n";

bool ends_the_puzzle(char c) { return c == ' ' || c == '\t' || c == ','; }

}  // namespace

std::optional<std::string> puzzle_from_text(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text.remove_prefix(first);
    text.remove_suffix(text.size() - text.find_last_not_of(blanks) - 1);
    if (text.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    const std::string_view cells = text.substr(0, grid_text_length);
    if (!is_grid_text(cells)) return std::nullopt;
    if (text.size() > grid_text_length && !ends_the_puzzle(text[grid_text_length])) return std::nullopt;
    return grid_to_text(grid_from_text(cells));
}

}  // namespace kelno
