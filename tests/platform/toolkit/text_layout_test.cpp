/*
 * Checks how text is cut into lines, first at line breaks and then at blanks to fit a width.
 * Widths come from a fixed-width measuring function, so the expected results can be counted by
 * hand.
 */
#include <gtest/gtest.h>

#include "platform/toolkit/text_layout.h"

namespace plat {
namespace {

TEST(SplitLines, BreaksAtCrLfAndCrLf) {
    EXPECT_EQ(splitLines("a\rb\nc\r\nd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines("a\r\rb"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(splitLines(""), std::vector<std::string>{""});
}

// Every character is 10 pixels wide.
int tenEach(const std::string& s) {
    return static_cast<int>(s.size()) * 10;
}

TEST(WrapLines, WrapsAtBlanksWithinTheWidth) {
    // Five characters measure exactly 50, so a line that just fills the width still fits.
    EXPECT_EQ(wrapLines({"aa bb cc"}, 50, tenEach), (std::vector<std::string>{"aa bb", "cc"}));
    EXPECT_EQ(wrapLines({"aa bb cc"}, 80, tenEach), std::vector<std::string>{"aa bb cc"});
}

TEST(WrapLines, AWordTooWideStandsAloneAndEmptyLinesStay) {
    EXPECT_EQ(wrapLines({"a verylongword b"}, 30, tenEach),
              (std::vector<std::string>{"a", "verylongword", "b"}));
    EXPECT_EQ(wrapLines({"x", "", "y"}, 30, tenEach), (std::vector<std::string>{"x", "", "y"}));
}

} // namespace
} // namespace plat
