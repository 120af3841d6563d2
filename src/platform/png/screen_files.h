// The screen written to files at the end of a run: the pixels as a PNG and
// the 25 rows of the text grid as lines.
#pragma once

#include <string>

#include "platform/framebuffer.h"

namespace kelno {

// Both raise a PlatformError when the file cannot be written.
void write_screenshot(const Framebuffer& screen, const std::string& path);
void write_screen_text(const Framebuffer& screen, const std::string& path);

}  // namespace kelno
