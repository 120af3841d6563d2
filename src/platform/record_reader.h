// Splitting a puzzle file into records by the classic rules: a record ends at
// a carriage return (with the line feed after it) or a comma, leading blanks
// are skipped, line feeds and tabs inside are dropped, a quoted record runs
// to the next quote, and Ctrl-Z ends the file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

namespace kelno {

// A record is cut to 81 characters before its format is tested; one more
// tells a record that was longer from one of exactly 81. The rest of a long
// record is read past and never held, so a line of any length costs nothing.
inline constexpr std::size_t record_kept = 82;

// True once every byte has been read, or when the next one is Ctrl-Z.
bool at_end_of_records(std::FILE* handle);

// The next record, at most record_kept characters of it. `keep_alive` is
// called now and then while a long record streams past, so that a window
// keeps answering.
std::string next_record(std::FILE* handle, const std::function<void()>& keep_alive);

}  // namespace kelno
