// The number taken from a typed answer.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "files/typed_number.h"

namespace kelno {
namespace {

struct NumberCase {
    std::string answer;
    std::optional<Int> number;  // empty: not a valid answer
};

const NumberCase number_cases[] = {
    {"2", 2},
    {"2.6", 3},
    {"2.4", 2},
    {".6", 1},
    {"12abc", 12},
    {" 12", 12},
    {"-3", -3},
    {"+4", 4},
    {"1e2", 100},
    {"1.5E1", 15},
    {"3d1", 30},
    {"25e-1", 2},
    {"7e", 7},
    {"7e+", 7},
    {"abc", 0},
    {"", 0},
    {".", 0},
    {"-", 0},
    {"x12", 0},
    {"1e-99999", 0},
    // Halves go to the even neighbour, as the classic integer conversion does.
    {"2.5", 2},
    {"3.5", 4},
    {"-2.5", -2},
    {"32767", 32767},
    {"32767.4", 32767},
    {"-32768", -32768},
    {"32767.5", std::nullopt},
    {"32768", std::nullopt},
    {"-32769", std::nullopt},
    {"1e5", std::nullopt},
    {"99999999999999999999999", std::nullopt},
    {"1e99999", std::nullopt},
};

class TypedNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TypedNumber, TakesTheLeadingNumberRounded) {
    EXPECT_EQ(number_from_answer(GetParam().answer), GetParam().number) << '"' << GetParam().answer << '"';
}

INSTANTIATE_TEST_SUITE_P(Answers, TypedNumber, ::testing::ValuesIn(number_cases));

}  // namespace
}  // namespace kelno
