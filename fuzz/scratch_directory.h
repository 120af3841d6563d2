// A fresh directory for the files of one fuzz target, entered once.
#pragma once

#include <string>

namespace kelno::fuzz {

// Makes a new directory under the system's temporary one, makes it the
// current directory and returns its path.
std::string enter_scratch_directory();

// Removes every file of the current directory.
void empty_current_directory();

}  // namespace kelno::fuzz
