#include "batch/path_figures.h"

#include "solver/techniques.h"

namespace kelno::batch {

namespace {

// The names of the count columns; "hardest" takes the same words in the
// singular, both kinds of single being the rating's one level.
constexpr std::array<const char*, figure_count> count_names{
    "naked_singles", "hidden_singles", "pointing",       "claiming",    "naked_pairs", "hidden_pairs", "x_wings",
    "naked_triples", "hidden_triples", "swordfish",      "naked_quads", "hidden_quads", "jellyfish",
};
constexpr std::array<const char*, figure_count> hardest_names{
    "singles",      "singles",       "pointing",     "claiming",    "naked_pair", "hidden_pair", "x_wing",
    "naked_triple", "hidden_triple", "swordfish",    "naked_quad",  "hidden_quad", "jellyfish",
};

// Singles have no technique index: naked singles count in column 0,
// hidden ones in column 1, technique t in column t + 2.
int figure_of(const Finding& f) {
    if (f.technique >= 0) return f.technique + 2;
    return f.kind == FindingKind::naked_single ? 0 : 1;
}

}  // namespace

PathFigures path_figures(const Grid& puzzle, const SolutionPath& path) {
    PathFigures figures;
    for (const auto& column : puzzle)
        for (const Int cell : column) figures.givens += cell != 0 ? 1 : 0;
    for (const PassRecord& pass : path.passes)
        for (const Finding& f : pass.findings) {
            const int at = figure_of(f);
            ++figures.findings[static_cast<std::size_t>(at)];
            if (at > figures.hardest) figures.hardest = at;
            if (f.technique >= 0) figures.used |= 1u << f.technique;
        }
    return figures;
}

const std::vector<Column>& figure_columns() {
    static const std::vector<Column> columns = [] {
        std::vector<Column> list{{"givens", ColumnKind::number}};
        for (const char* name : count_names) list.push_back({name, ColumnKind::number});
        list.push_back({"hardest", ColumnKind::text});
        list.push_back({"needs", ColumnKind::text});
        return list;
    }();
    return columns;
}

std::vector<std::string> figure_values(const PathFigures& figures) {
    std::vector<std::string> values{std::to_string(figures.givens)};
    for (const int count : figures.findings) values.push_back(std::to_string(count));
    values.push_back(figures.hardest >= 0 ? hardest_names[static_cast<std::size_t>(figures.hardest)] : "");
    values.push_back(technique_letters(figures.needs));
    return values;
}

}  // namespace kelno::batch
