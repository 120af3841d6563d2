#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_name_question.h"
#include "files/puzzle_count.h"
#include "files/puzzle_files.h"
#include "files/typed_number.h"
#include "platform/colours.h"
#include "platform/keys.h"
#include "solver/grid_text.h"

namespace kelno {

namespace {

constexpr int puzzle_file = 1;

// What the loader's steps work with.
struct Loader {
    Platform& platform;
    KeyWaits& key_waits;
    FileState& files;
    Engine& engine;
};

constexpr std::array<std::string_view, 3> failure_key_lines = {
    "press 'l' to load another file",
    "press escape to return to the menu",
    "press 'e' to end",
};

bool is_failure_key(const std::string& key) { return key == "l" || is_leave_key(key); }

// Only 1..file_puzzle_count is a puzzle number; an answer whose number does
// not fit a 16-bit integer is no number at all and leaves the puzzle number alone.
bool take_puzzle_number(Loader& loader, const std::string& answer) {
    std::optional<Int> number = number_from_answer(answer);
    if (!number) return false;
    loader.files.puzzle_number = *number;
    return loader.files.puzzle_number > 0 && loader.files.puzzle_number < loader.files.puzzle_count + 1;
}

void write_count_line(Platform& platform, std::string_view before, Int count, std::string_view after) {
    platform.print(before);
    platform.print_number(count);
    platform.print_line(after);
}

// After a file of two or more puzzles: a number picks one from the same file,
// an empty answer goes on to the file-name question.
bool offer_same_file(Loader& loader) {
    if (loader.files.puzzle_count <= 1) return false;
    for (;;) {
        loader.platform.clear_screen();
        write_count_line(loader.platform, "the current file contains", loader.files.puzzle_count, "puzzles");
        write_count_line(loader.platform, "enter puzzle number ( 1 -", loader.files.puzzle_count, ") or");
        loader.platform.print_line("press return to load a different file");
        std::string answer = loader.key_waits.answer();
        if (take_puzzle_number(loader, answer)) return true;
        if (answer.empty()) return false;
    }
}

// Any file that cannot be opened for reading (missing, a directory, a name
// the file system refuses) is reported as not found rather than ending the
// program; its count is forgotten, so the next load asks for a name again.
bool open_puzzle_file(Loader& loader) {
    try {
        loader.platform.open_input(puzzle_file, loader.files.puzzle_file_name);
        return true;
    } catch (const PlatformError&) {
        loader.files.puzzle_count = 0;
        return false;
    }
}

// The end is tested before each read, so a file that ends at once (empty, or
// Ctrl-Z first) counts as one record, which then fails the format test.
void count_puzzles(Loader& loader) {
    Platform& platform = loader.platform;
    loader.files.puzzle_count = 1;
    while (!platform.end_of_file(puzzle_file) && loader.files.puzzle_count != most_puzzles) {
        platform.read_record(puzzle_file);
        if (!platform.end_of_file(puzzle_file)) ++loader.files.puzzle_count;
    }
    platform.close_file(puzzle_file);
}

// No way out but a valid number: an empty answer asks again.
void choose_puzzle_number(Loader& loader) {
    if (loader.files.puzzle_count == 1) {
        loader.files.puzzle_number = 1;
        return;
    }
    do {
        loader.platform.clear_screen();
        write_count_line(loader.platform, "this file contains", loader.files.puzzle_count, "puzzles");
        write_count_line(loader.platform, "enter puzzle number ( 1 -", loader.files.puzzle_count, ")");
    } while (!take_puzzle_number(loader, loader.key_waits.answer()));
}

// The chosen record cut to its first 81 characters; a file that has shrunk
// since it was counted leaves the record empty, which fails the format test.
std::string read_chosen_record(Loader& loader) {
    std::string record;
    try {
        for (Int counter = 0; counter < loader.files.puzzle_number; ++counter)
            record = loader.platform.read_record(puzzle_file).substr(0, grid_text_length);
    } catch (const PlatformError& error) {
        if (error.code != error_code::input_past_end) throw;
        record.clear();
    }
    return record;
}

// The grid is taken only when the whole record has the strict form, so a
// failed load leaves `puzzle` as it was and a later "recovery.txt" never
// holds a broken grid.
void parse_record(Loader& loader, const std::string& record) {
    if (!is_grid_text(record)) loader.files.format_ok = 0;
    if (loader.files.format_ok == 1) loader.engine.puzzle = grid_from_text(record);
}

void load_record(Loader& loader) {
    loader.files.format_ok = 1;
    std::string record;
    if (loader.platform.file_length(puzzle_file) == 0)
        loader.files.format_ok = 0;
    else
        record = read_chosen_record(loader);
    loader.platform.close_file(puzzle_file);
    parse_record(loader, record);
}

void wait_for_failure_key(Loader& loader) {
    for (std::string_view line : failure_key_lines) loader.platform.print_line(line);
    do loader.engine.key = loader.key_waits.poll();
    while (!is_failure_key(loader.engine.key));
}

void show_missing_file(Loader& loader) {
    loader.platform.beep();
    loader.platform.close_file(puzzle_file);
    loader.platform.clear_screen();
    loader.platform.print_line("I can't find a file called " + loader.files.puzzle_file_name);
    wait_for_failure_key(loader);
}

void show_format_failure(Loader& loader) {
    loader.platform.clear_screen();
    loader.platform.beep();
    loader.platform.print_line("this file is not the right format");
    wait_for_failure_key(loader);
}

// Returns with the chosen record in `puzzle` and `key` unchanged, or after a
// failure screen with Escape or "e" in `key`; "l" there starts over, and a
// file of several records is then offered again. A `named` file is taken
// first without the file-name question, and without ".txt" added.
void run_loader(Loader& loader, std::optional<std::string> named) {
    do {
        loader.platform.text_colour(colour_light_grey);
        if (named || !offer_same_file(loader)) {
            loader.files.puzzle_file_name = named ? *named : ask_file_name(loader.platform, loader.key_waits, ".txt");
            named.reset();
            if (!open_puzzle_file(loader)) {
                show_missing_file(loader);
                continue;
            }
            count_puzzles(loader);
            choose_puzzle_number(loader);
        }
        if (!open_puzzle_file(loader)) {
            show_missing_file(loader);
            continue;
        }
        load_record(loader);
        if (loader.files.format_ok == 1) return;
        show_format_failure(loader);
    } while (loader.engine.key == "l");
}

}  // namespace

void PuzzleFiles::load_puzzle_file() {
    Loader loader{platform_, key_waits_, state, engine_};
    run_loader(loader, std::nullopt);
}

void PuzzleFiles::load_start_file() {
    if (state.start_file.empty()) return;
    platform_.allow_reading(state.start_file);
    Loader loader{platform_, key_waits_, state, engine_};
    run_loader(loader, state.start_file);
}

}  // namespace kelno
