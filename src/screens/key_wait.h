// The key waits of the generation screens: each polls through the key
// waits, so that the puzzle shown is remembered at every wait.
#pragma once

#include <string>

#include "files/key_waits.h"

namespace kelno {

// The value of a digit key "0" to "9", or -1 for any other key.
inline int digit_value(const std::string& key) {
    return key.size() == 1 && key[0] >= '0' && key[0] <= '9' ? key[0] - '0' : -1;
}

// Polls until a key is accepted, which it returns; no key and other keys
// are ignored.
template <class Accept>
std::string poll_until(KeyWaits& key_waits, Accept accepted) {
    std::string key;
    do {
        key = key_waits.poll();
    } while (!accepted(key));
    return key;
}

}  // namespace kelno
