#include "batch/explain_job.h"

#include "batch/rating_values.h"
#include "rating/solution_path.h"
#include "solver/finding_notation.h"
#include "solver/grid_text.h"
#include "solver/techniques.h"

namespace kelno::batch {

namespace {

const char* end_word(PathEnd end) {
    switch (end) {
    case PathEnd::solved:
        return "solved";
    case PathEnd::invalid:
        return "invalid";
    case PathEnd::stuck:
        break;
    }
    return "stuck";
}

std::string letters_of(unsigned on, const char* separator) {
    std::string out;
    for (int t = 0; t < technique_count; ++t) {
        if (((on >> t) & 1u) == 0) continue;
        if (!out.empty()) out += separator;
        out += techniques[t].letter;
    }
    return out;
}

std::string json_strings(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const std::string& item : items) out += (out.size() > 1 ? ",\"" : "\"") + item + "\"";
    return out + "]";
}

std::vector<std::string> lines_of(Mask lines, bool rows) {
    std::vector<std::string> out;
    for (int i = 0; i < 9; ++i)
        if ((lines & bit(i)) != 0) out.push_back(unit_token({static_cast<std::int8_t>(rows ? row_unit : column_unit), static_cast<std::int8_t>(i)}));
    return out;
}

// Every field of one type: units, cells, placements and eliminations
// arrays of strings, digits an array of numbers; letter, base and cover
// only where the technique has them.
std::string finding_json(const Finding& f) {
    std::vector<std::string> units;
    if (f.kind == FindingKind::hidden_single || f.kind == FindingKind::naked_subset || f.kind == FindingKind::hidden_subset ||
        f.kind == FindingKind::locked_pointing || f.kind == FindingKind::locked_claiming)
        units.push_back(unit_token(f.unit));
    if (f.kind == FindingKind::locked_pointing || f.kind == FindingKind::locked_claiming) units.push_back(unit_token(f.line));
    std::string digits = "[";
    for (int d = 1; d <= 9; ++d)
        if ((f.digits & bit(d)) != 0) digits += (digits.size() > 1 ? "," : "") + std::to_string(d);
    digits += "]";
    std::string out = "{\"technique\":\"" + technique_name(f) + "\"";
    if (f.technique >= 0) out += std::string(",\"letter\":\"") + techniques[static_cast<std::size_t>(f.technique)].letter + "\"";
    out += ",\"units\":" + json_strings(units) + ",\"digits\":" + digits + ",\"cells\":" + json_strings(pattern_cells(f));
    if (f.kind == FindingKind::fish)
        out += ",\"base\":" + json_strings(lines_of(f.base, f.base_rows)) + ",\"cover\":" + json_strings(lines_of(f.cover, !f.base_rows));
    out += ",\"placements\":" + json_strings(placement_tokens(f)) + ",\"eliminations\":" + json_strings(elimination_tokens(f));
    return out + "}";
}

std::string passes_json(const SolutionPath& path) {
    std::string out = "[";
    for (const PassRecord& pass : path.passes) {
        if (out.size() > 1) out += ',';
        out += "{\"findings\":[";
        for (std::size_t i = 0; i < pass.findings.size(); ++i) out += (i > 0 ? "," : "") + finding_json(pass.findings[i]);
        out += "],\"placed\":" + std::to_string(pass.placed) + "}";
    }
    return out + "]";
}

void add_line(std::vector<Record>& out, long line, std::string text) { out.push_back({line, {std::move(text)}}); }

// "stuck" takes the grid reached, "invalid" the clash.
std::string end_line(const SolutionPath& path) {
    if (path.end == PathEnd::stuck) return std::string("stuck ") + grid_to_text(path.reached);
    if (path.end == PathEnd::invalid) return "invalid " + path.clash;
    return "solved";
}

}  // namespace

const Columns& ExplainJob::columns() const {
    static const Columns text_columns{.list = {{"text", ColumnKind::text}}, .outcome = 0};
    static const Columns json_columns{.list = {{"puzzle", ColumnKind::text},
                                               {"state", ColumnKind::text},
                                               {"rating", ColumnKind::number},
                                               {"steps", ColumnKind::number},
                                               {"techniques", ColumnKind::list},
                                               {"passes", ColumnKind::json},
                                               {"result", ColumnKind::text},
                                               {"reached", ColumnKind::text},
                                               {"clash", ColumnKind::text}},
                                      .outcome = 1};
    return json_ ? json_columns : text_columns;
}

void ExplainJob::run(Workbench& bench, const Item& item, std::vector<Record>& out) const {
    bench.puzzle = item.grid;
    const SolutionPath path = explain_solution(bench, techniques_);
    const RatingValues rating = rating_values(path.rating);
    if (json_) {
        out.push_back({item.line,
                       {grid_to_text(item.grid), rating.state, rating.rating, rating.steps, letters_of(path.techniques, " "),
                        passes_json(path), end_word(path.end), path.end == PathEnd::stuck ? grid_to_text(path.reached) : "",
                        path.clash}});
        return;
    }
    add_line(out, item.line, "puzzle " + grid_to_text(item.grid));
    std::string rated = "rating " + rating.state;
    for (const std::string* value : {&rating.rating, &rating.steps})
        if (!value->empty()) rated += " " + *value;
    add_line(out, item.line, rated);
    const std::string letters = letters_of(path.techniques, "");
    add_line(out, item.line, "techniques " + (letters.empty() ? std::string("singles") : letters));
    for (std::size_t p = 0; p < path.passes.size(); ++p) {
        add_line(out, item.line, "pass " + std::to_string(p + 1));
        for (const Finding& f : path.passes[p].findings) add_line(out, item.line, finding_text(f));
        add_line(out, item.line, "placed " + std::to_string(path.passes[p].placed));
    }
    add_line(out, item.line, end_line(path));
    add_line(out, item.line, "");
}

}  // namespace kelno::batch
