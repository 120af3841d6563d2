#include "files/file_name_question.h"

namespace kelno {

namespace {

// An empty answer would name ".txt" and one beginning with "." another hidden
// file: the user would never see either again, so both are asked again, as
// a name that is too long is.
bool is_refused_name(const std::string& name) { return name.size() > 8 || name.empty() || name.starts_with('.'); }

}  // namespace

// The limit is on what was typed, before the extension is added; the test of
// the extension is case-sensitive, so "A.TXT" becomes "A.TXT.txt".
std::string ask_file_name(Platform& platform, KeyWaits& key_waits, const std::string& extension) {
    std::string name;
    do {
        platform.clear_screen();
        platform.print_line("enter filename (max 8 characters):");
        name = key_waits.answer();
    } while (is_refused_name(name));
    if (!name.ends_with(extension)) name += extension;
    return name;
}

}  // namespace kelno
