// The reply box and the AOS lamp: open, type, send with Enter or the lamp; and what the box
// does with input that is not a plain reply.
#include <gtest/gtest.h>

#include <string>

#include "frame/reply_rules.h"
#include "tests/csm/radio_console_fixture.h"

namespace {

// Exercises the reply box as a small cycle: with the link up, a click on the lamp opens it, and
// Enter or a second click copies its text to ReplyText, judges it into ReplyCode, plays the answer
// on channel 3 and closes it. The fixture brings the link up first, since the lamp is out without
// it. Input is tried along two routes, through the key filter and straight into the box, and the
// judging has to cope with both.
struct ReplyBox : csm_test::RadioConsoleFixture {
    void SetUp() override {
        RadioConsoleFixture::SetUp();
        linkUp();
        ASSERT_TRUE(csm().imgCSM3Aos.Visible());
    }
    void clickLamp() {
        ASSERT_TRUE(h.click("frmLunar", "imgCSM3Aos"));
        h.runFor(csm_test::kSecond); // two quick clicks would be a double click
    }
    void typeInBox(const std::string& text) {
        ASSERT_TRUE(h.type("frmLunar", "FeedBack", text));
        h.runFor(csm_test::kSecond / 10);
    }
};

TEST_F(ReplyBox, TheFirstLampClickOpensTheBoxEmptyWithTheFocus) {
    csm().FeedBack.setText("old");
    clickLamp();
    EXPECT_TRUE(csm().FeedBack.Visible());
    EXPECT_TRUE(csm().FeedBack.Enabled());
    EXPECT_EQ(csm().FeedBack.Text(), "");
    EXPECT_TRUE(csm().FeedBack.hasFocus());
    EXPECT_EQ(csm().FeedBack.TabIndex(), 0);
    EXPECT_TRUE(csm().FeedBack.TabStop());
    // The same click handler serves opening and sending, so it copies the text in either case;
    // what tells them apart here is that no answer is played.
    EXPECT_EQ(S().ReplyText, "old"); // taken before the box is emptied; nothing is parsed
    EXPECT_EQ(heard(3), "");
}

// The text is stored exactly as typed, while the judging ignores case and outer spaces, so "  Go "
// counts as go and gives code 3. The Enter key itself is not part of the text.
TEST_F(ReplyBox, EnterSendsWhatWasTypedAndClosesTheBox) {
    clickLamp();
    typeInBox("  Go \r");
    EXPECT_EQ(S().ReplyText, "  Go ");
    EXPECT_EQ(S().ReplyCode, 3);
    EXPECT_EQ(heard(3), "c:\\hdaudio\\go.wav");
    EXPECT_FALSE(csm().FeedBack.Visible());
    EXPECT_FALSE(csm().FeedBack.Enabled());
}

TEST_F(ReplyBox, TheSecondLampClickSendsAndAnEmptyBoxIsNotUnderstood) {
    // Preset to a valid reply so that the 0 expected later has to be written by the empty one.
    S().ReplyCode = 3;
    clickLamp();
    clickLamp();
    EXPECT_EQ(S().ReplyText, "");
    EXPECT_EQ(S().ReplyCode, 0);
    EXPECT_EQ(heard(3), "c:\\hdaudio\\nocopy.wav");
    EXPECT_FALSE(csm().FeedBack.Visible());
}

// EndReason is 0 both here and while a mission is running, so RunState is what shows that it
// ended.
TEST_F(ReplyBox, ATypedAbortEndsTheMissionWithTheCrewAlive) {
    clickLamp();
    typeInBox("abort\r");
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 0);
    EXPECT_EQ(S().CrewLost, 0);
    EXPECT_EQ(S().ReplyCode, 2);
}

TEST_F(ReplyBox, WhileTheLinkIsDownTheLampIsOutAndTheBoxEmptyAndDisabled) {
    clickLamp();
    // Typed but not sent, which gives the lost link something to clear.
    typeInBox("go");
    S().RadioPowerOn = 0;
    frmTime().updateRadioSig();
    EXPECT_FALSE(csm().imgCSM3Aos.Visible());
    EXPECT_FALSE(csm().FeedBack.Enabled());
    EXPECT_EQ(csm().FeedBack.Text(), "");
    // Acts as a marker: a reply sent by the next click would replace it.
    S().ReplyCode = 3;
    clickLamp(); // falls on the panel under the dark lamp
    EXPECT_EQ(S().ReplyCode, 3);
    EXPECT_EQ(heard(3), "");
}

struct KeyCase {
    int16_t in, out;
};

// The handler takes the key by reference and sets it to 0 to drop it. Codes 32 to 126 and
// backspace pass. The negative case -61 is byte 0xC3 read as a signed char, and 256 must not be
// mistaken for a byte.
TEST_F(ReplyBox, OnlyPrintableKeysAndBackspaceReachTheBox) {
    const KeyCase cases[] = {{'a', 'a'}, {'Z', 'Z'}, {' ', ' '}, {'~', '~'}, {'0', '0'},
                             {8, 8},     {0, 0},     {1, 0},     {9, 0},     {10, 0},
                             {27, 0},    {31, 0},    {127, 0},   {128, 0},   {200, 0},
                             {255, 0},   {256, 0},   {-1, 0},    {-61, 0},   {32767, 0}};
    for (const KeyCase& c : cases) {
        int16_t k = c.in;
        csm().FeedBack_KeyPress(k);
        EXPECT_EQ(k, c.out) << c.in;
    }
    EXPECT_EQ(S().ReplyText, ""); // no key but Enter sends
}

// Dropped bytes leave no gap, so the g and o on either side of them join into a valid reply.
TEST_F(ReplyBox, ControlAndHighBytesTypedIntoTheBoxAreDropped) {
    clickLamp();
    typeInBox("g\x01\x1b\x7f\xc3\xa9\x80o\t\x02");
    EXPECT_EQ(csm().FeedBack.Text(), "go");
    ASSERT_TRUE(h.type("frmLunar", "FeedBack", "\r"));
    h.runFor(csm_test::kSecond / 10);
    EXPECT_EQ(S().ReplyCode, 3);
    EXPECT_EQ(S().RunState, 1);
}

TEST_F(ReplyBox, AVeryLongInputIsCutAtTheCapAndIsNotUnderstood) {
    S().ReplyCode = 3;
    clickLamp();
    typeInBox(std::string(5000, 'g'));
    EXPECT_EQ(csm().FeedBack.Text().size(), static_cast<size_t>(controls::kReplyMaxLength));
    // Enter must still work in a full box, where no further character fits.
    typeInBox("\r");
    EXPECT_EQ(S().ReplyText, std::string(controls::kReplyMaxLength, 'g'));
    EXPECT_EQ(S().ReplyCode, 0);
    EXPECT_EQ(S().RunState, 1);
}

TEST_F(ReplyBox, TextPutIntoTheBoxByOtherMeansIsStillJudgedByTheVocabulary) {
    clickLamp();
    std::string junk(100000, '\0');
    // Since 37 is odd, the pattern runs through all 256 byte values before repeating, beginning
    // with a zero byte. Setting the text directly passes by both the key filter and the length
    // cap.
    for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 37 % 256);
    csm().FeedBack.setText(junk);
    clickLamp();
    EXPECT_TRUE(S().ReplyText == junk); // (too long to print)
    EXPECT_EQ(S().ReplyCode, 0);
    EXPECT_EQ(S().RunState, 1);
}

} // namespace
