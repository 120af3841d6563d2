/*
 * Checks the names given to --needs against the ladder's technique table and a band, and tests
 * whether a rated path uses them all. Names are compared with what technique_key writes, so they
 * match the hardest column letter for letter. The checks and the help table both take a name's
 * lowest difficulty from lowest_difficulty, which keeps them in agreement.
 */
#include "batch/se_needs.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "batch/se_scale.h"

namespace kelno::batch {

namespace {

using ladder::Technique;

// The scale's own techniques: those beyond it are never on its path.
std::vector<Technique> scale_techniques() {
    std::vector<Technique> all;
    // The index is cast to a Technique, so the table must stay in the order of the enum's values.
    for (std::size_t t = 0; t < ladder::technique_table.size(); ++t)
        if (!ladder::beyond_se(static_cast<Technique>(t))) all.push_back(static_cast<Technique>(t));
    return all;
}

// The lowest difficulty of a name's techniques, or none for a name of no
// technique of the scale.
std::optional<int> lowest_difficulty(const std::string& name) {
    // Several techniques can share one name: with difficulties 15 and 12 the result is 12.
    std::optional<int> lowest;
    for (const Technique t : scale_techniques())
        if (technique_key(t) == name) {
            const int difficulty = ladder::info(t).difficulty;
            lowest = std::min(lowest.value_or(difficulty), difficulty);
        }
    return lowest;
}

bool names_a_technique_beyond(const std::string& name) {
    for (std::size_t t = 0; t < ladder::technique_table.size(); ++t) {
        const auto technique = static_cast<Technique>(t);
        if (ladder::beyond_se(technique) && technique_key(technique) == name) return true;
    }
    return false;
}

std::string problem_with(const std::string& name, SeRange band) {
    const std::string quoted = "--needs \"" + name + "\"";
    // Asked first, because lowest_difficulty knows only the scale's techniques and would report
    // such a name as unknown.
    if (names_a_technique_beyond(name))
        return quoted + " is beyond the SE scale: its path never takes it (explain --ladder full shows it)";
    const std::optional<int> lowest = lowest_difficulty(name);
    if (!lowest)
        return quoted + " is no technique of the SE scale: with --se, --needs takes the names of rate --scale se's "
                        "hardest column, such as xy_wing (see --help)";
    // Only the upper end matters, since harder steps elsewhere on the path can lift an easy
    // technique's puzzle into the band. A lowest difficulty of 42 fails a band up to 40.
    if (*lowest > band.high)
        return quoted + " rates " + se_number(*lowest) + " or more, above the band's " + se_number(band.high);
    return {};
}

}  // namespace

// Stops at the first problem, with the names accepted before it still in the list.
std::string read_se_needs(std::string_view text, SeRange band, std::vector<std::string>& names) {
    names.clear();
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // npos as the length takes the rest of the text. After a trailing comma start equals the
        // text's size, which substr allows, and an empty name is checked.
        const std::string name(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        const std::string problem = problem_with(name, band);
        if (!problem.empty()) return problem;
        names.push_back(name);
        if (comma == std::string_view::npos) return {};
        start = comma + 1;
    }
}

bool names_se_techniques(std::string_view text) {
    std::vector<std::string> names;
    return read_se_needs(text, SeRange{10, 120}, names).empty();
}

// An empty list of names is met by any path, even one without steps.
bool path_needs(const ladder::SeRating& rating, const std::vector<std::string>& names) {
    return std::all_of(names.begin(), names.end(), [&](const std::string& name) {
        return std::any_of(rating.steps.begin(), rating.steps.end(),
                           [&](const ladder::Step& step) { return technique_key(step.technique) == name; });
    });
}

std::string se_needs_table() {
    std::vector<std::pair<int, std::string>> rows;
    std::size_t width = 0;
    for (const Technique t : scale_techniques()) {
        const std::string name = technique_key(t);
        const auto same = [&](const auto& row) { return row.second == name; };
        // One row per name is enough, as it already holds the lowest difficulty of all that share
        // it.
        if (std::any_of(rows.begin(), rows.end(), same)) continue;
        rows.emplace_back(*lowest_difficulty(name), name);
        width = std::max(width, name.size());
    }
    // Stable, so names of equal difficulty keep the technique table's order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string table =
        "With --se, --needs takes the SE scale's techniques by these names, comma-separated, as the hardest\n"
        "column of rate --scale se writes them (here with their lowest difficulties); a puzzle is kept when\n"
        "its SE path takes a step of each:\n";
    for (const auto& [difficulty, name] : rows)
        table += "  " + name + std::string(width + 2 - name.size(), ' ') + se_number(difficulty) + '\n';
    return table;
}

}  // namespace kelno::batch
