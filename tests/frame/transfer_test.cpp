// Screen changes, window stacking, centring, the rocket picture and the master form's guard.
#include <gtest/gtest.h>

#include "tests/csm/console_fixture.h"

namespace {

using csm_test::ConsoleFixture;
using plat::MixerCall;

// Drives Transfer by setting CurrentConsole and NextConsole, the two fields that say which screen
// to leave and which to enter.
struct TransferTest : ConsoleFixture {
    // The screen `code` as it stands after the program brought it up.
    void bringUp(int16_t code) {
        MissionState& S = prog->S;
        // Code 0 is none of the three screens, so the transfer has only a screen to enter.
        S.CurrentConsole = 0;
        S.NextConsole = code;
        prog->frmTime.Transfer();
    }
    // The CSM console as the start-up leaves it: loaded and shown, with no restore.
    void startUp() {
        prog->S.ConsoleView = 3;
        prog->frmLunar.load();
        prog->frmLunar.Show();
    }
    void change(int16_t from, int16_t to) {
        prog->S.CurrentConsole = from;
        prog->S.NextConsole = to;
        prog->frmTime.Transfer();
    }
    // Codes other than 1 to 3 give null, and the callers dereference the result unchecked, so pass
    // only real screens.
    plat::Form* screen(int16_t code) {
        switch (code) {
        case 1:
            return &prog->frmLunar;
        case 2:
            return &prog->frmLander;
        case 3:
            return &prog->docking;
        default:
            return nullptr;
        }
    }
    // Counts the opens in the mixer's call log, so clear the log first to count those of one
    // change alone.
    int mixerOpens() {
        int n = 0;
        for (const MixerCall& c : h.backend().mixer().calls()) n += c.op == MixerCall::Op::Open;
        return n;
    }
};

// One change of screen with the state expected after it.
struct Row {
    int16_t from, to;
    int16_t view;         // ConsoleView after the change
    const char* ambience; // file looped on channel 0
    int16_t ambienceLoop; // AmbienceLoop after it (-1: as it was)
    int16_t topperIndex;  // TopperOn index of the screen entered
};

// Every change the program asks for.
constexpr Row kRows[] = {
    {1, 3, 7, "landspy.wav", -1, 5}, {1, 2, 6, "lm10sec.wav", 3, 4},
    {2, 1, 3, "csm10sec.wav", 1, 3}, {2, 3, 7, "landspy.wav", -1, 5},
    {3, 2, 6, "lm10sec.wav", 3, 4},  {3, 1, 3, "csm10sec.wav", 1, 3},
};

TEST_F(TransferTest, EachChangeLeavesOneScreenAndBringsUpTheNext) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(testing::Message() << r.from << " to " << r.to);
        bringUp(r.from);
        // 4 is a value that no row sets, so an AmbienceLoop left alone can be told from one
        // written as 1 or 3.
        prog->S.AmbienceLoop = 4;
        prog->S.TransferRequested = -1;
        // Drops what bringUp logged, so that the open counted below belongs to the change.
        h.backend().mixer().clearCalls();
        change(r.from, r.to);

        MissionState& S = prog->S;
        EXPECT_FALSE(screen(r.from)->isLoaded()) << "the screen left is unloaded";
        EXPECT_FALSE(screen(r.from)->topmost());
        ASSERT_TRUE(screen(r.to)->isLoaded());
        EXPECT_TRUE(screen(r.to)->Visible());
        EXPECT_TRUE(screen(r.to)->topmost());
        EXPECT_FALSE(prog->BackDrop.topmost()) << "the backdrop goes off the top";
        // Topmost is only a flag on the form; this checks that the screen really is the front
        // window.
        EXPECT_EQ(h.app().desktop().front(), screen(r.to));
        EXPECT_EQ(S.ConsoleView, r.view);
        EXPECT_EQ(S.TransferRequested, 0);
        EXPECT_EQ(S.UnloadAllowed, 0);
        // From 1 to 3 the 4 set above stays; from 1 to 2 it becomes 3.
        EXPECT_EQ(S.AmbienceLoop, r.ambienceLoop < 0 ? 4 : r.ambienceLoop);
        EXPECT_TRUE(prog->frmTime.masterTimer.Enabled());
        EXPECT_EQ(prog->BackDrop.BackText.Caption(), "Please Stand by...");
        EXPECT_TRUE(prog->BackDrop.BackText.Visible());
        // A change opens the mixer exactly once and leaves it open.
        EXPECT_EQ(mixerOpens(), 1);
        EXPECT_TRUE(h.backend().mixer().isOpen());
        // Only the end of the path is compared, so the folder the sound comes from does not matter
        // here.
        EXPECT_EQ(h.backend().mixer().playing(0).ends_with(r.ambience), true)
            << h.backend().mixer().playing(0);
        EXPECT_TRUE(h.backend().mixer().looping(0));
        // Tidy up: every screen unloaded for the next row.
        S.UnloadAllowed = -1;
        for (int16_t c : {1, 2, 3}) screen(c)->unload();
        // Put back to 0, the value a finished change leaves, so the next row does not start with
        // unloading allowed.
        S.UnloadAllowed = 0;
    }
}

TEST_F(TransferTest, TheTimersOfTheScreenLeftStopAndTheLmAnimationsStartOnEntry) {
    bringUp(2);
    // Shows that the timer was running, so that its stop below means something.
    EXPECT_TRUE(prog->frmLander.timer1.Enabled());
    change(2, 3);
    EXPECT_FALSE(prog->frmLander.timer1.Enabled());
    // Both are switched on by hand, so finding them off after the change proves that leaving the
    // screen stopped them.
    prog->docking.Timer1.setEnabled(true);
    prog->docking.Timer2.setEnabled(true);
    change(3, 1);
    EXPECT_FALSE(prog->docking.Timer1.Enabled());
    EXPECT_FALSE(prog->docking.Timer2.Enabled());
}

// Goes in from the LM, where ConsoleView is 6, so the 3 at the end has to come from the change.
TEST_F(TransferTest, TheCsmConsoleComesBackWithPanelThreeInFront) {
    bringUp(2);
    change(2, 1);
    frmLunarForm& csm = prog->frmLunar;
    EXPECT_TRUE(csm.Picture3.Visible());
    EXPECT_FALSE(csm.Picture1.Visible());
    EXPECT_FALSE(csm.Picture2.Visible());
    EXPECT_EQ(prog->S.ConsoleView, 3);
}

TEST_F(TransferTest, TheLmConsoleIsRestoredOnlyAfterPhaseFive) {
    // The two sides of the limit. In phase 6 the saved station 4 replaces 1 and PowerLockBypassed
    // turns -1; in phase 5 both keep the values set here.
    for (int16_t phase : {5, 6}) {
        SCOPED_TRACE(phase);
        prog->S.MissionPhase = phase;
        prog->S.PowerLockBypassed = 0;
        prog->S.SavedLMPrimeStation = 4;
        prog->S.PrimeStation = 1;
        startUp();
        change(1, 2);
        EXPECT_EQ(prog->S.PowerLockBypassed, phase > 5 ? -1 : 0);
        EXPECT_EQ(prog->S.PrimeStation, phase > 5 ? 4 : 1);
        // The LM console is unloaded so that the second phase enters it afresh.
        prog->S.UnloadAllowed = -1;
        prog->frmLander.unload();
        prog->S.UnloadAllowed = 0;
    }
}

// The other half of the restore above: leaving copies the current stations into the saved fields
// that a later entry can read back.
TEST_F(TransferTest, LeavingTheLmSavesItsRadioTuning) {
    bringUp(2);
    prog->S.PrimeStation = 3;
    prog->S.SecondStationRequired = 5;
    change(2, 1);
    EXPECT_EQ(prog->S.SavedLMPrimeStation, 3);
    EXPECT_EQ(prog->S.SavedLMSecondStationRequired, 5);
}

// An ordinary change ends with the master timer running. With a sighting pending it stays off, and
// the flight screen's sound loops on channel 1 as well as on channel 0.
TEST_F(TransferTest, AStarSightingLeavesTheMasterTimerOffAndLoopsTheScreenSound) {
    bringUp(1);
    prog->S.StarSightingPending = -1;
    change(1, 3);
    EXPECT_FALSE(prog->frmTime.masterTimer.Enabled());
    EXPECT_TRUE(h.backend().mixer().playing(0).ends_with("landspy.wav"));
    EXPECT_TRUE(h.backend().mixer().playing(1).ends_with("landspy.wav"));
    EXPECT_TRUE(h.backend().mixer().looping(1));
    EXPECT_EQ(prog->S.StarFinderOpened, -1);
    EXPECT_TRUE(prog->docking.Timer3.Enabled()) << "the star finder runs";

    // The star lock changes back; leaving the flight screen drops the request.
    change(3, 1);
    EXPECT_EQ(prog->S.StarSightingPending, 0);
    // Leaving the flight screen is also what sets the master timer going again.
    EXPECT_TRUE(prog->frmTime.masterTimer.Enabled());
}

// 999 is not a screen, so no console comes up. Unlike an ordinary change, this one leaves the
// backdrop on top.
TEST_F(TransferTest, EnteringNineNineNineEndsTheMissionBehindTheBackdrop) {
    bringUp(3);
    prog->S.RunState = 1;
    // Set beforehand so that a transfer writing its own reason would show.
    prog->S.EndReason = 6;
    change(3, 999);
    MissionState& S = prog->S;
    EXPECT_EQ(S.RunState, 0);
    EXPECT_EQ(S.CrewLost, -1);
    EXPECT_EQ(S.EndReason, 6) << "the caller's reason stands";
    // Still the 7 that bringing up the flight screen gave it; the sound of that screen plays on
    // too.
    EXPECT_EQ(S.ConsoleView, 7) << "unchanged";
    EXPECT_TRUE(prog->BackDrop.topmost());
    EXPECT_TRUE(h.backend().mixer().playing(0).ends_with("landspy.wav"));
    EXPECT_TRUE(prog->frmTime.masterTimer.Enabled());
}

TEST_F(TransferTest, TheCallAfterATransferPlaysOnceAfterTheMixerReopens) {
    bringUp(1);
    prog->S.CallAfterTransfer = -1;
    // Without this, sounds from bringUp could be taken for those of the change.
    h.backend().mixer().clearCalls();
    change(1, 2);
    EXPECT_EQ(prog->S.CallAfterTransfer, 0);
    const auto heard = h.backend().mixer().heard();
    // Must stop the test when empty, because back() on an empty list is undefined.
    ASSERT_FALSE(heard.empty());
    // The last sound heard is the call, so it starts after the ambience. It has channel 1 to
    // itself and leaves the loop on channel 0 playing.
    EXPECT_TRUE(heard.back().path.ends_with("x133y93.wav"));
    EXPECT_EQ(heard.back().channel, 1);
    EXPECT_FALSE(heard.back().loop);
}

TEST_F(TransferTest, LeavingAScreenThatIsNotUpAndEnteringOneThatIsLoadsNothingTwice) {
    startUp();
    prog->S.ReentryRCSUnits = 12; // a second load would set 30
    // The gauge shows 42 while its saved slot, number 5, holds 17. Reading 17 afterwards proves
    // that the restore ran although the form was not loaded again.
    prog->frmLunar.gCSM3(0).setValue(42);
    prog->S.SavedCSMGauges[5] = 17;
    change(3, 1); // the flight screen was never loaded
    EXPECT_TRUE(prog->frmLunar.isLoaded());
    EXPECT_EQ(prog->S.ReentryRCSUnits, 12);
    EXPECT_EQ(prog->frmLunar.gCSM3(0).Value(), 17) << "every entry restores the saved gauges";
    EXPECT_TRUE(prog->frmLunar.topmost());
    EXPECT_FALSE(prog->docking.isLoaded());
}

TEST_F(TransferTest, AMixerThatWillNotReopenEndsTheProgramWithItsMessage) {
    bringUp(1);
    // Set after bringUp, so that the failure falls on the change under test.
    h.backend().mixer().failNextOpen();
    // The end of the program travels as an exception out of Transfer, so code after such a call
    // does not run.
    EXPECT_THROW(change(1, 2), plat::ProgramEnd);
    const auto& boxes = h.backend().messageBoxes().shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Unable to Initialize WaveMix DLL");
}

// ---- Window stacking -----------------------------------------------------------------------

struct StackRow {
    int16_t index;
    const char* form; // nullptr: no window
    bool off;         // TopperOff takes it off
};

// Indexes without a window still belong here, because TopperOn takes the backdrop down for them
// too.
constexpr StackRow kStack[] = {
    {1, "BackDrop", true}, {3, "frmLunar", true}, {4, "frmLander", true}, {5, "docking", true},
    {0, nullptr, false},   {2, nullptr, false},   {9, nullptr, false},    {10, nullptr, false},
    {11, nullptr, false},  {42, nullptr, false},
};

TEST_F(TransferTest, TopperOnTakesTheBackdropDownAndRaisesTheWindowOfItsIndex) {
    for (const StackRow& r : kStack) {
        SCOPED_TRACE(r.index);
        // Each row starts with the backdrop alone on top. The list needs its type spelled out, as
        // the pointers are to different form classes.
        for (plat::Form* f : std::initializer_list<plat::Form*>{&prog->BackDrop, &prog->frmLunar,
                                                                &prog->frmLander, &prog->docking})
            f->setTopmost(false);
        prog->BackDrop.setTopmost(true);
        prog->frmTime.TopperOn(r.index);
        // For index 1 the backdrop is both the window taken down and the one raised, so it must
        // end on top.
        const bool backdropRaised = r.form != nullptr && std::string(r.form) == "BackDrop";
        EXPECT_EQ(prog->BackDrop.topmost(), backdropRaised);
        if (r.form != nullptr) {
            auto* f = h.app().desktop().findForm(r.form);
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->topmost());
            prog->frmTime.TopperOff(r.index);
            // TopperOff with the same index undoes the raise.
            EXPECT_EQ(f->topmost(), !r.off);
        }
    }
}

TEST_F(TransferTest, TopperOffForAnIndexWithoutAWindowChangesNothing) {
    // Both flags are raised first, so lowering either of them by mistake would show.
    prog->BackDrop.setTopmost(true);
    prog->frmLunar.setTopmost(true);
    for (int16_t i : {0, 2, 9, 10, 11, -1}) prog->frmTime.TopperOff(i);
    EXPECT_TRUE(prog->BackDrop.topmost());
    EXPECT_TRUE(prog->frmLunar.topmost());
}

TEST_F(TransferTest, CenterUsesTheClientSize) {
    prog->frmTime.Center(prog->frmLunar);
    // The form is centred by halving what its client area leaves free: 90 / 2 = 45 across and 45 /
    // 2 = 22.5 down, hence the comparison as doubles.
    EXPECT_DOUBLE_EQ(prog->frmLunar.Left(), (9600 - 9510) / 2.0);
    EXPECT_DOUBLE_EQ(prog->frmLunar.Top(), (7200 - 7155) / 2.0);
}

// ---- The rocket picture --------------------------------------------------------------------

TEST_F(TransferTest, ShowPicCountsRequestsAndOneRemovalTakesThePictureOff) {
    // A picture of known size makes the position predictable: 100 by 60 on the 640 by 480 backdrop
    // puts it at 270, 210.
    csm_test::writeBmp(driveD, "D:\\avi\\GENERAL\\rocket1.bmp", 100, 60, 0xFFFFFFFFu);
    // Loaded but not shown, so its being visible after the removal is the work of ShowPic.
    prog->frmLunar.load();
    prog->frmLunar.setTopmost(true);
    auto& image = prog->BackDrop.BackImage;

    prog->frmTime.ShowPic(1);
    EXPECT_TRUE(image.Visible());
    EXPECT_EQ(image.Width(), 100);
    EXPECT_EQ(image.Left(), (640 - 100) / 2);
    EXPECT_EQ(image.Top(), (480 - 60) / 2);
    EXPECT_FALSE(prog->frmLunar.topmost()) << "the console goes off the top";
    EXPECT_FALSE(prog->BackDrop.topmost());

    // A second request only counts: a picture changed meanwhile is not loaded again.
    image.setPicture(nullptr);
    prog->frmTime.ShowPic(1);
    // Still null, so the second request did not go back to the file.
    EXPECT_EQ(image.Picture(), nullptr);

    // One removal after two requests hides the picture: requests and removals need not balance.
    prog->frmTime.ShowPic(0);
    EXPECT_FALSE(image.Visible());
    EXPECT_TRUE(prog->frmLunar.Visible()) << "shown on the pad";
    EXPECT_TRUE(prog->frmLunar.topmost());

    // The count was reset: the next request loads the picture again.
    prog->frmTime.ShowPic(1);
    // The picture was set to null above, so finding one here proves a new load.
    EXPECT_NE(image.Picture(), nullptr);
}

// ConsoleView decides which console comes back: 5 raises the LM, and the CSM console stays hidden.
// No request has to come first.
TEST_F(TransferTest, ShowPicOnAnLmPanelRaisesTheLmConsole) {
    prog->S.ConsoleView = 5;
    prog->frmTime.ShowPic(0);
    EXPECT_TRUE(prog->frmLander.topmost());
    EXPECT_FALSE(prog->frmLunar.Visible());
}

TEST_F(TransferTest, TheMasterFormRefusesAnUnloadItDidNotAskFor) {
    // An out parameter: 1 on return refuses the unload, and 0 lets it go ahead.
    int16_t cancel = 0;
    prog->frmTime.Form_Unload(cancel);
    EXPECT_EQ(cancel, 1);
    prog->S.UnloadAllowed = -1;
    // Cleared again, as the 1 from the refusal would otherwise remain if Form_Unload leaves the
    // argument untouched.
    cancel = 0;
    prog->frmTime.Form_Unload(cancel);
    EXPECT_EQ(cancel, 0);
}

} // namespace
