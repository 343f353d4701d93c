// The reply vocabulary: what each typed reply sets, says and ends; and replies that are not
// words at all.
#include <gtest/gtest.h>

#include <string>

#include "tests/csm/radio_console_fixture.h"

namespace {

constexpr int16_t kNoEnd = 77; // EndReason while the mission runs on
// The endings in the table give reasons 0 or 2 and verdicts 0 or -1. The markers 77 and 5 lie
// outside those, so finding them afterwards means that the reply wrote neither field.
constexpr int16_t kNoVerdict = 5;

struct CrewReplies : csm_test::RadioConsoleFixture {
    void SetUp() override {
        RadioConsoleFixture::SetUp();
        S().EndReason = kNoEnd;
        S().CrewLost = kNoVerdict;
        S().ProblemReplied = 0;
    }
    // The check is called directly with the text already in place, so no console input or timer
    // tick is involved.
    void send(const std::string& text) {
        S().ReplyText = text;
        frmTime().CheckResponse();
    }
};

// The first four fields set up the reply and the rest are what it must leave behind.
struct ReplyCase {
    const char* name;
    const char* text;
    int16_t onPad, problemActive;
    int16_t codeAfter; // ReplyCode starts at 1
    const char* voice; // "" none
    // Leaving by "exit" or "abort" gives reason 0 and a living crew, on the pad or off it. A crude
    // word gives reason 2, and the crew is lost only when off the pad.
    int16_t runState, endReason, crewLost;
    // Becomes -1 when a malfunction is running and the reply is a go, "00", roger or copy. "nogo"
    // and "abort" leave it 0 even then.
    int16_t problemReplied;
};

struct Vocabulary : CrewReplies, ::testing::WithParamInterface<ReplyCase> {};

TEST_P(Vocabulary, EachReplySetsItsCodeVoiceAndEnding) {
    const ReplyCase& c = GetParam();
    // Starting from 1 means that a word without a code of its own, such as "nominal", ends at 1,
    // while one not understood drops to 0.
    S().ReplyCode = 1;
    S().OnPad = c.onPad;
    S().ProblemActive = c.problemActive;

    send(c.text);

    EXPECT_EQ(S().ReplyCode, c.codeAfter);
    // An empty voice in the row means that channel 3 must have played nothing, so the path prefix
    // is added only when there is a file name.
    EXPECT_EQ(heard(3), *c.voice ? std::string("c:\\hdaudio\\") + c.voice : "");
    EXPECT_EQ(S().RunState, c.runState);
    EXPECT_EQ(S().EndReason, c.endReason);
    EXPECT_EQ(S().CrewLost, c.crewLost);
    EXPECT_EQ(S().ProblemReplied, c.problemReplied);
    EXPECT_EQ(S().ReplyText, c.text); // kept as typed
}

constexpr int16_t P = -1; // on the pad / a malfunction running

// Case is ignored and outer blanks are trimmed, but a tab is not. "No Go" may have one inner
// blank, while two make it unknown. Words are compared whole: "go now" is not a go, and "hello" is
// not taken for the crude word inside it.
INSTANTIATE_TEST_SUITE_P(
    Words, Vocabulary,
    ::testing::Values(
        ReplyCase{"NoGo", "nogo", 0, P, 4, "nogo.wav", 1, kNoEnd, kNoVerdict, 0},
        ReplyCase{"NoSpaceGo", "No Go", 0, 0, 4, "nogo.wav", 1, kNoEnd, kNoVerdict, 0},
        ReplyCase{"NoTwoSpacesGo", "no  go", 0, 0, 0, "nocopy.wav", 1, kNoEnd, kNoVerdict, 0},
        ReplyCase{"GoWithBlanks", "  GO  ", 0, P, 3, "go.wav", 1, kNoEnd, kNoVerdict, -1},
        ReplyCase{"GoNoProblem", "Go", 0, 0, 3, "go.wav", 1, kNoEnd, kNoVerdict, 0},
        ReplyCase{"GoAndMore", "go now", 0, P, 0, "nocopy.wav", 1, kNoEnd, kNoVerdict, 0},
        ReplyCase{"TabbedGo", "\tgo", 0, 0, 0, "nocopy.wav", 1, kNoEnd, kNoVerdict, 0},
        ReplyCase{"DoubleZero", "00", 0, P, 3, "go.wav", 1, kNoEnd, kNoVerdict, -1},
        ReplyCase{"Roger", "ROGER", 0, P, 1, "roger.wav", 1, kNoEnd, kNoVerdict, -1},
        ReplyCase{"ExitOffPad", "exit", 0, 0, 1, "", 0, 0, 0, 0},
        ReplyCase{"AbortOnPad", "Abort", P, 0, 2, "abort.wav", 0, 0, 0, 0},
        ReplyCase{"AbortOffPad", "abort ", 0, P, 2, "abort.wav", 0, 0, 0, 0},
        ReplyCase{"Nominal", "nominal", 0, P, 1, "", 1, kNoEnd, kNoVerdict, 0},
        ReplyCase{"Jettison", "jettison", 0, 0, 1, "", 1, kNoEnd, kNoVerdict, 0},
        ReplyCase{"Jetison", "jetison", 0, 0, 1, "", 1, kNoEnd, kNoVerdict, 0},
        ReplyCase{"Houston", "Houston", 0, 0, 1, "", 1, kNoEnd, kNoVerdict, 0},
        ReplyCase{"Huston", "huston", 0, 0, 1, "", 1, kNoEnd, kNoVerdict, 0},
        ReplyCase{"Help", "HELP", 0, P, 1, "", 1, kNoEnd, kNoVerdict, 0},
        ReplyCase{"Copy", "copy", 0, P, 9, "copy.wav", 1, kNoEnd, kNoVerdict, -1},
        ReplyCase{"Copie", "Copie", 0, 0, 9, "copy.wav", 1, kNoEnd, kNoVerdict, 0},
        ReplyCase{"CrudeOnPad", "damn", P, 0, 1, "", 0, 2, 0, 0},
        ReplyCase{"CrudeOffPad", "Hell", 0, 0, 1, "", 0, 2, -1, 0},
        ReplyCase{"ShortCrude", " ass", 0, 0, 1, "", 0, 2, -1, 0},
        ReplyCase{"CrudeShitOnPad", "shit", P, P, 1, "", 0, 2, 0, 0},
        ReplyCase{"CrudeFuck", "FUCK", 0, P, 1, "", 0, 2, -1, 0},
        ReplyCase{"CrudeCrap", " crap ", 0, 0, 1, "", 0, 2, -1, 0},
        ReplyCase{"CrudeDickOnPad", "Dick", P, 0, 1, "", 0, 2, 0, 0},
        ReplyCase{"CrudeInsideAWord", "hello", 0, 0, 0, "nocopy.wav", 1, kNoEnd, kNoVerdict, 0},
        ReplyCase{"Empty", "", 0, P, 0, "nocopy.wav", 1, kNoEnd, kNoVerdict, 0},
        ReplyCase{"OnlyBlanks", "     ", 0, 0, 0, "nocopy.wav", 1, kNoEnd, kNoVerdict, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(CrewReplies, BytesThatAreNoWordAreNotUnderstoodAndEndNothing) {
    // The explicit lengths keep the zero bytes, which a plain literal would cut off. Line breaks
    // and the byte 0xa0 around "go" are not trimmed as blanks are, and the long texts exceed what
    // a 16-bit length can hold.
    const std::string inputs[] = {std::string("go\0", 3),
                                  std::string("\0go", 3),
                                  "g\x01o",
                                  "go\x7f",
                                  "\xc7\xcf",
                                  "G\xd3",
                                  "\xa0go\xa0",
                                  "\r\ngo\r\n",
                                  std::string(100000, 'g'),
                                  std::string(70000, ' ') + "go!",
                                  std::string(256, '\xff')};
    for (const std::string& text : inputs) {
        // The trace shows the size, since many of these texts cannot be printed usefully.
        SCOPED_TRACE(text.size());
        // 3 is the code for a go, so a result of 0 shows that the reply was rejected and not
        // merely ignored.
        S().ReplyCode = 3;
        send(text);
        EXPECT_EQ(S().ReplyCode, 0);
        EXPECT_EQ(heard(3), "c:\\hdaudio\\nocopy.wav");
        EXPECT_EQ(S().RunState, 1);
    }
    // This text has 140,002 characters. The loop left the code at 0, so the 3 can only come from
    // recognising the "go" in the middle.
    send(std::string(70000, ' ') + "go" + std::string(70000, ' '));
    EXPECT_EQ(S().ReplyCode, 3); // blanks, however many, are still trimmed
}

// All fourteen switches on gives -1. After that one switch at a time is spoiled, once by being
// used up and once by being off.
TEST_F(CrewReplies, Taurel13NeedsEveryOneOfItsSwitchesOn) {
    const int panel2[] = {4, 9, 10, 22, 23, 34};
    const int panel3[] = {1, 3, 6, 18, 20, 24, 27, 31};
    for (int i : panel2) S().CSMPanel2Switches.set(i, 6);
    for (int i : panel3) S().CSMPanel3Switches.set(i, 6);
    EXPECT_EQ(timeline().Taurel13Solved(), -1);
    S().CSMPanel3Switches.set(31, 7); // used up is not on
    EXPECT_EQ(timeline().Taurel13Solved(), 0);
    // Switch 31 is put back first, so that the last check fails because of panel 2 alone.
    S().CSMPanel3Switches.set(31, 6);
    S().CSMPanel2Switches.set(4, 0);
    EXPECT_EQ(timeline().Taurel13Solved(), 0);
}

} // namespace
