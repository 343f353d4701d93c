// The reply wait as the master tick polls it: accepted at once on a go or copy, ended on a no
// go, a reminder at the sixth unanswered poll and the end at the twelfth.
#include <gtest/gtest.h>

#include "tests/csm/radio_console_fixture.h"

namespace {

// Drives the reply wait by calling its poll directly, and in the last test through the master tick
// with a typed reply. openWait raises the flags, say turns a text into a reply code, and the next
// poll acts on that code; until then a reply changes nothing in the wait. Outcomes are read from
// the mission state and from the mixer's log of reminder and abort calls.
struct ReplyWait : csm_test::RadioConsoleFixture {
    void SetUp() override {
        RadioConsoleFixture::SetUp();
        openWait();
    }
    // Leaves ReplyCode as it is, so a code from an earlier reply decides the new wait at its first
    // poll.
    void openWait() {
        S().ReplyCheckEnabled = 1;
        S().AwaitingReply = -1;
        S().AwaitingCrewAction = 1;
    }
    void poll() { timeline().CheckResponseCall(); }
    int reminders() { return plays(1, "doucopy1.wav"); }
    int abortCalls() { return plays(1, "akabort.wav"); }
    // Counts over the mixer's whole log since the test began, so a test with several waits has to
    // compare differences or running totals.
    int plays(int channel, const std::string& file) {
        int n = 0;
        for (const plat::MixerCall& c : h.backend().mixer().calls())
            n += c.op == plat::MixerCall::Op::Play && c.channel == channel &&
                 c.path.find(file) != std::string::npos;
        return n;
    }
    void say(const char* text) {
        S().ReplyText = text;
        frmTime().CheckResponse();
    }
};

struct Unanswered : ReplyWait, ::testing::WithParamInterface<std::tuple<int16_t, int16_t>> {};

TEST_P(Unanswered, RemindsAtTheSixthPollAndEndsAtTheTwelfth) {
    const auto [code, onPad] = GetParam();
    S().ReplyCode = code;
    S().OnPad = onPad;
    // Polls 1 to 5 are silent, the sixth plays the one reminder, and 7 to 11 add nothing; the poll
    // after the loop is the twelfth and ends the mission.
    for (int n = 1; n <= 11; ++n) {
        poll();
        EXPECT_EQ(reminders(), n >= 6 ? 1 : 0) << n;
        EXPECT_EQ(S().RunState, 1) << n;
        EXPECT_EQ(S().AwaitingReply, -1) << n;
    }
    EXPECT_EQ(abortCalls(), 0);
    poll();
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().EndReason, 0);
    // The same ending spares a crew still on the pad and loses one in flight.
    EXPECT_EQ(S().CrewLost, onPad != 0 ? 0 : -1);
    EXPECT_EQ(abortCalls(), 1);
    EXPECT_EQ(S().AwaitingReply, 0);
    EXPECT_EQ(S().AwaitingCrewAction, 1); // this ending leaves it alone
    EXPECT_EQ(reminders(), 1);
}

// Three codes by two pad states make six cases; 0, 1 and 2 all count as no answer.
INSTANTIATE_TEST_SUITE_P(CodesAndPad, Unanswered,
                         ::testing::Combine(::testing::Values<int16_t>(0, 1, 2),
                                            ::testing::Values<int16_t>(-1, 0)));

struct Answer {
    int16_t code;
    bool accepted; // else ended
};

TEST_F(ReplyWait, AGoOrCopyIsAcceptedAtOnceAndANoGoEndsTheMission) {
    const Answer answers[] = {{3, true}, {9, true}, {4, false}};
    for (const Answer& a : answers) {
        for (int16_t onPad : {int16_t{-1}, int16_t{0}}) {
            SCOPED_TRACE(testing::Message() << a.code << " on pad " << onPad);
            openWait();
            // The no-go row ends the mission on its first pass, so the run state has to be
            // restored before the next.
            S().RunState = 1;
            S().OnPad = onPad;
            // 5 is a value no ending writes, so finding it again shows that an accepted reply
            // leaves CrewLost alone.
            S().CrewLost = 5;
            S().ReplyCode = a.code;
            const int abortsBefore = abortCalls();
            poll();
            EXPECT_EQ(S().AwaitingCrewAction, 0);
            EXPECT_EQ(S().AwaitingReply, 0);
            EXPECT_EQ(S().RunState, a.accepted ? 1 : 0);
            EXPECT_EQ(abortCalls() - abortsBefore, a.accepted ? 0 : 1);
            EXPECT_EQ(S().CrewLost, a.accepted ? 5 : (onPad != 0 ? 0 : -1));
        }
    }
    EXPECT_EQ(reminders(), 0);
}

TEST_F(ReplyWait, NothingHappensUntilAReplyHasBeenAskedFor) {
    S().ReplyCheckEnabled = 0;
    S().ReplyCode = 4;
    // Twenty polls go well past the twelfth, and the code is a no go, so only the disabled check
    // holds the ending back.
    for (int n = 0; n < 20; ++n) poll();
    EXPECT_EQ(S().RunState, 1);
    EXPECT_EQ(S().AwaitingReply, -1);
    EXPECT_EQ(S().AwaitingCrewAction, 1);
    EXPECT_EQ(reminders() + abortCalls(), 0);
}

TEST_F(ReplyWait, ALateGoEndsTheWaitAndTheNextWaitCountsAfresh) {
    S().ReplyCode = 0;
    for (int n = 0; n < 8; ++n) poll();
    say("go");
    poll();
    EXPECT_EQ(S().AwaitingReply, 0);
    EXPECT_EQ(S().AwaitingCrewAction, 0);

    // The code stays 3, so the next wait passes at once, and after a roger the count
    // starts from nothing again.
    openWait();
    poll();
    EXPECT_EQ(S().AwaitingReply, 0);
    openWait();
    // Replaces the leftover 3, which would otherwise accept this wait at its first poll.
    say("roger");
    for (int n = 1; n <= 5; ++n) poll();
    EXPECT_EQ(reminders(), 1); // the first wait's only
    poll();
    EXPECT_EQ(reminders(), 2);
    EXPECT_EQ(S().AwaitingReply, -1); // a roger does not end a wait
}

TEST_F(ReplyWait, ANoGoSentWhileNoWaitIsOpenEndsTheNextWaitAtItsFirstPoll) {
    S().AwaitingReply = 0;
    S().AwaitingCrewAction = 0;
    // Only the code is stored here; the mission runs on until a wait is open and polled.
    say("no go");
    EXPECT_EQ(S().RunState, 1);
    openWait();
    poll();
    EXPECT_EQ(S().RunState, 0);
    EXPECT_EQ(S().CrewLost, -1);
}

TEST_F(ReplyWait, TheTickPollsTheWaitAndATypedGoEndsItAtTheNextTick) {
    linkUp();
    S().ConsoleView = 3;
    S().CSMSupplies[6] = 0;
    S().ReplyCode = 0;
    frmTime().masterTimer_Timer();
    EXPECT_EQ(S().AwaitingReply, -1);
    ASSERT_TRUE(h.click("frmLunar", "imgCSM3Aos"));
    h.runFor(csm_test::kSecond);
    ASSERT_TRUE(h.type("frmLunar", "FeedBack", "copy\r"));
    h.runFor(csm_test::kSecond / 10);
    EXPECT_EQ(S().ReplyCode, 9);
    // Sending the reply has set code 9 already, but the wait stays open until this tick polls it.
    frmTime().masterTimer_Timer();
    EXPECT_EQ(S().AwaitingReply, 0);
    EXPECT_EQ(S().AwaitingCrewAction, 0);
    EXPECT_EQ(S().RunState, 1);
}

} // namespace
