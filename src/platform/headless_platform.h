// The platform without a window: keys come from a queue, the screen is only
// the framebuffer. Tests use it directly; the program uses it when
// KELNO_HEADLESS=1 is set.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace kelno {

class HeadlessPlatform : public Platform {
public:
    // Each byte is one key as typed (27 Escape, 13 Enter, 8 Backspace).
    void push_keys(std::string_view keys);
    // A key of its own, such as the two-character code of a special key.
    void push_key(std::string key);
    bool keys_left() const { return !keys_.empty(); }

    void beep() override { ++beeps; }
    // Throws ProgramEnd once the queue is used up: no key will ever come.
    std::string poll_key() override;
    // Kept for tests, and still written to standard error.
    void report(std::string_view message) override;

    int beeps = 0;
    std::vector<std::string> reports;

private:
    std::deque<std::string> keys_;
};

}  // namespace kelno
