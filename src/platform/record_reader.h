// Splitting a puzzle file into records by the classic rules: a record ends at
// a carriage return (with the line feed after it) or a comma, leading blanks
// are skipped, line feeds and tabs inside are dropped, a quoted record runs
// to the next quote, and Ctrl-Z ends the file. A file that holds no carriage
// return and whose every line is a puzzle long, as the collections of Unix
// tools and of the net are, is read one record a line instead.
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

// The least length of a line in a file read one record a line.
inline constexpr std::size_t puzzle_line_length = 81;

// True once every byte has been read, or when the next one is Ctrl-Z.
bool at_end_of_records(std::FILE* handle);

// The next record, at most record_kept characters of it. `keep_alive` is
// called now and then while a long record streams past, so that a window
// keeps answering.
std::string next_record(std::FILE* handle, const std::function<void()>& keep_alive);

// True for a file read one record a line: up to its end (or Ctrl-Z) it holds
// no carriage return, at least one line, and no line shorter than
// puzzle_line_length, the last one needing no line feed. Reads from the
// start as far as it must and goes back there; a file of any other kind is
// told at its first carriage return or short line.
bool holds_puzzle_lines(std::FILE* handle, const std::function<void()>& keep_alive);

// The next record of such a file: one line without its line feed, blanks at
// its start skipped and tabs in it dropped; a line that starts with a double
// quote holds the record up to the next one. Commas are text like any other,
// so that a line's columns after the puzzle stay with it.
std::string next_line_record(std::FILE* handle, const std::function<void()>& keep_alive);

// How many records the loader counts in the file from its start: one for a
// file that ends at once, else one more than the records read before the
// end, and at most `most`.
long count_records(std::FILE* handle, long most, const std::function<void()>& keep_alive);

}  // namespace kelno
