#include "batch/record.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace kelno::batch {

namespace {

bool all_digits(const std::string& value) {
    return !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string json_string(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", byte);
            out += code;
        } else {
            out += c;
        }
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
        return all_digits(value) ? value : json_string(value);
    case ColumnKind::list:
        return json_list(value);
    case ColumnKind::text:
        break;
    }
    return json_string(value);
}

void append_plain(std::string& out, const Record& record) {
    bool first = true;
    for (const std::string& value : record.values) {
        if (value.empty()) continue;
        if (!first) out += ' ';
        out += value;
        first = false;
    }
    out += '\n';
}

void append_csv(std::string& out, const Record& record) {
    for (std::size_t i = 0; i < record.values.size(); ++i) {
        if (i > 0) out += ',';
        out += record.values[i];
    }
    out += '\n';
}

std::string json(const Columns& columns, const Record& record) {
    std::string out = "{";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (record.values[i].empty()) continue;
        if (out.size() > 1) out += ',';
        out += json_string(columns[i].name) + ':' + json_value(columns[i], record.values[i]);
    }
    return out + "}\n";
}

bool has_line_column(const Columns& columns) { return std::string_view(columns.front().name) == "line"; }

}  // namespace

std::string header_row(Format format, const Columns& columns) {
    if (format != Format::csv) return {};
    Record names;
    for (const Column& column : columns) names.values.emplace_back(column.name);
    std::string row;
    append_csv(row, names);
    return row;
}

void append_formatted(std::string& out, Format format, const Columns& columns, const Record& record) {
    switch (format) {
    case Format::csv:
        append_csv(out, record);
        return;
    case Format::json:
        out += json(columns, record);
        return;
    case Format::plain:
        break;
    }
    append_plain(out, record);
}

std::string formatted(Format format, const Columns& columns, const Record& record) {
    std::string out;
    append_formatted(out, format, columns, record);
    return out;
}

std::string formatted_error(Format format, const Columns& columns, const LineError& error) {
    if (format == Format::json)
        return "{\"file\":" + json_string(error.file) + ",\"line\":" + std::to_string(error.line) +
               ",\"error\":" + json_string(error.problem) + "}\n";
    Record record;
    record.values.resize(columns.size());
    const std::size_t first = has_line_column(columns) ? 1 : 0;
    if (first == 1) record.values[0] = std::to_string(error.line);
    record.values[first] = "error";
    return formatted(format, columns, record);
}

}  // namespace kelno::batch
