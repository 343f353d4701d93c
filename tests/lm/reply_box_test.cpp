// The LM reply box and its AOS lamp on panel 3: the same box as the CSM's, answered the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/reply_rules.h"
#include "tests/lm/lm_controls_fixture.h"

namespace {

// Drives the LM reply box by lamp clicks and typed keys, starting on panel 3 with the link up,
// because a lost link hides the lamp. The first lamp click opens the box; Enter or a second click
// closes it and answers its text, which sets ReplyText and ReplyCode and plays a voice on channel
// 3.
struct LmReplyBox : lm_test::LmControls {
    void SetUp() override {
        LmControls::SetUp();
        showPanel(3);
        linkUp();
        ASSERT_TRUE(lm().imgLM3AOS.Visible());
    }
    void clickLamp() {
        ASSERT_TRUE(h.click("frmLander", "imgLM3AOS"));
        h.runFor(csm_test::kSecond); // two quick clicks would be a double click
    }
    void typeInBox(const std::string& text) {
        ASSERT_TRUE(h.type("frmLander", "FeedBack2", text));
        h.runFor(csm_test::kSecond / 10);
    }
};

TEST_F(LmReplyBox, ALampClickOnTheClosedBoxTakesItsOldTextOpensItEmptyAndSendsNothing) {
    lm().FeedBack2.setText("go");
    // A code left from before shows whether the click parses: the old text moves to ReplyText, but
    // 4 has to survive.
    S().ReplyCode = 4;
    clickLamp();
    EXPECT_EQ(S().ReplyText, "go");
    EXPECT_EQ(S().ReplyCode, 4) << "nothing was parsed";
    EXPECT_EQ(heard(3), "");
    EXPECT_TRUE(lm().FeedBack2.Visible());
    EXPECT_TRUE(lm().FeedBack2.Enabled());
    EXPECT_EQ(lm().FeedBack2.Text(), "");
    EXPECT_TRUE(lm().FeedBack2.hasFocus());
    EXPECT_EQ(lm().FeedBack2.TabIndex(), 0);
    EXPECT_TRUE(lm().FeedBack2.TabStop());
}

TEST_F(LmReplyBox, EnterSendsTheReplyAndClosesTheBox) {
    clickLamp();
    typeInBox("Roger\r");
    EXPECT_EQ(S().ReplyText, "Roger");
    EXPECT_EQ(S().ReplyCode, 1);
    EXPECT_EQ(heard(3), "c:\\hdaudio\\roger.wav");
    EXPECT_FALSE(lm().FeedBack2.Visible());
    EXPECT_FALSE(lm().FeedBack2.Enabled());
}

TEST_F(LmReplyBox, TheSecondLampClickSendsAnEmptyBoxAsAnEmptyReply) {
    S().ReplyCode = 3;
    clickLamp();
    clickLamp();
    EXPECT_EQ(S().ReplyText, "");
    EXPECT_EQ(S().ReplyCode, 0);
    EXPECT_EQ(heard(3), "c:\\hdaudio\\nocopy.wav");
    EXPECT_FALSE(lm().FeedBack2.Visible());
}

TEST_F(LmReplyBox, ALinkLostWhileTheBoxIsOpenLeavesItEmptyAndDisabledAndTheNextClickSendsNothing) {
    clickLamp();
    typeInBox("go");
    S().OmniBandOn = 0;
    frmTime().updateRadioSig();
    EXPECT_TRUE(lm().FeedBack2.Visible());
    EXPECT_FALSE(lm().FeedBack2.Enabled());
    EXPECT_EQ(lm().FeedBack2.Text(), "");
    EXPECT_FALSE(lm().imgLM3AOS.Visible());

    S().OmniBandOn = -1;
    frmTime().updateRadioSig();
    S().ReplyCode = 3;
    // The lost link emptied the box but left it on screen, so this click closes it as a second
    // click would: the typed "go" is gone, and the empty text turns code 3 into 0.
    clickLamp();
    EXPECT_EQ(S().ReplyText, "");
    EXPECT_EQ(S().ReplyCode, 0);
    EXPECT_FALSE(lm().FeedBack2.Visible());
}

TEST_F(LmReplyBox, ControlKeysAreDroppedAndTheBoxStopsAtItsLength) {
    clickLamp();
    // Control characters, Escape, Delete, the two bytes of an accented letter and Tab add nothing,
    // while backspace still works: "cop" loses its p, then "py" makes "copy". Were backspace
    // dropped as well, the text would be "coppy".
    typeInBox("c\x01\x1b\x7f\xc3\xa9o\tp\x08py");
    EXPECT_EQ(lm().FeedBack2.Text(), "copy");
    typeInBox(std::string(100, 'z'));
    EXPECT_EQ(lm().FeedBack2.Text().size(), static_cast<size_t>(controls::kReplyMaxLength));
    // Enter still gets through when the box is full. The text is "copy" with a tail of z's, which
    // matches no reply, hence code 0.
    typeInBox("\r");
    EXPECT_EQ(S().ReplyText.substr(0, 4), "copy");
    EXPECT_EQ(S().ReplyCode, 0);
    EXPECT_EQ(S().RunState, 1);
}

// What each reply does, typed on the LM and then on the CSM.
TEST_F(LmReplyBox, AReplyTypedOnTheLmIsAnsweredAsOnTheCsm) {
    const std::vector<std::string> replies{"go",   "roger", " COPY ", "no go", "nominal",
                                           "help", "what",  "",       "abort", "exit"};
    struct Outcome {
        std::string text, voice;
        int16_t code, runState, endReason;
        bool operator==(const Outcome&) const = default;
    };
    const auto answer = [&](bool onLm, const std::string& reply) {
        // Each reply starts from the same state, since abort leaves RunState at 0 and the last
        // voice's file name would pass for the next one's. The -7 stays visible if a reply sets no
        // code.
        S().RunState = 1;
        S().EndReason = 0;
        S().ReplyCode = -7;
        S().ChannelPlays[3].FileName.clear();
        if (onLm) {
            clickLamp();
            typeInBox(reply + "\r");
        } else {
            ASSERT_TRUE(h.click("frmLunar", "imgCSM3Aos"));
            h.runFor(csm_test::kSecond);
            ASSERT_TRUE(h.type("frmLunar", "FeedBack", reply + "\r"));
            h.runFor(csm_test::kSecond / 10);
        }
    };
    std::vector<Outcome> onLm, onCsm;
    for (const std::string& r : replies) {
        answer(true, r);
        onLm.push_back({S().ReplyText, heard(3), S().ReplyCode, S().RunState, S().EndReason});
    }
    S().UnloadAllowed = -1;
    lm().unload();
    S().UnloadAllowed = 0;
    S().ConsoleView = 3;
    csm().load();
    frmTime().TopperOn(3);
    linkUp();
    for (const std::string& r : replies) {
        answer(false, r);
        onCsm.push_back({S().ReplyText, heard(3), S().ReplyCode, S().RunState, S().EndReason});
    }
    ASSERT_EQ(onLm.size(), onCsm.size());
    for (size_t i = 0; i < onLm.size(); ++i) EXPECT_TRUE(onLm[i] == onCsm[i]) << replies[i];
    // Equal outcomes would also result if both consoles ignored the keys, so three LM results are
    // pinned: "go" gives 3, " COPY " is matched despite its spaces and capitals, and abort stops
    // the run.
    EXPECT_EQ(onLm[0].code, 3);
    EXPECT_EQ(onLm[2].voice, "c:\\hdaudio\\copy.wav");
    EXPECT_EQ(onLm[8].runState, 0) << "abort ends the mission";
}

} // namespace
