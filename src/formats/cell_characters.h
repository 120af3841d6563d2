// The characters of a cell in the written forms.
#pragma once

namespace kelno::formats {

inline bool is_given_character(char c) { return c >= '1' && c <= '9'; }

// The tools write an empty cell as "0" or "." mostly, some as "*", "_",
// "-" or "x" (a line of 81 then has only one of those).
inline bool is_empty_character(char c) {
    return c == '0' || c == '.' || c == '*' || c == '_' || c == '-' || c == 'x' || c == 'X';
}

inline bool is_cell_character(char c) { return is_given_character(c) || is_empty_character(c); }

// "1" to "9" as they are, "0" for every way of writing an empty cell.
inline char cell_of(char c) { return is_given_character(c) ? c : '0'; }

inline bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace kelno::formats
