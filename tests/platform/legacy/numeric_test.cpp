/*
 * Pins down number conversion and integer arithmetic that round exact halves to the even neighbour
 * and work in 16 or 32 bits. Two tables of cases drive the parameterized suites, and the other
 * tests check single calls inline. Targets passed by reference start at a known value, which lets
 * the tests show that a refused conversion or store leaves them as they were.
 */
#include "platform/legacy/numeric.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

namespace {

struct RoundCase {
    double value;
    std::optional<int> expected; // nullopt: overflow
};

class CIntTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(CIntTest, RoundsHalfToEvenOrReportsOverflow) {
    const RoundCase& c = GetParam();
    // A starting value that no row expects, so a write made despite a false return would show up
    // below.
    int16_t out = 1234;
    bool ok = plat::tryCInt(c.value, out);
    ASSERT_EQ(ok, c.expected.has_value()) << c.value;
    if (ok)
        EXPECT_EQ(out, *c.expected) << c.value;
    else
        EXPECT_EQ(out, 1234) << "a failed conversion must not write";
}

INSTANTIATE_TEST_SUITE_P(
    Values, CIntTest,
    ::testing::Values(RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{2.5, 2}, RoundCase{3.5, 4},
                      RoundCase{-0.5, 0}, RoundCase{-1.5, -2}, RoundCase{-2.5, -2},
                      RoundCase{0.75, 1}, RoundCase{2.4999, 2}, RoundCase{-2.6, -3},
                      RoundCase{32767.4, 32767}, RoundCase{32767.5, std::nullopt},
                      RoundCase{-32768.5, -32768}, RoundCase{-32768.51, std::nullopt},
                      RoundCase{1e10, std::nullopt},
                      RoundCase{std::numeric_limits<double>::infinity(), std::nullopt},
                      RoundCase{std::numeric_limits<double>::quiet_NaN(), std::nullopt}));

TEST(CLngTest, RoundsHalfToEvenWithin32Bits) {
    int32_t out = 0;
    EXPECT_TRUE(plat::tryCLng(2147483646.5, out));
    EXPECT_EQ(out, 2147483646);
    EXPECT_TRUE(plat::tryCLng(-2147483648.5, out));
    EXPECT_EQ(out, -2147483647 - 1);
    EXPECT_TRUE(plat::tryCLng(40000.5, out));
    EXPECT_EQ(out, 40000);
    out = 7;
    EXPECT_FALSE(plat::tryCLng(2147483647.5, out));
    EXPECT_EQ(out, 7);
    EXPECT_EQ(plat::CLng(-3.5), -4);
}

TEST(CIntTest, PlainFormGivesZeroOnOverflow) {
    EXPECT_EQ(plat::CInt(2.5), 2);
    EXPECT_EQ(plat::CInt(-7.5), -8);
    // 40000 is above 32767. The plain form has no success flag, so this 0 looks the same as a
    // converted zero.
    EXPECT_EQ(plat::CInt(40000), 0);
}

TEST(BooleanTest, TrueIsMinusOne) {
    EXPECT_EQ(plat::vbBool(true), -1);
    EXPECT_EQ(plat::vbBool(false), 0);
    EXPECT_EQ(plat::kTrue, -1);
}

TEST(IntFixTest, FloorVersusTruncate) {
    struct Case {
        double value, intResult, fixResult;
    };
    // Int goes down and Fix goes toward zero, so they differ for negative fractions alone: -0.1
    // gives -1 and 0, while -7 gives -7 from both.
    for (const Case& c : {Case{-2.5, -3, -2}, Case{2.5, 2, 2}, Case{-0.1, -1, 0}, Case{7.999, 7, 7},
                          Case{-7, -7, -7}}) {
        EXPECT_EQ(plat::Int(c.value), c.intResult) << c.value;
        EXPECT_EQ(plat::Fix(c.value), c.fixResult) << c.value;
    }
}

struct DivCase {
    double a, b;
    std::optional<int> quotient, remainder; // nullopt: the operation fails
};

class IntDivTest : public ::testing::TestWithParam<DivCase> {};

TEST_P(IntDivTest, RoundsOperandsThenTruncates) {
    const DivCase& c = GetParam();
    int16_t q = 99, r = 99;
    EXPECT_EQ(plat::tryIntDiv(c.a, c.b, q), c.quotient.has_value());
    EXPECT_EQ(plat::tryMod(c.a, c.b, r), c.remainder.has_value());
    // A failed operation must leave the 99 in place, so value_or(99) covers success and failure
    // with one comparison.
    EXPECT_EQ(q, c.quotient.value_or(99)) << c.a << " \\ " << c.b;
    EXPECT_EQ(r, c.remainder.value_or(99)) << c.a << " Mod " << c.b;
}

// Quotients truncate toward zero and the remainder takes the dividend's sign: -7 by 2 gives -3 and
// -1. For -32768 by -1 the quotient 32768 overflows 16 bits, yet the remainder 0 is valid, so the
// two operations can fail separately. 40000 does not fit as a 16-bit operand, so both fail
// although the quotient 20000 would fit.
INSTANTIATE_TEST_SUITE_P(
    Values, IntDivTest,
    ::testing::Values(DivCase{7, 2, 3, 1}, DivCase{-7, 2, -3, -1}, DivCase{7, -2, -3, 1},
                      DivCase{-7, -2, 3, -1}, DivCase{7.5, 2, 4, 0}, // 7.5 rounds to 8
                      DivCase{6.5, 2.5, 3, 0},                       // 6 \ 2
                      DivCase{5, 0, std::nullopt, std::nullopt},
                      DivCase{5, 0.4, std::nullopt, std::nullopt}, // divisor rounds to 0
                      DivCase{-32768, -1, std::nullopt, 0},
                      DivCase{40000, 2, std::nullopt, std::nullopt}));

TEST(IntDivTest, LongFormsDivideIn32Bits) {
    int32_t q = 0, r = 0;
    EXPECT_TRUE(plat::tryIntDivLong(40000, 3, q));
    EXPECT_EQ(q, 13333);
    EXPECT_TRUE(plat::tryModLong(-40001, 3, r));
    EXPECT_EQ(r, -2);
    EXPECT_TRUE(plat::tryIntDivLong(-32768, -1, q));
    EXPECT_EQ(q, 32768);
    EXPECT_FALSE(plat::tryIntDivLong(1, 0, q));
    EXPECT_EQ(plat::intDiv(-9, 4), -2);
    EXPECT_EQ(plat::vbMod(-9, 4), -1);
}

TEST(StoreInt16Test, OverflowingStoreIsNotMade) {
    int16_t cell = 100;
    EXPECT_FALSE(plat::storeInt16(cell, 32767.5));
    EXPECT_EQ(cell, 100);
    EXPECT_FALSE(plat::storeInt16(cell, -40000));
    EXPECT_EQ(cell, 100);
    EXPECT_TRUE(plat::storeInt16(cell, 2.5));
    EXPECT_EQ(cell, 2);
    EXPECT_TRUE(plat::storeInt16(cell, -32768.5));
    EXPECT_EQ(cell, -32768);
}

TEST(AddInt16Test, SumThatOverflowsLeavesTheCell) {
    int16_t altitude = 32700;
    EXPECT_FALSE(plat::addInt16(altitude, 100));
    EXPECT_EQ(altitude, 32700);
    EXPECT_TRUE(plat::addInt16(altitude, 67));
    EXPECT_EQ(altitude, 32767);
    int16_t low = -32768;
    EXPECT_FALSE(plat::addInt16(low, -1));
    EXPECT_EQ(low, -32768);
    // The addend may exceed 16 bits as long as the sum fits: -32768 + 65535 = 32767.
    EXPECT_TRUE(plat::addInt16(low, 65535));
    EXPECT_EQ(low, 32767);
    // 32767 plus the largest int overflows a 32-bit int as well, so the range check cannot rest on
    // a sum made in int.
    EXPECT_FALSE(plat::addInt16(low, std::numeric_limits<int>::max()));
    EXPECT_EQ(low, 32767);
}

} // namespace
