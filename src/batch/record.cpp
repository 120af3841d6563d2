#include "batch/record.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "batch/utf8.h"

namespace kelno::batch {

namespace {

constexpr Column line_column{"line", ColumnKind::number};
constexpr const char* error_column = "error";
constexpr const char* error_mark = "error";

const char* line_end(const Format& format) { return format.crlf ? "\r\n" : "\n"; }

void append_escaped(std::string& out, unsigned char byte) {
    char code[8];
    std::snprintf(code, sizeof code, "\\u%04x", byte);
    out += code;
}

void append_number(std::string& out, long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// A file name need not be UTF-8, and a JSON text must be: a byte that is
// not part of a UTF-8 character is written as the character of its value
// (U+0080 to U+00FF), so that every line stays valid JSON.
void append_json_string(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const auto byte = static_cast<unsigned char>(c);
        const std::size_t length = utf8_length(text, at);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || length == 0) {
            append_escaped(out, byte);
        } else {
            out.append(text.substr(at, length));
            at += length;
            continue;
        }
        ++at;
    }
    out += '"';
}

void append_json_list(std::string& out, std::string_view value) {
    out += '[';
    for (std::size_t start = 0, count = 0; start < value.size(); ++count) {
        const std::size_t end = std::min(value.find(' ', start), value.size());
        if (count > 0) out += ',';
        append_json_string(out, value.substr(start, end - start));
        start = end + 1;
    }
    out += ']';
}

void append_json_value(std::string& out, const Column& column, std::string_view value) {
    switch (column.kind) {
    case ColumnKind::number:
    case ColumnKind::json:
        out += value;
        return;
    case ColumnKind::list:
        append_json_list(out, value);
        return;
    case ColumnKind::text:
    case ColumnKind::block:
        break;
    }
    append_json_string(out, value);
}

// A value with a comma, a double quote or a line break goes in double
// quotes, each of its double quotes doubled (RFC 4180); the problems of bad
// lines quote the characters they found.
void append_csv_value(std::string& out, std::string_view value) {
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += value;
        return;
    }
    out += '"';
    for (char c : value) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// An empty list is a list of nothing, not an absent value.
bool present_in_json(const Column& column, std::string_view value) {
    return !value.empty() || column.kind == ColumnKind::list;
}

void append_json_name(std::string& out, const char* name) {
    append_json_string(out, name);
    out += ':';
}

}  // namespace

void RecordWriter::begin(long line) {
    start_ = out_.size();
    column_ = 0;
    block_.clear();
    switch (format_.notation) {
    case Notation::csv:
        append_number(out_, line);
        return;
    case Notation::json:
        out_ += '{';
        ++start_;  // what follows the brace is the fields
        break;
    case Notation::plain:
        break;
    }
    if (!columns_.numbered) return;
    if (format_.notation == Notation::json) append_json_name(out_, line_column.name);
    append_number(out_, line);
}

// Plain text writes the present values with a blank between them, JSON the
// present ones with their names, CSV every one.
void RecordWriter::value(std::string_view value) {
    const Column& column = columns_.list[column_++];
    switch (format_.notation) {
    case Notation::csv:
        out_ += ',';
        append_csv_value(out_, value);
        return;
    case Notation::json:
        if (!present_in_json(column, value)) return;
        if (out_.size() > start_) out_ += ',';
        append_json_name(out_, column.name);
        append_json_value(out_, column, value);
        return;
    case Notation::plain:
        break;
    }
    if (value.empty()) return;
    if (column.kind == ColumnKind::block) {
        block_ = value;
        return;
    }
    if (out_.size() > start_) out_ += ' ';
    out_ += value;
}

// A plain record with a block: its values in a comment line, the block's
// lines under it, and a blank line after them.
void RecordWriter::end(std::string_view error) {
    if (format_.notation == Notation::csv) {
        out_ += ',';
        append_csv_value(out_, error);
    }
    if (format_.notation == Notation::json) out_ += '}';
    out_ += line_end(format_);
    if (block_.empty()) return;
    out_.insert(start_, "# ");
    ((out_ += block_) += line_end(format_)) += line_end(format_);
}

void RecordWriter::write(long line, std::initializer_list<std::string_view> values) {
    begin(line);
    for (const std::string_view v : values) value(v);
    end();
}

std::string header_row(const Format& format, const Columns& columns) {
    if (format.notation != Notation::csv || !format.header) return {};
    std::string row = line_column.name;
    for (const Column& column : columns.list) row += std::string(",") + column.name;
    return row + "," + error_column + line_end(format);
}

std::string formatted_error(const Format& format, const Columns& columns, const LineError& error) {
    std::string out;
    if (format.notation == Notation::json) {
        out += "{\"file\":";
        append_json_string(out, error.file);
        out += ",\"line\":";
        append_number(out, error.line);
        out += ",\"error\":";
        append_json_string(out, error.problem);
        out += '}';
        out += line_end(format);
        return out;
    }
    RecordWriter writer(out, format, columns);
    writer.begin(error.line);
    for (std::size_t i = 0; i < columns.list.size(); ++i) writer.value(i == columns.outcome ? error_mark : "");
    writer.end(error.problem);
    return out;
}

}  // namespace kelno::batch
