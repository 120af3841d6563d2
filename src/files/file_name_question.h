// The file-name question shared by loading and saving.
#pragma once

#include <string>

#include "files/key_waits.h"
#include "platform/platform.h"

namespace kelno {

// The name typed, with `extension` added unless it already ends so.
std::string ask_file_name(Platform& platform, KeyWaits& key_waits, const std::string& extension);

}  // namespace kelno
