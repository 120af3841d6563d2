// kelno-batch: the workbench's rating, solving and generation over whole
// files of puzzles, one line per puzzle, on every core.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "batch/run.h"

namespace {

using kelno::batch::Command;
using kelno::batch::Notation;
using kelno::batch::Options;

constexpr const char* version = "kelno-batch 1.0";

struct FormatFlags {
    bool csv = false;
    bool json = false;
    bool crlf = false;
    bool no_header = false;
};

// Files, threads, quiet and the output format, which every subcommand takes.
CLI::App* add_command(CLI::App& app, const char* name, const char* description, Options& options,
                      FormatFlags& flags, bool reads_files = true) {
    CLI::App* command = app.add_subcommand(name, description);
    if (reads_files)
        command->add_option("files", options.files, "puzzle files, one puzzle a line (none or \"-\": standard input)");
    command->add_option("--threads", options.threads, "worker threads (default: every core)")
        ->check(CLI::Range(1u, 1024u));
    command->add_flag("--quiet", options.quiet, "no progress line on a terminal");
    CLI::Option* csv = command->add_flag("--csv", flags.csv, "CSV with a header row");
    CLI::Option* json = command->add_flag("--json", flags.json, "one JSON object per line");
    csv->excludes(json);
    command->add_flag("--crlf", flags.crlf, "end lines with CR LF, as the program's puzzle files need");
    command->add_flag("--no-header", flags.no_header, "CSV without its header row");
    return command;
}

void add_seed(CLI::App* command, Options& options) {
    command->add_option_function<std::uint64_t>(
        "--seed", [&options](const std::uint64_t& seed) { options.seed = seed; },
        "random seed (default: from the clock, printed on standard error)");
}

Notation notation_of(const FormatFlags& flags) {
    if (flags.csv) return Notation::csv;
    return flags.json ? Notation::json : Notation::plain;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    options.threads = std::max(1u, std::thread::hardware_concurrency());
    FormatFlags flags;
    CLI::App app{"Kelno Sudoku's features over files of puzzles, one puzzle a line", "kelno-batch"};
    app.set_version_flag("--version", version);
    app.require_subcommand(1);

    CLI::App* rate = add_command(app, "rate", "the rating of each puzzle: solved with 1 to 5 stars, stuck or invalid",
                                 options, flags);
    CLI::App* solve = add_command(app, "solve", "the grid the solver reaches with every technique", options, flags);
    solve->add_flag("--count", options.count, "instead, whether the puzzle has no solution, a unique one or multiple, by an exact search");

    CLI::App* generate = add_command(app, "generate", "new puzzles made as the menu's generator makes them",
                                     options, flags, false);
    const std::map<std::string, int> difficulties{{"easy", 0}, {"moderate", 1}, {"hard", 2}, {"lucky", 3}};
    generate->add_option("--difficulty", options.difficulty, "easy, moderate, hard or lucky")
        ->required()
        ->transform(CLI::CheckedTransformer(difficulties));
    generate->add_option("--symmetry", options.symmetry, "symmetry of the first complete grid, 0 to 9 (default 0)")
        ->check(CLI::Range(0, 9));
    generate->add_option("--count", options.puzzles, "how many puzzles (default 1)")->check(CLI::Range(1L, 1L << 40));
    add_seed(generate, options);

    CLI::App* create = add_command(app, "create", "a puzzle for each clue pattern (nonzero cells are clues)",
                                   options, flags);
    create->add_option("--restarts", options.restarts, "searches again with the same pattern (default 10)")
        ->check(CLI::Range(0, 1 << 20));
    add_seed(create, options);

    CLI::App* variants =
        add_command(app, "variants", "each puzzle's variants with one given changed", options, flags);
    CLI::App* redundant =
        add_command(app, "redundant", "each puzzle's redundant clues under a symmetry", options, flags);
    redundant->add_option("--symmetry", options.symmetry, "symmetry of the clue orbits, 0 to 9")
        ->required()
        ->check(CLI::Range(0, 9));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? 0 : kelno::batch::cannot_run;
    }
    const std::map<const CLI::App*, Command> commands{
        {rate, Command::rate},         {solve, Command::solve},         {generate, Command::generate},
        {create, Command::create},     {variants, Command::variants},   {redundant, Command::redundant}};
    options.command = commands.at(app.get_subcommands().front());
    options.format = {notation_of(flags), flags.crlf, !flags.no_header};
    return kelno::batch::run(options, stdout, stderr, isatty(STDERR_FILENO) == 1);
}
