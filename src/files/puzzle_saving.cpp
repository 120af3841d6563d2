#include <string>

#include "shell/workbench.h"
#include "solver/grid_text.h"

namespace kelno {

namespace {

constexpr int output_file = 2;

}  // namespace

// "e" (the end of the program) replaces "recovery.txt", "v" (the variants)
// appends to "variants.txt", any other key asks for a name and appends. A
// failure of the user's own save is shown here; the end of the program and
// the variants search have more to put right first, so theirs go to them.
void Workbench::save_puzzle() {
    const bool users_save = engine.key != "e" && engine.key != "v";
    if (users_save)
        files.save_file_name = ask_file_name(".txt");
    else
        files.save_file_name = engine.key == "e" ? "recovery.txt" : "variants.txt";
    const std::string record = grid_to_text(engine.puzzle);
    try {
        if (engine.key == "e")
            platform.open_output(output_file, files.save_file_name);
        else
            platform.open_append(output_file, files.save_file_name);
        platform.write_line(output_file, record);
        platform.close_file(output_file);
    } catch (const PlatformError&) {
        if (!users_save) throw;
        report_write_failure();
    }
}

}  // namespace kelno
