// kelno-batch: the workbench's rating, solving and generation over whole
// files of puzzles, one line per puzzle, on every core.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "cairo_on_demand.h"
#include "batch/book_run.h"
#include "batch/run.h"
#include "batch/se_needs.h"
#include "batch/standard_streams.h"
#include "batch/stop_signals.h"
#include "batch/worker_pool.h"
#include "formats/record.h"
#include "generation/symmetry_menu.h"
#include "solver/exact/exact_search.h"
#include "solver/techniques.h"

namespace {

using kelno::batch::Command;
using kelno::batch::Notation;
using kelno::batch::Options;
using kelno::batch::Scale;

constexpr const char* program = "kelno-batch";
// KELNO_VERSION must be a string literal supplied by the build, since it is joined to its
// neighbours at compile time. The text ends without a newline because version_text goes on with
// one of its own.
constexpr const char* version =
    "kelno-batch (Kelno Sudoku) " KELNO_VERSION "\n"
    "Copyright (c) 2026 The Kelno Sudoku developers\n"
    "Released under the MIT License.";

// The version, and which exact search this run uses: KELNO_EXACT_SEARCH can
// change it, and whoever measures or reports a fault wants to know.
std::string version_text() {
    const bool wide = kelno::exact_search_in_use() == kelno::ExactSearch::wide;
    return std::string(version) + "\nExact search: " + (wide ? "wide (AVX-512)" : "scalar");
}

// The generator's difficulties, in the order of its menu.
const std::vector<std::string> difficulties{"easy", "moderate", "hard", "lucky"};

// The program's symmetry menu, line for line, so that the numbers mean in
// the help what they mean on the screen.
std::string symmetry_menu() {
    std::string menu;
    // The line break goes before a line, not after it, so the menu ends without one and can close
    // an option's description.
    for (int symmetry = 0; symmetry < kelno::symmetry_count; ++symmetry)
        menu += std::string(symmetry > 0 ? "\n" : "") + std::string(kelno::symmetry_menu_line(symmetry));
    return menu;
}

// What the command line said, as plain switches. main turns them into options.format once parsing
// is over. generate and the file-reading subcommands set up by add_command fill all four, convert
// only crlf, and the book none.
struct FormatFlags {
    bool csv = false;
    bool json = false;
    bool crlf = false;
    bool no_header = false;
};

// A decimal number from `low` to `high`, handed to `store`. CLI11 reads
// numbers as C does ("010" as 8, "0x10" as 16) and takes "-1", or a number
// beyond the largest, as the largest: the tool takes decimal digits only, so
// that the number it uses is the number written.
template <typename Number>
CLI::Option* add_number(CLI::App* command, const std::string& name, Number low, Number high,
                        std::function<void(Number)> store, const std::string& description) {
    // The lambda runs during app.parse, long after add_number has returned, so it holds copies of
    // the name and bounds. What `store` refers to must still exist then; the callers pass
    // references to objects that live in main.
    const auto read = [name, low, high, store](const std::string& text) {
        Number number{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        // from_chars takes neither a leading space nor a plus sign, nor a minus for an unsigned
        // type. "010" reads as 10; "0x10" stops at the x, so `stop` falls short of `end`; an empty
        // text and a number too large for the type come back as errors. The bounds are tested
        // last, so --threads 1025 is refused here too.
        if (error != std::errc() || stop != end || number < low || number > high)
            throw CLI::ValidationError(name, "\"" + text + "\" is not a whole number from " + std::to_string(low) +
                                                 " to " + std::to_string(high));
        store(number);
    };
    // The option is declared as text so that CLI11 converts nothing itself. A caller may replace
    // the "N" shown in the help, as add_seed and add_symmetry do.
    return command->add_option_function<std::string>(name, read, description)->type_name("N");
}

// The subcommand a command line names: its first word that is no option,
// as the parser takes it (the tool's own options take no value). Only that
// subcommand gets its options, which are most of the start-up's work
// otherwise; the others need no more than their names and descriptions,
// for the tool's help and for the parser to know them.
std::string_view named_subcommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // "kelno-batch --quiet rate a.txt" gives "rate". The view points into argv, whose strings
        // last as long as the program.
        if (argv[i][0] != '-') return argv[i];
    }
    // An empty view equals no subcommand's name, so none of them gets its options.
    return {};
}

// A written form by its name, from `names` (the kinds of formats/record.h),
// refused as the generator's difficulties are.
CLI::Option* add_form(CLI::App* command, const std::string& name, const std::vector<std::string>& names,
                      std::function<void(kelno::formats::Kind)> store, const std::string& description) {
    // The same names in two shapes: for line, grid, pm and pm729, `bars` becomes
    // "line|grid|pm|pm729" for the help and `words` becomes "line, grid, pm or pm729" for the
    // error message.
    std::string bars;
    std::string words;
    for (std::size_t i = 0; i < names.size(); ++i) {
        bars += (i > 0 ? "|" : "") + names[i];
        words += (i == 0 ? "" : i + 1 == names.size() ? " or " : ", ") + names[i];
    }
    const auto read = [name, names, words, store](const std::string& form) {
        // The list decides what is accepted, not kind_of_name: "csv" passes for --input-format but
        // is refused for --to. The lookup below is dereferenced without a test, so a name added to
        // either list must be one that kind_of_name knows.
        if (std::find(names.begin(), names.end(), form) == names.end())
            throw CLI::ValidationError(name, "\"" + form + "\" is not " + words);
        store(*kelno::formats::kind_of_name(form));
    };
    return command->add_option_function<std::string>(name, read, description)->type_name(bars);
}

// The forms of solve --format and convert --to. CSV is in the second list alone, as it can be read
// but is not offered as a form to write.
const std::vector<std::string> written_forms{"line", "grid", "pm", "pm729"};
const std::vector<std::string> read_forms{"line", "grid", "pm", "pm729", "csv"};

void add_input_format(CLI::App* command, std::optional<kelno::formats::Kind>& input_format) {
    // The optional stays empty unless the option is given, and empty stands for finding the kind
    // record by record.
    add_form(
        command, "--input-format", read_forms, [&input_format](kelno::formats::Kind kind) { input_format = kind; },
        "read every record as this kind only (default: each record's kind is found from its lines)");
}

constexpr const char* files_description =
    "puzzle files: 81-character lines, 9-line grids, candidate grids, 729-character candidate strings or CSV "
    "(none or \"-\": standard input)";

// --scale stars|se for rate, --ladder se|full for explain.
void add_scale(CLI::App* command, const char* name, Scale& scale, bool& beyond_se, const std::string& words,
               const char* description) {
    command
        ->add_option_function<std::string>(
            name,
            [&scale, &beyond_se, name, words](const std::string& word) {
                // Bars around both sides make this a whole-word test: "|se|" is found in
                // "|stars|se|", while "|sta|" is not. A word with a bar of its own is refused
                // first, since "stars|se" would otherwise match as one piece.
                if (word.empty() || word.find('|') != std::string::npos ||
                    ("|" + words + "|").find("|" + word + "|") == std::string::npos)
                    throw CLI::ValidationError(name, "\"" + word + "\" is not " + words.substr(0, words.find('|')) +
                                                         " or " + words.substr(words.find('|') + 1));
                // "full" is the SE scale with beyond_se set on top; "stars" and "se" clear
                // beyond_se. When the option is not given, neither variable is touched and both
                // keep their initial values from Options.
                scale = word == "stars" ? Scale::stars : Scale::se;
                beyond_se = word == "full";
            },
            description)
        ->type_name(words);
}

void add_uniqueness(CLI::App* command, Options& options) {
    command->add_flag_callback(
        "--no-uniqueness", [&options] { options.uniqueness = false; },
        "on the SE scale, without unique rectangles and loops and the BUG, which hold only for one solution");
}

// book --rating is a flag, so that a file after it is a file; "--rating se"
// (and "--rating stars") is joined into the option's "--rating=se".
std::string book_rating_word;
// Owns the joined texts that the argument list points into. It stands outside the function because
// the parser reads those pointers after with_scale_words_joined has returned.
std::vector<std::string> joined_words;

std::vector<char*> with_scale_words_joined(int argc, char** argv) {
    // Copies the pointers and leaves argv as it was. The copy has no closing null pointer, so its
    // size must go to the parser with it.
    std::vector<char*> arguments(argv, argv + argc);
    // A reallocation would move the strings, and a short string keeps its characters inside
    // itself, so pointers taken earlier would dangle. One join uses up two arguments, so argc
    // places are more than enough to rule that out.
    joined_words.reserve(static_cast<std::size_t>(argc));
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        const std::string_view next = arguments[i + 1];
        // "book --rating se a.txt" becomes "book --rating=se a.txt", while "book --rating a.txt"
        // stays as it is and a.txt remains a file. A file that is itself called "se" has to be
        // written "./se" in this place.
        if (std::string_view(arguments[i]) != "--rating" || (next != "se" && next != "stars")) continue;
        joined_words.push_back("--rating=" + std::string(next));
        arguments[i] = joined_words.back().data();
        // The word is now part of the option before it; left in the list, it would be read again
        // as a file name. The loop looks up the size afresh each time round because the list gets
        // shorter here.
        arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
    return arguments;
}

// Files, threads, quiet and the output format, which every subcommand takes.
CLI::App* add_command(CLI::App& app, std::string_view named, const char* name, const char* description,
                      Options& options, FormatFlags& flags, bool reads_files = true) {
    CLI::App* command = app.add_subcommand(name, description);
    // This compares the text, not the pointers. The subcommand returned here has no options of its
    // own yet, so main tests is_named before adding those that belong to one subcommand.
    if (named != name) return command;
    // generate passes false: it draws its puzzles and takes no files, so a stray word after it is
    // an error and not a file name.
    if (reads_files) {
        command->add_option("files", options.files, files_description);
        add_input_format(command, options.input_format);
    }
    add_number<unsigned>(
        command, "--threads", 1, 1024, [&options](unsigned threads) { options.threads = threads; },
        "worker threads, 1 to 1024 (default: every core)");
    command->add_flag("--quiet", options.quiet, "no progress line on a terminal");
    CLI::Option* csv = command->add_flag("--csv", flags.csv, "CSV with a header row");
    CLI::Option* json = command->add_flag("--json", flags.json, "one JSON object per line");
    // CLI11 applies the exclusion in both directions, so giving the two together fails in the
    // parser and notation_of does not have to choose between them.
    csv->excludes(json);
    command->add_flag("--crlf", flags.crlf, "end lines with CR LF, as the program's puzzle files need");
    command->add_flag("--no-header", flags.no_header, "CSV without its header row");
    return command;
}

// The menu's word in place of its number; numbers are not taken, so that
// "1" cannot pass for the menu's key 1, easy.
CLI::Validator one_of(const std::vector<std::string>& names, const std::string& listed) {
    // An empty answer accepts the value and any other text is the error message. Used with
    // transform, the rewritten value replaces what was typed: "hard" becomes "2", its place in
    // `difficulties`, before CLI11 stores it. The order of that list therefore carries meaning.
    return CLI::Validator(
        [names, listed](std::string& value) -> std::string {
            const auto found = std::find(names.begin(), names.end(), value);
            if (found == names.end()) return "\"" + value + "\" is not " + listed;
            value = std::to_string(found - names.begin());
            return {};
        },
        "");
}

void add_seed(CLI::App* command, Options& options) {
    // The bounds span the whole type, so the comparisons in add_number can refuse nothing here.
    // 18446744073709551616, one past the end, is caught by from_chars as out of range.
    add_number<std::uint64_t>(
        command, "--seed", 0, std::numeric_limits<std::uint64_t>::max(),
        [&options](std::uint64_t seed) { options.seed = seed; },
        "random seed, 0 to 18446744073709551615 (default: from the clock, printed on standard error)")
        ->type_name("S");
}

CLI::Option* add_symmetry(CLI::App* command, std::optional<int>& symmetry, const std::string& what) {
    // The optional tells "not given" from symmetry 0, and generate leaves the choice to each
    // attempt when it is empty. The option is returned so that redundant can make it required. The
    // bounds are written out while the menu text counts to symmetry_count, so the two must change
    // together.
    return add_number<int>(
               command, "--symmetry", 0, 9, [&symmetry](int chosen) { symmetry = chosen; },
               what + ":\n" + symmetry_menu())
        ->type_name("0..9");
}

// Technique letters of the legend, in any order, as a set: bit t for
// technique t.
std::function<void(const std::string&)> letters_option(const std::string& name, std::optional<unsigned>& store) {
    return [name, &store](const std::string& letters) {
        unsigned on = 0;
        for (const char letter : letters) {
            const int t = kelno::technique_of_letter(letter);
            if (t < 0) throw CLI::ValidationError(name, "\"" + std::string(1, letter) + "\" is no technique letter");
            // Letters for techniques 0 and 3 give 1 | 8 = 9, in either order, and a repeated
            // letter changes nothing. The shift needs t to be below the number of bits in an
            // unsigned.
            on |= 1u << t;
        }
        // Reached when the last letter has passed, so a refused letter leaves the option unset. An
        // empty text would store 0, a set without techniques, which is not the same as unset.
        store = on;
    };
}

// More than a word for the help: explain_letters finds the options that take letters by this
// beginning of their type name. An option given another type name would lose the legend from its
// help.
constexpr const char* letters_type = "LETTERS";

// The legend's letters with their techniques and stars, from the program's
// technique table, for the help of every subcommand that takes letters.
std::string legend_table() {
    std::size_t width = 0;
    for (const kelno::Technique& technique : kelno::techniques) width = std::max(width, technique.name.size());
    // Pads the letter to 8 columns and the name to two more than the longest in the table. The
    // subtractions are unsigned, so a first cell may hold at most 8 characters ("letter" has 6)
    // and a name at most width + 2 ("technique" has 9, so the longest name needs at least 7).
    const auto row = [width](std::string_view letter, std::string_view name, std::string_view stars) {
        return "  " + std::string(letter) + std::string(8 - letter.size(), ' ') + std::string(name) +
               std::string(width + 2 - name.size(), ' ') + std::string(stars) + "\n";
    };
    std::string table =
        "The technique letters, as the step-through's legend shows them. A puzzle rates the fewest stars\n"
        "whose techniques (every technique of as many stars or fewer) solve it; the singles are always on,\n"
        "and a puzzle they solve alone rates 1 star:\n" +
        row("letter", "technique", "stars");
    for (const kelno::Technique& technique : kelno::techniques)
        table += row(std::string(1, technique.letter), technique.name, std::to_string(technique.stars));
    return table;
}

// Every subcommand that takes the legend's letters explains them.
void explain_letters(CLI::App& app) {
    // With a filter, get_subcommands goes through the registered subcommands, not those found by
    // the parser, so this works before parsing. It must come after the options are added, since it
    // looks at their type names.
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
        const std::vector<CLI::Option*> options = command->get_options();
        const bool takes_letters = std::any_of(options.begin(), options.end(), [](const CLI::Option* option) {
            // A test for the beginning, so that the "LETTERS|NAMES" of --needs counts as well as
            // the plain "LETTERS" of --techniques.
            return option->get_type_name().rfind(letters_type, 0) == 0;
        });
        // The legend goes in front of the footer that add_wishes may have set; that footer opens
        // with a line break, which keeps the two tables apart.
        if (takes_letters) command->footer(legend_table() + command->get_footer());
    }
}

// What was typed where a subcommand was due, when it is none of them.
std::string missing_subcommand(const CLI::App& app) {
    // remaining() holds the words the parser could not place. For "kelno-batch ratee a.txt" the
    // first of them is "ratee", which says more than that a subcommand is missing.
    const std::vector<std::string> rest = app.remaining();
    // Nothing was typed at all. The names are written out by hand, so a new subcommand has to be
    // added here as well as in main.
    if (rest.empty())
        return "a subcommand is required: rate, solve, generate, create, explain, hint, variants, redundant, book or convert";
    if (rest.front().starts_with('-')) return "unknown option \"" + rest.front() + "\"";
    return "unknown subcommand \"" + rest.front() + "\"";
}

// Like every message of the tool, CLI11's start with the tool's name; the
// hint names the help of the subcommand the error was found in.
int bad_arguments(const CLI::App& app, const CLI::ParseError& error) {
    // Without a filter this lists the subcommands the parser has met. If there is one, the error
    // is its own and CLI11's text stands: a book without --output is also a RequiredError, but
    // must not be reported as a missing subcommand.
    const std::vector<CLI::App*>& commands = app.get_subcommands();
    std::string message = error.what();
    std::string help = std::string(program) + " --help";
    if (!commands.empty())
        help = std::string(program) + " " + commands.front()->get_name() + " --help";
    else if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr)
        message = missing_subcommand(app);
    // The message follows "kelno-batch: " and so starts small. tolower is undefined for negative
    // values, which a plain char can hold beyond ASCII, hence the cast to unsigned char first.
    if (!message.empty()) message[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(message[0])));
    std::fprintf(stderr, "%s: %s\n%s: see \"%s\"\n", program, message.c_str(), program, help.c_str());
    return kelno::batch::cannot_run;
}

// The book takes files, threads and quiet as the others do, but writes a
// PDF, so none of their output formats.
CLI::App* add_book(CLI::App& app, std::string_view named, kelno::batch::BookOptions& book) {
    CLI::App* command = app.add_subcommand("book", "a PDF of the puzzles to print, their solutions at the back");
    // The same early return as in add_command, which the book does not go through.
    if (named != "book") return command;
    command->add_option("files", book.files, files_description);
    add_input_format(command, book.input_format);
    command->add_option("-o,--output", book.output, "the PDF to write (\"-\": standard output)")->required()->type_name("FILE.pdf");
    // CLI11 runs the check before this callback, so stoi sees one of the four listed texts and
    // cannot fail. The check's own description is emptied because the type name already shows the
    // choices.
    command->add_option_function<std::string>(
               "--per-page", [&book](const std::string& count) { book.book.per_page = std::stoi(count); },
               "puzzles a page (default 4)")
        ->type_name("1|2|4|6")
        ->check(CLI::IsMember({"1", "2", "4", "6"}).description(""));
    command->add_option_function<std::string>(
               "--paper", [&book](const std::string& paper) {
                   // Whatever is not "letter" counts as A4, which is right because the check below
                   // lets just these two words through.
                   book.book.paper = paper == "letter" ? kelno::book::Paper::letter : kelno::book::Paper::a4;
               },
               "paper size (default a4)")
        ->type_name("a4|letter")
        ->check(CLI::IsMember({"a4", "letter"}).description(""));
    command->add_option("--title", book.book.title, "the heading of every page (default \"Sudoku\")")
        ->type_name("TEXT");
    command->add_flag("--solutions", book.book.solutions, "the solutions after the puzzles, smaller");
    command
        ->add_flag("--rating", book_rating_word,
                   "each puzzle's stars, by the rating of \"rate\"; --rating se: the SE scale's ER, as \"rate --scale se\"")
        ->check(CLI::Validator(
            [](std::string& word) {
                // CLI11 gives a bare flag the value "true", and main reads that as the stars. With
                // "--rating=se" the word itself arrives. An empty book_rating_word afterwards
                // means that the flag was not given.
                return word == "true" || word == "stars" || word == "se" ? "" : "\"" + word + "\" is not stars or se";
            },
            ""));
    add_number<unsigned>(
        command, "--threads", 1, 1024, [&book](unsigned threads) { book.threads = threads; },
        "worker threads, 1 to 1024 (default: every core)");
    command->add_flag("--quiet", book.quiet, "no progress line on a terminal");
    return command;
}

// The stars and the techniques a kept puzzle must have, which generate and
// create take alike; `until` says how each looks for another.
// --se 7.0-8.5: a band of the SE scale, in tenths, its ends in it.
void add_se_band(CLI::App* command, Options& options, const std::string& description) {
    // Reads "7.0" and "7" as 70 and "8.5" as 85. Whole tenths keep the comparisons exact, where a
    // binary fraction could not hold 8.3. Numbers above 12 are refused before the multiplication,
    // so it cannot overflow.
    const auto tenths = [](std::string_view text) -> std::optional<int> {
        int whole = 0, tenth = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, whole);
        if (error != std::errc() || stop == text.data() || whole > 12) return std::nullopt;
        if (stop == end) return 10 * whole;
        // The order of the tests matters: `stop` may be read because it is not the end, and
        // stop[1] because exactly two characters are left. "7." and "7.05" both fail on that
        // length.
        if (*stop != '.' || stop + 2 != end || stop[1] < '0' || stop[1] > '9') return std::nullopt;
        tenth = stop[1] - '0';
        return 10 * whole + tenth;
    };
    command
        ->add_option_function<std::string>(
            "--se",
            [&options, tenths](const std::string& band) {
                // Without a dash the whole text is the low end and the high end repeats it, so
                // "7.5" is a band from 75 to 75. "7-" and "-8" leave one side empty, which tenths
                // refuses.
                const std::size_t dash = band.find('-');
                const std::optional<int> low = tenths(std::string_view(band).substr(0, dash));
                const std::optional<int> high =
                    dash == std::string::npos ? low : tenths(std::string_view(band).substr(dash + 1));
                // The low end is held to 1.0 and the high end to 12.0; as they must also be in
                // order, both lie within the scale. "12.5" passes tenths as 125 and is refused
                // here, and so is "8.5-7". The ends are dereferenced only once both are known to
                // be there.
                if (!low || !high || *low < 10 || *high < *low || *high > 120)
                    throw CLI::ValidationError("--se", "\"" + band + "\" is not a band of the SE scale such as 7.0-8.5");
                options.se = kelno::batch::SeRange{*low, *high};
            },
            description)
        ->type_name("MIN-MAX");
}

void add_wishes(CLI::App* command, Options& options, const std::string& until, const std::string& stars_note) {
    add_number<int>(
        command, "--stars", 1, 5, [&options](int stars) { options.stars = stars; },
        until + " a puzzle rates this many stars (1 to 5; " + stars_note + ")")
        ->type_name("1..5");
    // Kept as typed: whether the text means letters or SE technique names depends on --se, which
    // may come later on the command line.
    command
        ->add_option_function<std::string>(
            "--needs", [&options](const std::string& text) { options.needs_text = text; },
            until + " a puzzle needs these techniques (the legend's letters): stuck without any one of them, the "
                    "others of its rating's level on (what rate's needs column tells, not its hardest, the hardest "
                    "technique used); with --se, the SE scale's techniques by name, comma-separated (below), which "
                    "its path must take")
        ->type_name(std::string(letters_type) + "|NAMES");
    command->footer("\n" + kelno::batch::se_needs_table());
}

// What generate draws: the menu's difficulty (or the stars wished for),
// the symmetry of every draw, how many, the seed, and the techniques the
// puzzles must need. Returns the difficulty, whose absence --stars allows.
const CLI::Option* add_generation_options(CLI::App* generate, Options& options) {
    // transform runs one_of before the value is stored, so options.difficulty receives the number
    // and not the word. main needs the option itself to ask whether it was given.
    const CLI::Option* difficulty =
        generate->add_option("--difficulty", options.difficulty, "the generator menu's easy, moderate or hard, or its lucky dip (needed without --stars)")
        ->type_name("easy|moderate|hard|lucky")
        ->transform(one_of(difficulties, "easy, moderate, hard or lucky"));
    add_symmetry(generate, options.symmetry,
                 "the symmetry of every puzzle (default: each attempt draws one, as the menu's generator does)");
    // The upper bound is 1099511627776, so this needs a long of 64 bits.
    add_number<long>(
        generate, "--count", 1, 1L << 40, [&options](long puzzles) { options.puzzles = puzzles; },
        "how many puzzles (default 1)");
    add_seed(generate, options);
    add_wishes(generate, options, "draw until", "drawn easy for 1, moderate for 2, hard for 3 to 5");
    add_se_band(generate, options,
                "minimal puzzles drawn until one's ER on the SE scale lies in this band (1.0 to 12.0, e.g. 7.0-8.5), "
                "instead of the menu's generator");
    return difficulty;
}

// convert writes puzzles, not records of columns: no CSV or JSON.
CLI::App* add_convert(CLI::App& app, std::string_view named, Options& options, FormatFlags& flags) {
    // --csv, --json and --no-header are not declared here, so their flags stay false and
    // notation_of gives plain.
    CLI::App* command = app.add_subcommand("convert", "every puzzle of the files in one written form, one record a puzzle");
    if (named != "convert") return command;
    command->add_option("files", options.files, files_description);
    add_input_format(command, options.input_format);
    add_form(
        command, "--to", written_forms, [&options](kelno::formats::Kind form) { options.format.form = form; },
        "the form to write: 81-character lines (default), 9-line grids, candidate grids, or 729-character "
        "candidate strings");
    command->add_flag("--crlf", flags.crlf, "end lines with CR LF, as the program's puzzle files need");
    add_number<unsigned>(
        command, "--threads", 1, 1024, [&options](unsigned threads) { options.threads = threads; },
        "worker threads, 1 to 1024 (default: every core)");
    command->add_flag("--quiet", options.quiet, "no progress line on a terminal");
    return command;
}

Notation notation_of(const FormatFlags& flags) {
    if (flags.csv) return Notation::csv;
    return flags.json ? Notation::json : Notation::plain;
}

}  // namespace

int main(int argc, char** argv) {
    kelno::batch::hold_closed_standard_streams();
    // A file-size limit is then a failed write like a full disk, reported
    // and ending on a whole record, instead of a kill part way into one.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        kelno::batch::watch_stop_signals();
    } catch (const std::system_error& error) {
        // The code's message is the system's reason alone, without the text that what() may put
        // before it.
        std::fprintf(stderr, "%s: cannot start: %s\n", program, error.code().message().c_str());
        return kelno::batch::cannot_run;
    }
    Options options;
    // Set before parsing, so that --threads replaces it when given.
    options.threads = kelno::batch::usable_cores();
    FormatFlags flags;
    CLI::App app{"Kelno Sudoku's features over files of puzzles, in the written forms of the field", "kelno-batch"};
    // The function is passed, not its result, so which search is in use is looked up only when
    // --version asks.
    app.set_version_flag("--version", version_text);
    // Exactly one, which is why get_subcommands().front() can be read without a test after a
    // successful parse.
    app.require_subcommand(1);

    const std::string_view named = named_subcommand(argc, argv);
    const auto is_named = [named](const CLI::App* command) { return command->get_name() == named; };
    CLI::App* rate = add_command(app, named, "rate",
                                 "the rating of each puzzle: solved with 1 to 5 stars, stuck or invalid", options, flags);
    if (is_named(rate)) {
        rate->add_flag("--stats", options.stats,
                       "the setter's figures in plain text too: givens, findings per technique, the hardest technique "
                       "used, the techniques needed");
        rate->add_flag("--summary", options.summary,
                       "at the end, on standard error, the count of puzzles at each rating and the run's time");
        add_scale(rate, "--scale", options.scale, options.beyond_se, "stars|se",
                  "stars (the default) or se: the SE difficulty scale's er, ep and ed and the technique of er");
        add_uniqueness(rate, options);
    }
    CLI::App* solve =
        add_command(app, named, "solve", "the grid the solver reaches with every technique", options, flags);
    if (is_named(solve)) {
        // Kept so that --format can exclude it: a count has no grid to write in a form.
        CLI::Option* count =
            solve->add_flag("--count", options.count,
                            "instead, whether the puzzle has no solution, a unique one or multiple, by an exact search");
        add_form(
            solve, "--format", written_forms, [&options](kelno::formats::Kind form) { options.format.form = form; },
            "the reached grid as an 81-character line (default), a 9-line grid, the candidate grid or its "
            "729-character string")
            ->excludes(count);
    }

    CLI::App* generate = add_command(app, named, "generate", "new puzzles made as the menu's generator makes them",
                                     options, flags, false);
    // Null unless the command line names generate. It is dereferenced below only after the parser
    // has settled on generate, so named_subcommand and the parser must agree on which word is the
    // subcommand.
    const CLI::Option* difficulty = is_named(generate) ? add_generation_options(generate, options) : nullptr;

    CLI::App* create = add_command(app, named, "create",
                                   "a puzzle for each clue pattern (nonzero cells are clues)", options, flags);
    if (is_named(create)) {
        add_number<int>(
            create, "--restarts", 0, 1 << 20, [&options](int restarts) { options.restarts = restarts; },
            "searches again with the same pattern (default 10, or 1000 with --stars or --needs, where a puzzle "
            "found but not kept takes a restart too)");
        add_seed(create, options);
        add_wishes(create, options, "search again until", "as often as the restarts allow");
        add_se_band(create, options, "search again until the puzzle's ER on the SE scale lies in this band (e.g. 7.0-8.5)");
    }

    CLI::App* explain = add_command(
        app, named, "explain",
        "the solve behind each puzzle's rating, pass by pass, every finding in the usual notation", options, flags);
    if (is_named(explain))
        explain
            ->add_option_function<std::string>(
                "--techniques", letters_option("--techniques", options.techniques),
                "only these techniques, by the legend's letters (b g p w x t r s q u v), as the step-through with those switches")
            ->type_name(letters_type);
    if (is_named(explain)) {
        // Fills the same two settings as rate's --scale. Neither word here is "stars", so giving
        // the option always selects the SE scale.
        add_scale(explain, "--ladder", options.scale, options.beyond_se, "se|full",
                  "the SE scale's path instead: one step a line with its difficulty, in the order applied; full: "
                  "with the techniques beyond the scale where they are no harder");
        add_uniqueness(explain, options);
    }
    CLI::App* hint = add_command(app, named, "hint", "each puzzle's next step on the SE scale's ladder", options, flags);
    if (is_named(hint)) {
        add_number<int>(
            hint, "--level", 1, 3, [&options](int level) { options.hint_level = level; },
            "1 the technique (the default), 2 the technique and where, 3 the whole step")
            ->type_name("1..3");
        add_uniqueness(hint, options);
    }

    CLI::App* variants = add_command(app, named, "variants",
                                     "each puzzle's variants with one given changed, all in one record", options, flags);
    CLI::App* redundant =
        add_command(app, named, "redundant", "each puzzle's redundant clues under a symmetry", options, flags);
    if (is_named(redundant)) add_symmetry(redundant, options.symmetry, "symmetry of the clue orbits")->required();
    kelno::batch::BookOptions book_options;
    // The book has options of its own, and the default must be copied before parsing, or it would
    // overwrite what --threads stored.
    book_options.threads = options.threads;
    CLI::App* book = add_book(app, named, book_options);
    CLI::App* convert = add_convert(app, named, options, flags);
    explain_letters(app);

    try {
        std::vector<char*> arguments = with_scale_words_joined(argc, argv);
        app.parse(static_cast<int>(arguments.size()), arguments.data());
        if (!book_rating_word.empty())
            book_options.rating = book_rating_word == "se" ? kelno::batch::BookRating::se : kelno::batch::BookRating::stars;
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version, with exit code 0; app.exit then prints the
        // text that was asked for. Real errors go out in the tool's own words.
        if (error.get_exit_code() != 0) return bad_arguments(app, error);
        return app.exit(error);
    }
    // The book leaves here, before the table below, which has no entry for it. Cairo is loaded at
    // this point and not earlier, so the other subcommands run on a machine without it.
    if (app.got_subcommand(book)) {
        const std::string missing = kelno::batch::load_cairo();
        if (!missing.empty()) {
            std::fprintf(stderr, "%s: the book needs Cairo: %s\n", program, missing.c_str());
            return kelno::batch::cannot_run;
        }
        return kelno::batch::run_book(book_options, stderr);
    }
    // A new subcommand needs its entry here, or at() throws std::out_of_range, which nothing in
    // main catches.
    const std::map<const CLI::App*, Command> commands{
        {rate, Command::rate},         {solve, Command::solve},         {generate, Command::generate},
        {create, Command::create},     {variants, Command::variants},   {redundant, Command::redundant},
        {explain, Command::explain},   {hint, Command::hint},           {convert, Command::convert}};
    options.command = commands.at(app.get_subcommands().front());
    if (options.command == kelno::batch::Command::generate) {
        // Whether the options fit together can be told only when all of them are read. A problem
        // is wrapped as a parse error so that it comes out like the others, with the hint
        // "kelno-batch generate --help", since the app still knows the subcommand it met.
        const std::string problem = kelno::batch::settle_generation(options, difficulty->count() > 0);
        if (!problem.empty()) return bad_arguments(app, CLI::ValidationError(problem));
    }
    if (options.command == kelno::batch::Command::create) {
        const std::string problem = kelno::batch::settle_wishes(options);
        if (!problem.empty()) return bad_arguments(app, CLI::ValidationError(problem));
    }
    // Replaces the whole format at once. The form chosen by --format or --to was stored in it
    // during parsing, so it is read back into the new value before the assignment.
    options.format = {notation_of(flags), flags.crlf, !flags.no_header, options.format.form};
    return kelno::batch::run(options, stdout, stderr);
}
