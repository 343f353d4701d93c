/*
 * Checks string helpers that work on bytes and count positions from 1, not 0. Counts beyond the
 * end are cut to what the string holds, negative counts give an empty result, and a search that
 * finds nothing returns 0.
 */
#include "platform/legacy/text.h"

#include <gtest/gtest.h>

namespace {

TEST(CaseTest, AsciiLettersOnly) {
    EXPECT_EQ(plat::LCase("D:\\PANELS\\On09.BMP"), "d:\\panels\\on09.bmp");
    EXPECT_EQ(plat::UCase("roger 1"), "ROGER 1");
    // A byte above 127 comes back unchanged, so case mapping must not follow the locale.
    EXPECT_EQ(plat::LCase("\xC4"), "\xC4");
}

TEST(TrimTest, BlanksOnly) {
    EXPECT_EQ(plat::Trim("  go  "), "go");
    EXPECT_EQ(plat::LTrim("  go  "), "go  ");
    EXPECT_EQ(plat::RTrim("  go  "), "  go");
    EXPECT_EQ(plat::Trim("\tgo\r"), "\tgo\r");
    EXPECT_EQ(plat::Trim("    "), "");
    EXPECT_EQ(plat::Trim(""), "");
}

TEST(SliceTest, LeftRightMid) {
    struct Case {
        std::string got, expected;
    };
    const std::string s = "taurel9";
    // The string has 7 characters, so Mid from 7 gives the last one, while starts 8 and 0 fall
    // outside it and give nothing.
    for (const Case& c :
         {Case{plat::Left(s, 2), "ta"}, Case{plat::Left(s, 99), s}, Case{plat::Left(s, 0), ""},
          Case{plat::Left(s, -1), ""}, Case{plat::Right(s, 1), "9"}, Case{plat::Right(s, 99), s},
          Case{plat::Right(s, -3), ""}, Case{plat::Mid(s, 1, 2), "ta"},
          Case{plat::Mid(s, 3), "urel9"}, Case{plat::Mid(s, 6, 99), "l9"},
          Case{plat::Mid(s, 7, 1), "9"}, Case{plat::Mid(s, 8), ""}, Case{plat::Mid(s, 0, 2), ""},
          Case{plat::Mid(s, 2, 0), ""}}) {
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(InStrTest, OneBasedPositions) {
    EXPECT_EQ(plat::InStr("roger that", "that"), 7);
    EXPECT_EQ(plat::InStr(1, "go go", "go"), 1);
    EXPECT_EQ(plat::InStr(2, "go go", "go"), 4);
    EXPECT_EQ(plat::InStr(5, "go go", "go"), 0);
    EXPECT_EQ(plat::InStr(1, "abc", "x"), 0);
    EXPECT_EQ(plat::InStr(99, "abc", "c"), 0);
    // An empty pattern matches where the search starts, but an empty string has no such position
    // and gives 0.
    EXPECT_EQ(plat::InStr(2, "abc", ""), 2);
    EXPECT_EQ(plat::InStr(1, "", ""), 0);
    EXPECT_EQ(plat::InStr(0, "abc", "a"), 0);
}

TEST(CharacterTest, ChrAscLenSpace) {
    EXPECT_EQ(plat::Chr(13), "\r");
    EXPECT_EQ(plat::Chr(65), "A");
    EXPECT_EQ(plat::Asc("A"), 65);
    // The byte must be read as unsigned; a signed char would give -1.
    EXPECT_EQ(plat::Asc("\xFF"), 255);
    int code = -1;
    EXPECT_FALSE(plat::tryAsc("", code));
    EXPECT_EQ(code, -1);
    EXPECT_EQ(plat::Len("ITEM 001"), 8);
    EXPECT_EQ(plat::Space(3), "   ");
    EXPECT_EQ(plat::Space(-1), "");
}

} // namespace
