/*
 * Hands out keys queued beforehand, first in first out, and copies each reported message into a
 * list before the base class prints it.
 */
#include "platform/headless_platform.h"

namespace kelno {

void HeadlessPlatform::push_keys(std::string_view keys) {
    // Pushing "ab" queues two one-character keys.
    for (char c : keys) keys_.emplace_back(1, c);
}

void HeadlessPlatform::push_key(std::string key) { keys_.push_back(std::move(key)); }

std::string HeadlessPlatform::poll_key() {
    if (keys_.empty()) throw ProgramEnd{};
    std::string key = std::move(keys_.front());
    keys_.pop_front();
    return key;
}

void HeadlessPlatform::report(std::string_view message) {
    reports.emplace_back(message);
    Platform::report(message);
}

}  // namespace kelno
