/*
 * Translates between a `Kind` and its option name through one table, so both directions agree.
 */
#include "formats/record.h"

#include <array>
#include <utility>

namespace kelno::formats {

namespace {

constexpr std::array<std::pair<Kind, std::string_view>, 5> names{
    {{Kind::line, "line"}, {Kind::grid, "grid"}, {Kind::pm, "pm"}, {Kind::pm729, "pm729"}, {Kind::csv, "csv"}}};

}  // namespace

std::string_view kind_name(Kind kind) {
    for (const auto& [named, name] : names)
        if (named == kind) return name;
    // Reached only for a kind that the table lacks.
    return {};
}

// The match is exact: "Line" gives nothing.
std::optional<Kind> kind_of_name(std::string_view name) {
    for (const auto& [kind, named] : names)
        if (named == name) return kind;
    return std::nullopt;
}

}  // namespace kelno::formats
