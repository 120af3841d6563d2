#include <string>

#include "files/file_name_question.h"
#include "files/puzzle_files.h"
#include "solver/grid_text.h"

namespace kelno {

namespace {

constexpr int output_file = 2;

}  // namespace

// "e" (the end of the program) replaces "recovery.txt", "v" (the variants)
// appends to "variants.txt", any other key asks for a name and appends. A
// failure of the user's own save is shown here; the end of the program and
// the variants search have more to put right first, so theirs go to them.
void PuzzleFiles::save_puzzle() {
    const bool users_save = engine_.key != "e" && engine_.key != "v";
    if (users_save)
        state.save_file_name = ask_file_name(platform_, key_waits_, ".txt");
    else
        state.save_file_name = engine_.key == "e" ? "recovery.txt" : "variants.txt";
    const std::string record = grid_to_text(engine_.puzzle);
    try {
        if (engine_.key == "e")
            platform_.open_output(output_file, state.save_file_name);
        else
            platform_.open_append(output_file, state.save_file_name);
        platform_.write_line(output_file, record);
        platform_.close_file(output_file);
    } catch (const PlatformError&) {
        if (!users_save) throw;
        report_write_failure();
    }
}

}  // namespace kelno
