// File names in the tool's messages, quoted as GNU's tools quote them (the
// "shell-escape" style of ls and of coreutils' messages): a name that needs
// nothing is written as it is; any other in quotes a shell reads back as the
// name, each newline, other control character or byte that is no printable
// character written as an escape in $'...', so that one message stays one
// line and a name can be pasted into a command.
#pragma once

#include <string>
#include <string_view>

namespace kelno::batch {

std::string quoted_name(std::string_view name);

}  // namespace kelno::batch
