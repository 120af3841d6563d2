// The row-parallel bit tricks of the exact search's band words, against a
// plain count row by row.
#include "solver/exact/band_bits.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using kelno::exact::Bits;

// Every band whose rows all hold a bit, from the nine-bit rows given: a row
// with one bit, one with several, one full, next to each other in every
// order, so that a borrow or a carry between rows shows.
constexpr Bits rows_to_try[] = {0x001, 0x100, 0x010, 0x003, 0x101, 0x180, 0x0ff, 0x1fe, 0x1ff};

Bits single_rows_by_count(Bits band) {
    Bits cells = 0;
    for (int r = 0; r < 3; ++r) {
        const Bits row = band & (kelno::exact::row_bits << (9 * r));
        if (kelno::exact::count(row) == 1) cells |= row;
    }
    return cells;
}

TEST(BandBits, SingleRowsKeepExactlyTheRowsOfOneBit) {
    for (const Bits r0 : rows_to_try)
        for (const Bits r1 : rows_to_try)
            for (const Bits r2 : rows_to_try) {
                const Bits band = r0 | r1 << 9 | r2 << 18;
                EXPECT_EQ(kelno::exact::single_rows(band), single_rows_by_count(band)) << std::hex << band;
            }
}

TEST(BandBits, CountCountsEveryBitOfTheWord) {
    std::uint64_t state = 0x9e3779b97f4a7c15;
    for (int i = 0; i < 1000; ++i) {
        state = state * 6364136223846793005 + 1442695040888963407;
        const auto word = static_cast<Bits>(state >> 32);
        int bits = 0;
        for (int b = 0; b < 32; ++b) bits += (word >> b) & 1;
        EXPECT_EQ(kelno::exact::count(word), bits) << std::hex << word;
    }
    EXPECT_EQ(kelno::exact::count(0), 0);
    EXPECT_EQ(kelno::exact::count(0xffffffff), 32);
}

}  // namespace
