// The web build converts typed numbers with strtod, the native build with
// std::from_chars: both must give every number the same value.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "files/decimal_value.h"

namespace kelno {
namespace {

void expect_same(const std::string& number) {
    EXPECT_EQ(decimal_value_by_strtod(number), decimal_value_by_from_chars(number)) << number;
}

TEST(DecimalValue, StrtodAndFromCharsAgreeAtTheEdges) {
    const std::string zeros(330, '0');
    const std::string cases[] = {
        "0", "7", "2.5", ".5", "5.", "1e2", "25e-1", "1e308", "1.7976931348623157e308",
        "1.7976931348623159e308", "1e309", "1e400", "1e-307", "1e-310", "4.9e-324", "2.5e-324",
        "2.4e-324", "1e-400", "0e400", "0e-400", "0." + zeros + "1e+5", "1" + zeros + "e-5",
        "1" + zeros, "0." + zeros, "12345678901234567890123456789", "0.1", "0.30000000000000004",
    };
    for (const std::string& number : cases) expect_same(number);
    EXPECT_EQ(decimal_value_by_from_chars("1e400"), std::nullopt);
    EXPECT_EQ(decimal_value_by_from_chars("1e-400"), std::nullopt);
    EXPECT_EQ(decimal_value_by_from_chars("0e-400"), 0.0);
}

// Numbers of the form the typed answers build, with a few digits each, as
// a typed answer of one row holds them.
TEST(DecimalValue, StrtodAndFromCharsAgreeOnTypedForms) {
    std::mt19937 random(7);
    auto digits = [&random](int most) {
        std::string text(std::uniform_int_distribution<int>(0, most)(random), '0');
        for (char& c : text) c = static_cast<char>('0' + random() % 10);
        return text;
    };
    for (int i = 0; i < 20000; ++i) {
        std::string number = digits(20);
        if (random() % 2 == 0) number += "." + digits(20);
        if (number.empty() || number == ".") number += "0";
        if (random() % 2 == 0) number += std::string("e") + "+-"[random() % 2] + digits(4) + "0";
        expect_same(number);
    }
}

}  // namespace
}  // namespace kelno
