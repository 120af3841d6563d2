#include <gtest/gtest.h>

#include <string>

#include "platform/cursor_keys.h"
#include "platform/headless_platform.h"

namespace kelno {
namespace {

std::string code(std::string_view key) { return std::string(key); }

// Only the four arrows change; the letters themselves, Escape and other
// special keys, among them the classic PC's arrow codes, pass as they are.
TEST(CursorKeys, EachArrowStandsForItsLetterAndNothingElseChanges) {
    const struct {
        std::string key;
        std::string letter;
    } cases[] = {
        {code(arrow_up_key), "i"},   {code(arrow_down_key), "m"}, {code(arrow_left_key), "j"},
        {code(arrow_right_key), "k"}, {"i", "i"},                  {"k", "k"},
        {"\x1b", "\x1b"},             {"", ""},                    {std::string("\0H", 2), std::string("\0H", 2)},
        {std::string("\0\x01", 2), std::string("\0\x01", 2)},      {std::string("\x52"), "R"},
    };
    for (const auto& c : cases) EXPECT_EQ(with_arrow_as_letter(c.key), c.letter) << testing::PrintToString(c.key);
}

// An arrow is a letter only to the poll of a cursor loop; any other poll
// and a typed answer see the special key, which no question takes.
TEST(CursorKeys, OnlyTheCursorPollTurnsArrowsIntoLetters) {
    HeadlessPlatform platform;
    for (int i = 0; i < 2; ++i) platform.push_key(code(arrow_down_key));
    platform.push_keys("x");
    EXPECT_EQ(platform.poll_key(), code(arrow_down_key));
    EXPECT_EQ(platform.poll_key_with_arrows(), "m");
    EXPECT_EQ(platform.poll_key_with_arrows(), "x");

    for (std::string_view arrow : {arrow_up_key, arrow_down_key, arrow_left_key, arrow_right_key}) {
        platform.push_keys("a");
        platform.push_key(code(arrow));
        platform.push_keys("b\r");
        EXPECT_EQ(platform.typed_answer(), "ab");
    }
}

}  // namespace
}  // namespace kelno
