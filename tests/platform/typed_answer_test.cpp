#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/headless_platform.h"

namespace kelno {
namespace {

struct AnswerCase {
    const char* name;
    std::string keys;
    std::string answer;
    std::string echoed;  // the answer row after Enter, from column 1
};

class TypedAnswer : public testing::TestWithParam<AnswerCase> {};

TEST_P(TypedAnswer, EditsEchoesAndTrims) {
    const AnswerCase& c = GetParam();
    HeadlessPlatform platform;
    platform.print_line("question");
    platform.push_keys(c.keys);
    platform.push_keys("!");
    EXPECT_EQ(platform.typed_answer(), c.answer);
    const std::string row = platform.screen().text_row(2);
    EXPECT_EQ(row.substr(0, c.echoed.size()), c.echoed);
    EXPECT_EQ(row.find_last_not_of(' ') + 1, c.echoed.size()) << "left over on screen: " << row;
    // Enter ends the answer: its line is done and the next key is not taken.
    EXPECT_EQ(platform.screen().cursor_row(), 3);
    EXPECT_EQ(platform.screen().cursor_column(), 1);
    EXPECT_EQ(platform.poll_key(), "!");
}

INSTANTIATE_TEST_SUITE_P(
    Rules, TypedAnswer,
    testing::Values(AnswerCase{"plain", "puzzles\r", "puzzles", "? puzzles"},
                    AnswerCase{"empty", "\r", "", "?"},
                    AnswerCase{"backspace", "abx\bc\r", "abc", "? abc"},
                    AnswerCase{"backspace_on_empty", "\b\bok\r", "ok", "? ok"},
                    AnswerCase{"backspace_all", "ab\b\b\r", "", "?"},
                    AnswerCase{"escape_clears", "wrong\x1bright\r", "right", "? right"},
                    AnswerCase{"escape_then_enter", "gone\x1b\r", "", "?"},
                    AnswerCase{"leading_blanks", "   12\r", "12", "?    12"},
                    AnswerCase{"comma_ends", "ab,cd\r", "ab", "? ab,cd"},
                    AnswerCase{"blanks_then_comma", "  x y ,z\r", "x y ", "?   x y ,z"},
                    AnswerCase{"controls_ignored", "a\t\x01" "b\r", "ab", "? ab"}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST(TypedAnswerKeys, SpecialKeysAreNotTyped) {
    HeadlessPlatform platform;
    platform.push_keys("a");
    platform.push_key(std::string("\0H", 2));
    platform.push_keys("b\r");
    EXPECT_EQ(platform.typed_answer(), "ab");
}

// The typed text stays on the prompt's row, so editing never has to reach
// back over a wrapped or scrolled line.
TEST(TypedAnswerKeys, TypingStopsAtTheEndOfTheRow) {
    HeadlessPlatform platform;
    platform.push_keys(std::string(50, 'k') + "\b\r");
    EXPECT_EQ(platform.typed_answer(), std::string(36, 'k'));
    EXPECT_EQ(platform.screen().text_row(1), "? " + std::string(36, 'k') + "  ");
}

TEST(TypedAnswerKeys, UsedUpInputEndsTheProgram) {
    HeadlessPlatform platform;
    platform.push_keys("abc");
    EXPECT_THROW(platform.typed_answer(), ProgramEnd);
}

// At each key wait: the cell where the window shows the text cursor, and
// whether the screen shown without the cursor is the framebuffer itself.
class CursorWatch : public HeadlessPlatform {
public:
    std::string poll_key() override {
        seen.push_back({answering(), cursor_cell(), shown_pixels(false) == screen().pixels()});
        return HeadlessPlatform::poll_key();
    }
    // The one text cell where the cursor's pixels differ from the
    // framebuffer, with the differing pixel count; {0, 0, 0} when none.
    std::array<int, 3> cursor_cell() const {
        const Framebuffer::Pixels shown = shown_pixels(true);
        std::array<int, 3> cell{0, 0, 0};
        for (int y = 0; y < Framebuffer::height; ++y)
            for (int x = 0; x < Framebuffer::width; ++x) {
                const int at = y * Framebuffer::width + x;
                if (shown[at] == screen().pixels()[at]) continue;
                EXPECT_EQ(y % 8, 7) << "the underscore lies on the cell's bottom pixel row";
                EXPECT_EQ(shown[at], screen().text_colour());
                cell = {y / 8 + 1, x / 8 + 1, cell[2] + 1};
            }
        return cell;
    }
    struct Seen {
        bool answering;
        std::array<int, 3> cursor;
        bool plain_screen_unchanged;
    };
    std::vector<Seen> seen;
};

// While an answer is typed the window shows an underscore in the cell after
// the typed text (blinking: cursor_on chooses the phase); the framebuffer,
// which screenshots and the text grid show, never holds it.
TEST(TypedAnswerCursor, FollowsTheTypedTextAndIsGoneAfterEnter) {
    CursorWatch platform;
    platform.text_colour(7);
    platform.locate(2, 1);
    platform.push_keys("ab\bc\r");
    EXPECT_EQ(platform.typed_answer(), "ac");
    const int columns[] = {3, 4, 5, 4, 5};
    ASSERT_EQ(platform.seen.size(), std::size(columns));
    for (std::size_t i = 0; i < platform.seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(platform.seen[i].answering);
        EXPECT_EQ(platform.seen[i].cursor, (std::array<int, 3>{2, columns[i], 8}));
        EXPECT_TRUE(platform.seen[i].plain_screen_unchanged);
    }
    EXPECT_FALSE(platform.answering());
    EXPECT_EQ(platform.cursor_cell(), (std::array<int, 3>{0, 0, 0}));
}

// A headless run whose input ends in the middle of an answer ends with a
// screen that shows no cursor.
TEST(TypedAnswerCursor, NoneWhenTheInputEndsInAnAnswer) {
    CursorWatch platform;
    platform.push_keys("ab");
    EXPECT_THROW(platform.typed_answer(), ProgramEnd);
    EXPECT_FALSE(platform.answering());
    EXPECT_EQ(platform.cursor_cell(), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(platform.screen().text_row(1).substr(0, 5), "? ab ");
    for (int x = 32; x < 40; ++x) EXPECT_EQ(platform.screen().pixel(x, 7), 0);
}

TEST(Clock, NanosecondsSinceTheEpochGoOn) {
    HeadlessPlatform platform;
    const std::uint64_t before = platform.nanoseconds_since_epoch();
    EXPECT_GT(before, 1'600'000'000'000'000'000u) << "nanoseconds since 1970, not seconds of the day";
    EXPECT_GE(platform.nanoseconds_since_epoch(), before);
}

}  // namespace
}  // namespace kelno
