/*
 * Covers both directions between numbers and text: CStr and Str write them, Val and tryVal read
 * them. Tables drive the float, double and parsing cases, while the round-trip test chains CStr
 * and Val, where the rounding of one feeds the other.
 */
#include "platform/legacy/text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct SingleCase {
    float value;
    const char* text;
};

class CStrSingleTest : public ::testing::TestWithParam<SingleCase> {};

TEST_P(CStrSingleTest, ShortestFormWithSevenDigits) {
    EXPECT_EQ(plat::CStr(GetParam().value), GetParam().text);
}

// Seven significant digits are kept, so 1234567.8f rounds to 1234568. A value needing eight
// integer digits switches to an exponent: 9999999 is plain, 1e7f is 1E+07. Small values switch
// between 0.0001 and 0.00001, and negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, CStrSingleTest,
    ::testing::Values(SingleCase{0.1f, "0.1"}, SingleCase{1.0f / 3.0f, "0.3333333"},
                      SingleCase{0.5f, "0.5"}, SingleCase{-5.0f, "-5"}, SingleCase{198.0f, "198"},
                      SingleCase{-0.0f, "0"}, SingleCase{123456.7f, "123456.7"},
                      SingleCase{1234567.8f, "1234568"}, SingleCase{9999999.0f, "9999999"},
                      SingleCase{1e7f, "1E+07"}, SingleCase{12345678.0f, "1.234568E+07"},
                      SingleCase{0.0001f, "0.0001"}, SingleCase{0.00001f, "1E-05"},
                      SingleCase{-1.5e-5f, "-1.5E-05"}, SingleCase{0.2f + 0.1f, "0.3"}));

struct DoubleCase {
    double value;
    const char* text;
};

class CStrDoubleTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(CStrDoubleTest, ShortestFormWithFifteenDigits) {
    EXPECT_EQ(plat::CStr(GetParam().value), GetParam().text);
}

// With fifteen digits, 0.1 + 0.2 prints as 0.3 because its error lies in the seventeenth digit.
// The exponent form starts at 1E+15, so 1e7 stays plain here, unlike the float case.
INSTANTIATE_TEST_SUITE_P(Values, CStrDoubleTest,
                         ::testing::Values(DoubleCase{1.0 / 3.0, "0.333333333333333"},
                                           DoubleCase{0.1 + 0.2, "0.3"}, DoubleCase{2.5, "2.5"},
                                           DoubleCase{-5, "-5"}, DoubleCase{198, "198"},
                                           DoubleCase{1e7, "10000000"},
                                           DoubleCase{123456789012345.0, "123456789012345"},
                                           DoubleCase{1e15, "1E+15"}, DoubleCase{1e100, "1E+100"},
                                           DoubleCase{0.00001, "1E-05"}, DoubleCase{-0.0, "0"},
                                           DoubleCase{2.0 / 3.0, "0.666666666666667"}));

TEST(CStrTest, Integers) {
    EXPECT_EQ(plat::CStr(-5), "-5");
    EXPECT_EQ(plat::CStr(198), "198");
    EXPECT_EQ(plat::CStr(int16_t{-32768}), "-32768");
    EXPECT_EQ(plat::CStr(0), "0");
}

// The blank takes the place of the minus sign.
TEST(StrTest, LeadingBlankUnlessNegative) {
    EXPECT_EQ(plat::Str(5), " 5");
    EXPECT_EQ(plat::Str(-5), "-5");
    EXPECT_EQ(plat::Str(0.5), " 0.5");
    EXPECT_EQ(plat::Str(-0.25f), "-0.25");
}

// A value kept as caption text is read, stepped and written back on every step, so the
// rounding of each write decides where the value goes.
TEST(CStrTest, CaptionRoundTripStaysOnTenths) {
    std::string caption = "0.0";
    for (int i = 0; i < 3; ++i) caption = plat::CStr(plat::Val(caption) + 0.1);
    EXPECT_EQ(caption, "0.3");
    for (int i = 3; i < 50; ++i) caption = plat::CStr(plat::Val(caption) + 0.1);
    EXPECT_EQ(caption, "5");
    // After fifty steps the text is exactly "5", so a limit test with > 5 isn't met until the next
    // step writes 5.1.
    EXPECT_FALSE(plat::Val(caption) > 5);
    caption = plat::CStr(plat::Val(caption) + 0.1);
    EXPECT_EQ(caption, "5.1");
}

struct ValCase {
    const char* text;
    double value;
};

class ValTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValTest, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(plat::Val(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Blanks, tabs and line breaks are skipped even between digits, so "1 2 3" reads as 123 and a
// house number runs into the street number after it. Reading stops at the first character that
// doesn't fit, and an exponent without digits is ignored. D works like E. Hex values that fit 16
// bits are signed, so &HFFFF is -1 while &H10000 is 65536; & alone means octal, making &17 equal
// 15.
INSTANTIATE_TEST_SUITE_P(
    Values, ValTest,
    ::testing::Values(ValCase{"", 0}, ValCase{"   12", 12}, ValCase{"12abc", 12},
                      ValCase{"1 2 3", 123}, ValCase{"  1615 198th Street", 1615198},
                      ValCase{"\t\n 4", 4}, ValCase{"-3.5", -3.5}, ValCase{"+7", 7},
                      ValCase{"- 2", -2}, ValCase{".5", 0.5}, ValCase{"5.", 5},
                      ValCase{"1.2.3", 1.2}, ValCase{"1,5", 1}, ValCase{"0.3\r", 0.3},
                      ValCase{"1e3", 1000}, ValCase{"2D2", 200}, ValCase{"1.5E-1x", 0.15},
                      ValCase{"1E", 1}, ValCase{"1e+", 1}, ValCase{"abc", 0}, ValCase{"-", 0},
                      ValCase{".", 0}, ValCase{"--5", 0}, ValCase{"&HFF", 255},
                      ValCase{"&hff", 255}, ValCase{"&HFFFF", -1}, ValCase{"&H8000", -32768},
                      ValCase{"&H10000", 65536}, ValCase{"&HFFFFFFFF", -1}, ValCase{"&O17", 15},
                      ValCase{"&17", 15}, ValCase{"&H", 0}, ValCase{"1E-400", 0}));

// On overflow tryVal returns false and leaves the output as it was, here 42, whereas Val gives 0.
// &H100000000 fails because it needs 33 bits.
TEST(ValTest, TooLargeIsAnError) {
    double out = 42;
    EXPECT_FALSE(plat::tryVal("1E400", out));
    EXPECT_EQ(out, 42);
    EXPECT_FALSE(plat::tryVal("&H100000000", out));
    EXPECT_EQ(plat::Val("-1E400"), 0);
    EXPECT_TRUE(plat::tryVal("1E308", out));
    EXPECT_EQ(out, 1e308);
}

} // namespace
