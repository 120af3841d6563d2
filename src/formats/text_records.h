// A whole text split into records, for a caller that holds the text (a
// file brought into the page, a pasted puzzle).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "formats/record.h"

namespace kelno::formats {

// Lines end at a line feed, a carriage return, or both; a byte-order mark
// at the start is no part of the first line.
std::vector<Outcome> read_records(std::string_view text, std::optional<Kind> forced = std::nullopt);

}  // namespace kelno::formats
