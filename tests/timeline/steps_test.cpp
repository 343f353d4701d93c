// The step shorthands the scripts are written in.
#include <gtest/gtest.h>

#include <functional>

#include "tests/timeline/timeline_fixture.h"

namespace {

using csm_test::kOffColour;
using csm_test::kOnColour;
using timeline_test::TimelineFixture;

// Calls the timeline::Step shorthands one by one against a loaded CSM console and checks what they
// leave in the mission state, the sound channels and the switch pictures. The fixture's step()
// builds a new Step on each call, so whatever carries over from one call to the next, such as the
// checklist index or a wait, is held by the program and not by the Step. colourOf reads the centre
// pixel to tell an on picture from an off one and gives 0 where no picture is loaded.
plat::Pixel colourOf(const plat::Image& img) {
    const plat::Picture p = img.Picture();
    return p ? p->get(p->width() / 2, p->height() / 2) : 0;
}

struct Steps : TimelineFixture {};

TEST_F(Steps, VoiceCallsTakeTheirRootChannelAndMode) {
    struct Case {
        std::function<void(timeline::Step&)> call;
        int channel;
        const char* path; // as the channel keeps it
        int32_t loops;
    };
    // The rows vary the plain call: driveVoice takes the D: root where voice takes c:\hdaudio,
    // kPlayLoop is kept as -1 loops, and a given channel replaces the default channel 1.
    const Case cases[] = {
        {[](timeline::Step& s) { s.voice("\\MC03.wav"); }, 1, "c:\\hdaudio\\mc03.wav", 0},
        {[](timeline::Step& s) { s.driveVoice("\\misscon\\noconfig.wav"); }, 1,
         "d:\\misscon\\noconfig.wav", 0},
        {[](timeline::Step& s) { s.voice("\\CSM10SEC.wav", Gate::None, 0, kPlayLoop); }, 0,
         "c:\\hdaudio\\csm10sec.wav", -1},
        {[](timeline::Step& s) { s.voice("\\t400.wav", Gate::Tuning, 5); }, 5,
         "c:\\hdaudio\\t400.wav", 0},
    };
    for (const Case& c : cases) {
        timeline::Step s = step();
        c.call(s);
        EXPECT_EQ(S().ChannelPlays[c.channel].FileName, c.path);
        EXPECT_EQ(S().ChannelPlays[c.channel].Loops, c.loops) << c.path;
    }
}

TEST_F(Steps, RemarksJoinTheirLinesAndTheChecklistMoves) {
    // The lines are joined by a lone carriage return and otherwise kept as given, so the second
    // line's leading blank survives.
    step().remarks({"S-2 NOMINAL LOX FLIGHT PRESSURE", " S-2 NOMINAL HYDROGEN FLIGHT PRESSURE"});
    EXPECT_EQ(S().RemarksText,
              "S-2 NOMINAL LOX FLIGHT PRESSURE\r S-2 NOMINAL HYDROGEN FLIGHT PRESSURE");
    step().remarks({"none"});
    EXPECT_EQ(S().RemarksText, "none");
    step().checklist(-1);
    EXPECT_EQ(S().ChecklistIndex, -1);
    step().checklist(126);
    EXPECT_EQ(S().ChecklistIndex, 126);
    // The accepted range is -1 to 126, so -2 and 127 are the first values refused on either side;
    // a refused value leaves the index where it was.
    for (int16_t outside : {-2, 127, 32000}) {
        step().checklist(outside);
        EXPECT_EQ(S().ChecklistIndex, 126) << outside;
    }
}

TEST_F(Steps, TheEndsOfTheMission) {
    struct Case {
        bool death;
        int16_t code;
        int16_t crewLost;
    };
    for (const Case& c : {Case{true, 20, -1}, Case{false, 59, 0}}) {
        S().RunState = 1;
        // CrewLost starts at the opposite of the expected value, so each ending has to write it
        // itself.
        S().CrewLost = c.death ? 0 : -1;
        if (c.death)
            step().death(c.code);
        else
            step().endAlive(c.code);
        EXPECT_EQ(S().RunState, 0);
        EXPECT_EQ(S().EndReason, c.code);
        EXPECT_EQ(S().CrewLost, c.crewLost);
    }
}

TEST_F(Steps, TheTwoWaits) {
    S().AwaitSeconds = 5;
    step().awaitSwitch(CSM2(23));
    EXPECT_EQ(S().AwaitPanel, 2);
    EXPECT_EQ(S().AwaitButton, 23);
    EXPECT_EQ(S().AwaitingCrewAction, 0) << "named, not yet started";
    step().startWait();
    EXPECT_EQ(S().AwaitingCrewAction, 1);
    EXPECT_EQ(S().AwaitSeconds, 5) << "a wait counts on from where it finds the seconds";

    step().waitForSwitch(LM3(13));
    // The LM panels follow the three CSM panels in the panel codes, so LM panel 3 is 6.
    EXPECT_EQ(S().AwaitPanel, 6);
    EXPECT_EQ(S().AwaitButton, 13);
    EXPECT_EQ(S().AwaitingReply, 0);

    // startWait left this at 1; clearing it shows that prepareReply sets up the reply without
    // starting the wait.
    S().AwaitingCrewAction = 0;
    step().prepareReply();
    EXPECT_EQ(S().ReplyCheckEnabled, 1);
    EXPECT_EQ(S().AwaitingReply, -1);
    EXPECT_EQ(S().AwaitingCrewAction, 0);
    // prepareReply has just set this to -1, so it is cleared to show that waitForReply sets it
    // too.
    S().AwaitingReply = 0;
    step().waitForReply();
    EXPECT_EQ(S().AwaitingReply, -1);
    EXPECT_EQ(S().AwaitingCrewAction, 1);
}

TEST_F(Steps, ResetTakesTheOffPictureAndClearKeepsThePicture) {
    frmLunarForm& csm = prog->frmLunar;
    // Both switches start on with their on pictures loaded by hand, so the differing colours below
    // come from reset and clear alone.
    for (int i : {28, 10}) {
        S().CSMPanel3Switches.set(i, 6);
        csm.imgCSM3bf(i).loadPicture(S().CSMPanel3OnPictures.get(i));
    }
    step().reset(CSM3(28));
    step().clear(CSM3(10));
    EXPECT_EQ(S().CSMPanel3Switches.get(28), 0);
    EXPECT_EQ(colourOf(csm.imgCSM3bf(28)), kOffColour);
    EXPECT_EQ(S().CSMPanel3Switches.get(10), 0);
    EXPECT_EQ(colourOf(csm.imgCSM3bf(10)), kOnColour);

    S().LMPanel3Switches.set(13, 7);
    step().reset(LM3(13));
    EXPECT_EQ(S().LMPanel3Switches.get(13), 0);
    EXPECT_EQ(colourOf(prog->frmLander.imgLM3bf(13)), kOffColour);

    step().reset(CSM1(40)); // names no switch: nothing to do
    step().clear({9, 1});
    EXPECT_FALSE(step().isOn(CSM3(28)));
    EXPECT_TRUE(step().isOff(CSM3(28)));
    // A used-up switch holds 7, where one that is on holds 6.
    S().CSMPanel1Switches.set(1, 7);
    EXPECT_TRUE(step().isUsed(CSM1(1)));
    EXPECT_EQ(step().cell({0, 1}), 0);
}

TEST_F(Steps, AScriptPressesThroughTheLockOnlyWithTheBypass) {
    S().CSMMainPowerOn = 0;
    step().press(CSM2(35));
    EXPECT_EQ(S().CSMPanel2Switches.get(35), 0) << "refused";
    // The bypass is a flag in the shared state and not an argument of press, so it is set just
    // before the press and put back afterwards; left at -1 it would still stand for later presses.
    S().PowerLockBypassed = -1;
    step().press(CSM2(35));
    S().PowerLockBypassed = 0;
    EXPECT_EQ(S().CSMPanel2Switches.get(35), 6);
    EXPECT_EQ(colourOf(prog->frmLunar.imgCSM2bf(35)), kOnColour);
    EXPECT_EQ(S().AwaitButton, 35);
    EXPECT_EQ(plays(2, "csmclick.wav"), 2) << "a script's press clicks like the crew's";
}

TEST_F(Steps, MalfunctionsScreensAndControls) {
    step().armMalfunction(13);
    EXPECT_EQ(S().ProblemArmed, -1);
    EXPECT_EQ(S().ProblemNumber, 13);

    // The file is written before the step asks for it, and its width of 20 identifies it once
    // loaded.
    csm_test::writeBmp(driveD, S().GNCSPictures.get(2), 20, 10, 0xFF10FF10u);
    step().gncsPicture(2);
    ASSERT_TRUE(prog->frmLunar.GNCS.Picture());
    EXPECT_EQ(prog->frmLunar.GNCS.Picture()->width(), 20);

    timeline::Step::hidden(prog->frmLunar.imgCSM3Aos);
    EXPECT_FALSE(prog->frmLunar.imgCSM3Aos.Visible());
    timeline::Step::shown(prog->frmLunar.imgCSM3Aos);
    EXPECT_TRUE(prog->frmLunar.imgCSM3Aos.Visible());
}

TEST_F(Steps, TransferChangesTheScreen) {
    S().RunState = 1;
    step().transfer(1, 2);
    // The first argument ends up as the current console and the second as the next. Going from 1
    // to 2 unloads the CSM console, loads the lander's and brings up view 6.
    EXPECT_EQ(S().CurrentConsole, 1);
    EXPECT_EQ(S().NextConsole, 2);
    EXPECT_FALSE(prog->frmLunar.isLoaded());
    EXPECT_TRUE(prog->frmLander.isLoaded());
    EXPECT_EQ(S().ConsoleView, 6);
}

} // namespace
