/*
 * Runs one comparison over tables of value, pattern and expected text, grouped into suites by the
 * rule they exercise. A new case is one more row, and each group needs its own instantiation name.
 */
#include "platform/legacy/text.h"

#include <gtest/gtest.h>

namespace {

// The value is a double, so a float expression such as -0.05f * 15 is widened before formatting
// and must still print as -0.75.
struct FormatCase {
    double value;
    const char* pattern;
    const char* text;
};

class FormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, Pattern) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(plat::Format(c.value, c.pattern), c.text)
        << "Format(" << c.value << ", \"" << c.pattern << "\")";
}

// The read-out patterns of the flight screens.
INSTANTIATE_TEST_SUITE_P(
    ReadOuts, FormatTest,
    ::testing::Values(FormatCase{50, "##.0", "50.0"}, FormatCase{50.2, "##.0", "50.2"},
                      FormatCase{0.2, "##.0", ".2"}, FormatCase{99.96, "##.0", "100.0"},
                      FormatCase{-0.75, "#0.00", "-0.75"}, FormatCase{0.75, "#0.00", "0.75"},
                      FormatCase{-0.05f * 15, "#0.00", "-0.75"}, FormatCase{0, "#0.00", "0.00"},
                      FormatCase{-0.15, "###.00", "-.15"}, FormatCase{0.5, "###.00", ".50"},
                      FormatCase{0, "###.00", ".00"},
                      FormatCase{(500 - 197) / 200.0 * 30, "###.00", "45.45"},
                      FormatCase{(500 - 298.746) / 200.0 * 30, "###.00", "30.19"},
                      FormatCase{1234.5, "###.00", "1234.50"}));

// Format rounds half away from zero on the decimal value, unlike CInt's half to even.
INSTANTIATE_TEST_SUITE_P(
    Rounding, FormatTest,
    ::testing::Values(FormatCase{0.5, "0", "1"}, FormatCase{1.5, "0", "2"},
                      FormatCase{2.5, "0", "3"}, FormatCase{-2.5, "0", "-3"},
                      FormatCase{0.4, "0", "0"}, FormatCase{2.675, "0.00", "2.68"},
                      FormatCase{1.005, "0.00", "1.01"}, FormatCase{0.05, "0.0", "0.1"},
                      FormatCase{9.96, "#0.0", "10.0"}, FormatCase{-0.001, "0.00", "-0.00"},
                      FormatCase{0.0004, "0.000", "0.000"}));

// A 0 always prints a digit while # prints one only when needed, so 5 with "00" gives 05 and 0
// with "#" gives nothing. Integer digits beyond the pattern are kept: 123456 with "00" stays
// whole. The decimal point stays even with no digits after it, as in "5.".
INSTANTIATE_TEST_SUITE_P(
    Placeholders, FormatTest,
    ::testing::Values(FormatCase{5, "00", "05"}, FormatCase{7, "000", "007"},
                      FormatCase{42, "0000", "0042"}, FormatCase{123456, "00", "123456"},
                      FormatCase{0, "#", ""}, FormatCase{123, "#", "123"},
                      FormatCase{0, "##0", "0"}, FormatCase{12345, "##0", "12345"},
                      FormatCase{3.14159, "0.00", "3.14"}, FormatCase{5, "#.##", "5."},
                      FormatCase{1.5, "0.0#", "1.5"}, FormatCase{1.25, "0.0#", "1.25"},
                      FormatCase{1.2, "0.##", "1.2"},
                      FormatCase{1e20, "0", "100000000000000000000"},
                      FormatCase{1234567, "#,##0", "1,234,567"}, FormatCase{999, "#,##0", "999"},
                      FormatCase{-1234.5, "#,##0.0", "-1,234.5"}));

// Quotes and backslash make literal text, and % multiplies by 100, so 0.256 becomes 25.6 and
// prints as 26%. Semicolons separate the positive, negative and zero sections. A negative section
// gets the magnitude without a minus, giving (5), but an empty one falls back to the first section
// with its minus. An empty pattern keeps the leading zero that "##.0" drops.
INSTANTIATE_TEST_SUITE_P(
    LiteralsAndSections, FormatTest,
    ::testing::Values(FormatCase{7, "00 M", "07 M"}, FormatCase{5, "\"T+\"000", "T+005"},
                      FormatCase{5, "\\#0", "#5"}, FormatCase{0.256, "0%", "26%"},
                      FormatCase{-5, "0;(0)", "(5)"}, FormatCase{5, "0;(0)", "5"},
                      FormatCase{0, "0;(0);\"zero\"", "zero"}, FormatCase{-2, "0;;\"z\"", "-2"},
                      FormatCase{0.5, "", "0.5"}, FormatCase{-5, "", "-5"}));

} // namespace
