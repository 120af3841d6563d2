#include "batch/record.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace kelno::batch {

namespace {

constexpr Column line_column{"line", ColumnKind::number};
constexpr const char* error_column = "error";
constexpr const char* error_mark = "error";

const char* line_end(const Format& format) { return format.crlf ? "\r\n" : "\n"; }

std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

// The length of the UTF-8 character that starts at `at`, 0 when the bytes
// there are none: no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t utf8_length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const std::size_t length = sequence_length(byte(0));
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xc0) != 0x80) return 0;
    const unsigned char lead = byte(0);
    const unsigned char second = length > 1 ? byte(1) : 0;
    const bool out_of_range = (lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) ||
                              (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f);
    return out_of_range ? 0 : length;
}

void append_escaped(std::string& out, unsigned char byte) {
    char code[8];
    std::snprintf(code, sizeof code, "\\u%04x", byte);
    out += code;
}

// A file name need not be UTF-8, and a JSON text must be: a byte that is
// not part of a UTF-8 character is written as the character of its value
// (U+0080 to U+00FF), so that every line stays valid JSON.
std::string json_string(std::string_view text) {
    std::string out = "\"";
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
    return out + "\"";
}

std::string json_list(const std::string& value) {
    std::string out = "[";
    std::size_t start = 0;
    while (start < value.size()) {
        const std::size_t end = std::min(value.find(' ', start), value.size());
        if (out.size() > 1) out += ',';
        out += json_string(std::string_view(value).substr(start, end - start));
        start = end + 1;
    }
    return out + "]";
}

std::string json_value(const Column& column, const std::string& value) {
    switch (column.kind) {
    case ColumnKind::number:
    case ColumnKind::json:
        return value;
    case ColumnKind::list:
        return json_list(value);
    case ColumnKind::text:
        break;
    }
    return json_string(value);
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

void append_plain(std::string& out, const Format& format, const Columns& columns, const Record& record) {
    const std::size_t start = out.size();
    if (columns.numbered) out += std::to_string(record.line);
    for (const std::string& value : record.values) {
        if (value.empty()) continue;
        if (out.size() > start) out += ' ';
        out += value;
    }
    out += line_end(format);
}

void append_csv(std::string& out, const Format& format, const Record& record, std::string_view error) {
    out += std::to_string(record.line);
    for (const std::string& value : record.values) {
        out += ',';
        append_csv_value(out, value);
    }
    out += ',';
    append_csv_value(out, error);
    out += line_end(format);
}

// An empty list is a list of nothing, not an absent value.
bool present_in_json(const Column& column, const std::string& value) {
    return !value.empty() || column.kind == ColumnKind::list;
}

void append_json(std::string& out, const Format& format, const Columns& columns, const Record& record) {
    const std::size_t start = out.size();
    out += '{';
    if (columns.numbered) out += json_string(line_column.name) + ':' + std::to_string(record.line);
    for (std::size_t i = 0; i < columns.list.size(); ++i) {
        if (!present_in_json(columns.list[i], record.values[i])) continue;
        if (out.size() > start + 1) out += ',';
        out += json_string(columns.list[i].name) + ':' + json_value(columns.list[i], record.values[i]);
    }
    out += '}';
    out += line_end(format);
}

}  // namespace

std::string header_row(const Format& format, const Columns& columns) {
    if (format.notation != Notation::csv || !format.header) return {};
    std::string row = line_column.name;
    for (const Column& column : columns.list) row += std::string(",") + column.name;
    return row + "," + error_column + line_end(format);
}

void append_formatted(std::string& out, const Format& format, const Columns& columns, const Record& record) {
    switch (format.notation) {
    case Notation::csv:
        append_csv(out, format, record, "");
        return;
    case Notation::json:
        append_json(out, format, columns, record);
        return;
    case Notation::plain:
        break;
    }
    append_plain(out, format, columns, record);
}

std::string formatted(const Format& format, const Columns& columns, const Record& record) {
    std::string out;
    append_formatted(out, format, columns, record);
    return out;
}

std::string formatted_error(const Format& format, const Columns& columns, const LineError& error) {
    if (format.notation == Notation::json)
        return "{\"file\":" + json_string(error.file) + ",\"line\":" + std::to_string(error.line) +
               ",\"error\":" + json_string(error.problem) + "}" + line_end(format);
    Record record{error.line, std::vector<std::string>(columns.list.size())};
    record.values[columns.outcome] = error_mark;
    std::string out;
    if (format.notation == Notation::csv)
        append_csv(out, format, record, error.problem);
    else
        append_plain(out, format, columns, record);
    return out;
}

}  // namespace kelno::batch
