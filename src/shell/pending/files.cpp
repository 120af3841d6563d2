// Features not built yet: each returns at once, so its menu key brings the
// menu back. The owner of a feature deletes its line here when it lands, and
// the whole file once its folder is complete.
#include "shell/workbench.h"

namespace kelno {

void Workbench::load_puzzle_file() {}
void Workbench::save_puzzle() {}
void Workbench::export_rtf() {}
std::string Workbench::ask_file_name(const std::string&) { return {}; }
void Platform::open_input(int, const std::string&) {}
void Platform::open_output(int, const std::string&) {}
void Platform::open_append(int, const std::string&) {}
long Platform::file_length(int) { return 0; }
bool Platform::end_of_file(int) { return true; }
std::string Platform::read_record(int) { return {}; }
void Platform::write_line(int, std::string_view) {}
void Platform::close_file(int) {}

}  // namespace kelno
