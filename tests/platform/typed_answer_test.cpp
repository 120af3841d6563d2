#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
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

TEST(RandomReal, StaysInTheUnitIntervalAndRepeatsWithTheSeed) {
    HeadlessPlatform first;
    HeadlessPlatform second;
    first.seed_random(4711);
    second.seed_random(4711);
    double low = 1;
    double high = 0;
    for (int i = 0; i < 10000; ++i) {
        const double r = first.random_real();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ASSERT_EQ(r, second.random_real());
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_LT(low, 0.01);
    EXPECT_GT(high, 0.99);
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

// A platform whose clock stands at a given nanosecond.
class StoppedClock : public HeadlessPlatform {
public:
    explicit StoppedClock(std::uint64_t now) : now_(now) {}
    std::uint64_t nanoseconds_since_epoch() override { return now_; }

private:
    std::uint64_t now_;
};

std::vector<double> first_draws(Platform& platform) {
    platform.seed_from_clock();
    std::vector<double> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(platform.random_real());
    return draws;
}

// Runs started in the same second, even a nanosecond apart, draw
// differently; the same nanosecond draws the same.
TEST(Clock, SeedsDifferWithinTheSameSecond) {
    constexpr std::uint64_t second = 1'798'000'000'000'000'000u;
    StoppedClock at_second(second);
    StoppedClock same(second);
    EXPECT_EQ(first_draws(at_second), first_draws(same));
    std::set<std::vector<double>> seen;
    for (std::uint64_t offset : {0u, 1u, 2u, 1'000u, 1'000'000u, 999'999'999u}) {
        StoppedClock platform(second + offset);
        EXPECT_TRUE(seen.insert(first_draws(platform)).second) << "offset " << offset;
    }
    HeadlessPlatform first;
    HeadlessPlatform second_run;
    EXPECT_NE(first_draws(first), first_draws(second_run)) << "two runs started one after the other";
}

// A fixed seed, as a test writes it, replaces the clock's; anything but
// decimal digits fixes nothing.
TEST(Clock, AFixedSeedTakesDecimalDigitsOnly) {
    StoppedClock fixed(1), same_seed(2), reference(3);
    EXPECT_TRUE(fixed.fix_seed(std::string_view("18446744073709551615")));
    EXPECT_TRUE(same_seed.fix_seed(std::string_view("18446744073709551615")));
    EXPECT_EQ(first_draws(fixed), first_draws(same_seed));
    for (const char* text : {"", "12x", "-1", "18446744073709551616", " 7", "0x10"}) {
        StoppedClock refused(3);
        EXPECT_FALSE(refused.fix_seed(std::string_view(text))) << text;
        EXPECT_EQ(first_draws(refused), first_draws(reference)) << text;
    }
}

TEST(Clock, NanosecondsSinceTheEpochGoOn) {
    HeadlessPlatform platform;
    const std::uint64_t before = platform.nanoseconds_since_epoch();
    EXPECT_GT(before, 1'600'000'000'000'000'000u) << "nanoseconds since 1970, not seconds of the day";
    EXPECT_GE(platform.nanoseconds_since_epoch(), before);
}

}  // namespace
}  // namespace kelno
