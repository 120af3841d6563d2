#include "shell/workbench.h"

namespace kelno {

// The limit is on what was typed, before the extension is added; the test of
// the extension is case-sensitive, so "A.TXT" becomes "A.TXT.txt".
std::string Workbench::ask_file_name(const std::string& extension) {
    std::string name;
    do {
        platform.clear_screen();
        platform.print_line("enter filename (max 8 characters):");
        name = answer();
    } while (name.size() > 8);
    if (!name.ends_with(extension)) name += extension;
    return name;
}

}  // namespace kelno
