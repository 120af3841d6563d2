#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "files/puzzle_count.h"
#include "files/typed_number.h"
#include "platform/colours.h"
#include "shell/keys.h"
#include "shell/workbench.h"
#include "solver/grid_text.h"

namespace kelno {

namespace {

constexpr int puzzle_file = 1;

constexpr std::array<std::string_view, 3> failure_key_lines = {
    "press 'l' to load another file",
    "press escape to return to the menu",
    "press 'e' to end",
};

bool is_failure_key(const std::string& key) { return key == "l" || is_leave_key(key); }

// Only 1..file_puzzle_count is a puzzle number; an answer whose number does
// not fit a 16-bit integer is no number at all and leaves the puzzle number alone.
bool take_puzzle_number(Workbench& bench, const std::string& answer) {
    std::optional<Int> number = number_from_answer(answer);
    if (!number) return false;
    bench.files.puzzle_number = *number;
    return bench.files.puzzle_number > 0 && bench.files.puzzle_number < bench.files.puzzle_count + 1;
}

void write_count_line(Platform& platform, std::string_view before, Int count, std::string_view after) {
    platform.print(before);
    platform.print_number(count);
    platform.print_line(after);
}

// After a file of two or more puzzles: a number picks one from the same file,
// an empty answer goes on to the file-name question.
bool offer_same_file(Workbench& bench) {
    if (bench.files.puzzle_count <= 1) return false;
    for (;;) {
        bench.platform.clear_screen();
        write_count_line(bench.platform, "the current file contains", bench.files.puzzle_count, "puzzles");
        write_count_line(bench.platform, "enter puzzle number ( 1 -", bench.files.puzzle_count, ") or");
        bench.platform.print_line("press return to load a different file");
        std::string answer = bench.answer();
        if (take_puzzle_number(bench, answer)) return true;
        if (answer.empty()) return false;
    }
}

// Any file that cannot be opened for reading (missing, a directory, a name
// the file system refuses) is reported as not found rather than ending the
// program; its count is forgotten, so the next load asks for a name again.
bool open_puzzle_file(Workbench& bench) {
    try {
        bench.platform.open_input(puzzle_file, bench.files.puzzle_file_name);
        return true;
    } catch (const PlatformError&) {
        bench.files.puzzle_count = 0;
        return false;
    }
}

// The end is tested before each read, so a file that ends at once (empty, or
// Ctrl-Z first) counts as one record, which then fails the format test.
void count_puzzles(Workbench& bench) {
    Platform& platform = bench.platform;
    bench.files.puzzle_count = 1;
    while (!platform.end_of_file(puzzle_file) && bench.files.puzzle_count != most_puzzles) {
        platform.read_record(puzzle_file);
        if (!platform.end_of_file(puzzle_file)) ++bench.files.puzzle_count;
    }
    platform.close_file(puzzle_file);
}

// No way out but a valid number: an empty answer asks again.
void choose_puzzle_number(Workbench& bench) {
    if (bench.files.puzzle_count == 1) {
        bench.files.puzzle_number = 1;
        return;
    }
    do {
        bench.platform.clear_screen();
        write_count_line(bench.platform, "this file contains", bench.files.puzzle_count, "puzzles");
        write_count_line(bench.platform, "enter puzzle number ( 1 -", bench.files.puzzle_count, ")");
    } while (!take_puzzle_number(bench, bench.answer()));
}

// The chosen record cut to its first 81 characters; a file that has shrunk
// since it was counted leaves the record empty, which fails the format test.
std::string read_chosen_record(Workbench& bench) {
    std::string record;
    try {
        for (Int counter = 0; counter < bench.files.puzzle_number; ++counter)
            record = bench.platform.read_record(puzzle_file).substr(0, grid_text_length);
    } catch (const PlatformError& error) {
        if (error.code != error_code::input_past_end) throw;
        record.clear();
    }
    return record;
}

// The grid is taken only when the whole record has the strict form, so a
// failed load leaves `puzzle` as it was and a later "recovery.txt" never
// holds a broken grid.
void parse_record(Workbench& bench, const std::string& record) {
    if (!is_grid_text(record)) bench.files.format_ok = 0;
    if (bench.files.format_ok == 1) bench.engine.puzzle = grid_from_text(record);
}

void load_record(Workbench& bench) {
    bench.files.format_ok = 1;
    std::string record;
    if (bench.platform.file_length(puzzle_file) == 0)
        bench.files.format_ok = 0;
    else
        record = read_chosen_record(bench);
    bench.platform.close_file(puzzle_file);
    parse_record(bench, record);
}

void wait_for_failure_key(Workbench& bench) {
    for (std::string_view line : failure_key_lines) bench.platform.print_line(line);
    do bench.engine.key = bench.poll();
    while (!is_failure_key(bench.engine.key));
}

void show_missing_file(Workbench& bench) {
    bench.platform.beep();
    bench.platform.close_file(puzzle_file);
    bench.platform.clear_screen();
    bench.platform.print_line("I can't find a file called " + bench.files.puzzle_file_name);
    wait_for_failure_key(bench);
}

void show_format_failure(Workbench& bench) {
    bench.platform.clear_screen();
    bench.platform.beep();
    bench.platform.print_line("this file is not the right format");
    wait_for_failure_key(bench);
}

// Returns with the chosen record in `puzzle` and `key` unchanged, or after a
// failure screen with Escape or "e" in `key`; "l" there starts over, and a
// file of several records is then offered again. A `named` file is taken
// first without the file-name question, and without ".txt" added.
void run_loader(Workbench& bench, std::optional<std::string> named) {
    do {
        bench.platform.text_colour(colour_light_grey);
        if (named || !offer_same_file(bench)) {
            bench.files.puzzle_file_name = named ? *named : bench.ask_file_name(".txt");
            named.reset();
            if (!open_puzzle_file(bench)) {
                show_missing_file(bench);
                continue;
            }
            count_puzzles(bench);
            choose_puzzle_number(bench);
        }
        if (!open_puzzle_file(bench)) {
            show_missing_file(bench);
            continue;
        }
        load_record(bench);
        if (bench.files.format_ok == 1) return;
        show_format_failure(bench);
    } while (bench.engine.key == "l");
}

}  // namespace

void Workbench::load_puzzle_file() { run_loader(*this, std::nullopt); }

void Workbench::load_start_file() {
    if (files.start_file.empty()) return;
    platform.allow_reading(files.start_file);
    run_loader(*this, files.start_file);
}

}  // namespace kelno
