/*
 * Accepts a character in three steps, by its lead byte, its continuation bytes and the tighter
 * range some leads put on the second byte; decoding then relies on the length so found and checks
 * nothing again.
 */
#include "batch/utf8.h"

namespace kelno::batch {

namespace {

// Gives 0 for continuation bytes (0x80 to 0xbf), for 0xc0 and 0xc1, which could only start
// overlong forms, and from 0xf5 up.
std::size_t sequence_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

}  // namespace

// `at` must lie inside the text, since the lead is read before any bound is checked.
std::size_t utf8_length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const std::size_t length = sequence_length(byte(0));
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xc0) != 0x80) return 0;
    const unsigned char lead = byte(0);
    const unsigned char second = length > 1 ? byte(1) : 0;
    const bool out_of_range = (lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) ||
                              (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f);
    return out_of_range ? 0 : length;
}

char32_t utf8_code_point(std::string_view text, std::size_t at, std::size_t length) {
    // Indexed by length: e2 80 94 keeps 0x2 of its lead, then becomes 0x80 and 0x2014.
    static constexpr unsigned char lead_bits[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
    char32_t code = static_cast<unsigned char>(text[at]) & lead_bits[length];
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3f);
    return code;
}

}  // namespace kelno::batch
