// The LM console form: its controls, its load, the Exit button, the unload guard, and the save
// and restore around a change of spacecraft.
#include <gtest/gtest.h>

#include <string>

#include "tests/lm/lm_console_fixture.h"

namespace {

using lm_test::LmConsole;

// Checks the LM form from its bare design up to a full save and restore. The first cases look at
// names, containers and design values; the next write mission state, load the form and read what
// the load made of it. The rest cover Exit, the unload guard, entry by Transfer, and the pair
// CommitToMemoryLM and ResetPanelsLM. Mission state is shared between the form and the test, so
// what a load is to react to has to be written before load() is called. Unloading works only while
// UnloadAllowed is raised.
TEST_F(LmConsole, EveryControlOfTheConsoleIsThereByNameAndIndexOnItsPanel) {
    const struct {
        const char* name;
        int first, last; // -1, -1: not an array
        const char* container;
    } inventory[] = {
        {"Picture1", -1, -1, "frmLander"},
        {"picture2", -1, -1, "frmLander"},
        {"Picture3", -1, -1, "frmLander"},
        {"lunastrip", -1, -1, "frmLander"},
        {"timer1", -1, -1, "frmLander"},
        {"leftWin", -1, -1, "Picture1"},
        {"LeftWindow", -1, -1, "leftWin"},
        {"imgLM1bf", 0, 8, "Picture1"},
        {"imgLM1w", 0, 7, "Picture1"},
        {"gLM1", 0, 2, "Picture1"},
        {"Thrust", -1, -1, "Picture1"},
        {"Thrustdig", 0, 2, "Picture1"},
        {"ThrustDuration", -1, -1, "Picture1"},
        {"imgLM1td", 0, 3, "Picture1"},
        {"imgLM1gimble", -1, -1, "Picture1"},
        {"gimbut2", -1, -1, "Picture1"},
        {"axis2", -1, -1, "Picture1"},
        {"imgLM1mc", 0, 5, "Picture1"},
        {"imgLM1pr", 0, 3, "Picture1"},
        {"imgLM1yr", 0, 3, "Picture1"},
        {"imgLM1rr", 0, 3, "Picture1"},
        {"imgLM1alt", 0, 5, "Picture1"},
        {"imgLM1vel", 0, 5, "Picture1"},
        {"RightWin", -1, -1, "picture2"},
        {"RightWindow", -1, -1, "RightWin"},
        {"raddisplay", -1, -1, "picture2"},
        {"AscentPics", -1, -1, "picture2"},
        {"imgLM2bf", 0, 22, "picture2"},
        {"imgLM2w", 0, 11, "picture2"},
        {"imgMAlarm", -1, -1, "picture2"},
        {"gLM2", 0, 2, "picture2"},
        {"imgLM3bf", 0, 36, "Picture3"},
        {"gLM3", 0, 5, "Picture3"},
        {"RadioPrime", -1, -1, "Picture3"},
        {"RadioSecond", -1, -1, "Picture3"},
        {"imgfreq", 0, 3, "Picture3"},
        {"imgchan1", 0, 2, "Picture3"},
        {"imgfreq2", 0, 3, "Picture3"},
        {"imgchan2", 0, 2, "Picture3"},
        {"imgLM3AOS", -1, -1, "Picture3"},
        {"FeedBack2", -1, -1, "Picture3"},
        {"cmdExit", 0, 0, "Picture3"},
        {"LMUpdate", -1, -1, "Picture3"},
        {"MissStat", -1, -1, "LMUpdate"},
        {"Remarks", -1, -1, "LMUpdate"},
        {"CurveBox", -1, -1, "Picture3"},
        {"gimbledisplay", -1, -1, "Picture3"},
        {"Grates", 0, 3, "gimbledisplay"},
        {"lmdata", -1, -1, "Picture3"},
        {"LMD", 0, 9, "lmdata"},
        {"CompStatus", -1, -1, "Picture3"},
        {"LMCS", 0, 11, "CompStatus"},
        {"inputLM", -1, -1, "Picture3"},
        {"inputdigs", 0, 15, "inputLM"},
    };
    auto containerName = [](const plat::Control& c) -> std::string {
        // The container is either another control or the form itself. The cast fails for the form,
        // whose name is then taken instead.
        if (const auto* box = dynamic_cast<const plat::Control*>(&c.container()))
            return box->name();
        return c.form().name();
    };
    for (const auto& row : inventory) {
        // A row with -1, -1 runs this loop exactly once, with the index -1 that stands for a
        // control outside any array.
        for (int i = row.first; i <= row.last; ++i) {
            const plat::Control* c = lm().findControl(row.name, i);
            ASSERT_NE(c, nullptr) << row.name << "(" << i << ")";
            EXPECT_EQ(containerName(*c), row.container) << row.name << "(" << i << ")";
        }
        if (row.first >= 0) {
            // Finding nothing one past either end pins the array's exact size. For an array that
            // starts at 0 the lower probe is -1, the index of a plain control.
            EXPECT_EQ(lm().findControl(row.name, row.last + 1), nullptr) << row.name;
            EXPECT_EQ(lm().findControl(row.name, row.first - 1), nullptr) << row.name;
        }
    }
}

TEST_F(LmConsole, TheDesignKeepsItsOwnValues) {
    lm().load();
    EXPECT_EQ(lm().Caption(), "Taurel 9 Mission Simulation");
    EXPECT_EQ(lm().Width(), 9540);
    EXPECT_EQ(lm().Height(), 7155);
    EXPECT_FALSE(lm().imgLM2bf(18).Visible()) << "switch 18 is hidden by the design";
    EXPECT_EQ(lm().axis2.Caption(), "  Z axis");
    EXPECT_EQ(lm().cmdExit(0).Caption(), "Exit");
    // The lever's range ends at 105, not at 100.
    EXPECT_EQ(lm().Thrust.Max(), 105);
    EXPECT_FALSE(lm().FeedBack2.Visible());
    EXPECT_FALSE(lm().FeedBack2.Enabled());
    const char* rates[] = {"0.0", "NO", "0.0", "NO"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lm().Grates(i).Caption(), rates[i]);
    EXPECT_EQ(lm().LMD(9).Caption(), "NORM");
    EXPECT_EQ(lm().LMCS(11).Caption(), "ON");
    EXPECT_EQ(lm().inputdigs(10).Caption(), "Enter");
    EXPECT_EQ(lm().inputdigs(14).Caption(), "0.00");
    // Of the six screens only the trajectory plot and the gimbal rates are up.
    EXPECT_TRUE(lm().CurveBox.Visible());
    EXPECT_TRUE(lm().gimbledisplay.Visible());
    for (plat::PictureBox* c : {&lm().LMUpdate, &lm().lmdata, &lm().CompStatus, &lm().inputLM})
        EXPECT_FALSE(c->Visible()) << c->name();
    // The places the design gives.
    EXPECT_EQ(lm().leftWin.Left(), 255);
    EXPECT_EQ(lm().leftWin.Top(), 660);
    EXPECT_EQ(lm().RightWin.Left(), 5700);
    // Negative because the view lies inside RightWin and begins to the left of that box's edge.
    EXPECT_EQ(lm().RightWindow.Left(), -315);
    EXPECT_EQ(lm().FeedBack2.Left(), 360);
    EXPECT_EQ(lm().FeedBack2.Top(), 4725);
    EXPECT_EQ(lm().raddisplay.leftPx(), 188);
    EXPECT_EQ(lm().raddisplay.widthPx(), 154);
    // Beyond the form's width of 9540, so the strip stays out of sight.
    EXPECT_EQ(lm().lunastrip.Left(), 12885);
}

TEST_F(LmConsole, TheWindowViewsFollowTheClockThePhaseAndTheApproach) {
    writeWindowViews();
    // 2064 is the last clock reading with pictures and 2065 the first without. The last case
    // shares phase 5 with the first, so its empty windows are due to the clock. A window can hold
    // a picture and still be hidden, as the left one does in phases 5 and 6.
    const struct {
        int16_t clock, phase, approachFlown;
        plat::Pixel right, left; // 0: no picture
        bool rightShown, leftShown;
        double rightTop, leftTop;
    } cases[] = {
        {100, 5, 0, lm_test::kRightMaskColour, lm_test::kLeftWindowColour, true, false, 300, -475},
        {2064, 6, 0, lm_test::kRightMaskColour, lm_test::kLeftWindowColour, true, false, 300, -475},
        {1700, 7, 0, lm_test::kRightWindowColour, lm_test::kLeftWindowColour, true, true, -150,
         -475},
        {1700, 8, -1, 0, 0, false, false, -150, -150},
        // After 2064 the views are emptied whatever the phase; place and visibility stay.
        {2065, 5, 0, 0, 0, false, false, -150, -150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "clock " << c.clock << " phase " << c.phase);
        // Clock, phase and approach go in before the load, because the load chooses the views from
        // them.
        prog->S.MissionClock = c.clock;
        prog->S.MissionPhase = c.phase;
        prog->S.ApproachFlown = c.approachFlown;
        lm().load();
        // colourOf gives 0 for an image without a picture, which is how a 0 in the table is
        // matched.
        EXPECT_EQ(colourOf(lm().RightWindow), c.right);
        EXPECT_EQ(colourOf(lm().LeftWindow), c.left);
        EXPECT_EQ(lm().RightWindow.Visible(), c.rightShown);
        EXPECT_EQ(lm().LeftWindow.Visible(), c.leftShown);
        EXPECT_EQ(lm().RightWindow.Top(), c.rightTop);
        EXPECT_EQ(lm().LeftWindow.Top(), c.leftTop);
        // The guard is opened for this unload only. Without it the form would stay loaded and the
        // next case would not begin with a fresh load.
        prog->S.UnloadAllowed = -1;
        lm().unload();
        prog->S.UnloadAllowed = 0;
    }
}

TEST_F(LmConsole, ItsLoadSetsTheConsoleUp) {
    MissionState& S = prog->S;
    // What a load must clear is first set to something else, so that the zeros below prove the
    // clearing.
    S.PrimeDialPosition = 7;
    S.SecondDialPosition = 3;
    S.LMRadarOn = -1;
    S.AscentWindowsMoving = -1;
    S.VelocityDigits[3] = 4;
    S.AltitudeDigits[5] = 9;
    // One lamp on each of the two panels gets a non-zero cell; imgLM1w(3) and imgLM2w(0) are left
    // alone as the dark ones to compare with.
    S.LMPanel1Lights[2] = 1;
    S.LMPanel2Lights[7] = 2;
    // A full battery is 35000, so one hundredth is 350: 17675 / 350 = 50.5 and 17325 / 350 = 49.5,
    // and both come out as 50.
    S.LMBatteryCharges = {35000, 17675, 17325, 0};
    // Moves the panel off its place, so that 30 and -120 can come only from the load.
    lm().Picture1.Move(0, 0);
    lm().load();

    EXPECT_EQ(lm().Picture1.Left(), 30);
    EXPECT_EQ(lm().Picture1.Top(), -120);
    EXPECT_EQ(lm().picture2.Left(), -60);
    EXPECT_EQ(lm().Picture3.Top(), -30);
    EXPECT_EQ(lm().WindowLeftMin, 275);
    EXPECT_EQ(lm().WindowTopMax, 500);
    EXPECT_EQ(S.PrimeDialPosition, 0);
    EXPECT_EQ(S.SecondDialPosition, 0);
    EXPECT_EQ(S.LMRadarOn, 0);
    EXPECT_EQ(S.AscentWindowsMoving, 0);
    EXPECT_EQ(S.VelocityDigits[3], 0);
    EXPECT_EQ(S.AltitudeDigits[5], 0);
    EXPECT_FALSE(lm().raddisplay.Visible());
    EXPECT_FALSE(lm().imgMAlarm.Visible());
    EXPECT_FALSE(lm().imgLM1vel(0).Visible());
    EXPECT_FALSE(lm().imgLM1alt(5).Visible());
    EXPECT_FALSE(lm().imgLM1pr(0).Visible());
    EXPECT_FALSE(lm().imgLM1td(3).Visible());
    // A lamp that blinks or is steady keeps its visibility; the others are hidden.
    EXPECT_TRUE(lm().imgLM1w(2).Visible());
    EXPECT_TRUE(lm().imgLM2w(7).Visible());
    EXPECT_FALSE(lm().imgLM1w(3).Visible());
    EXPECT_FALSE(lm().imgLM2w(0).Visible());
    // Battery gauges show the charge in hundredths of a full battery, halves to even.
    EXPECT_EQ(lm().gLM3(0).Value(), 100);
    EXPECT_EQ(lm().gLM3(1).Value(), 50); // 50.5
    EXPECT_EQ(lm().gLM3(2).Value(), 50); // 49.5
    EXPECT_EQ(lm().gLM3(3).Value(), 0);
    for (int i = 0; i <= 2; ++i) EXPECT_TRUE(lm().gLM1(i).Visible());
    EXPECT_TRUE(lm().gLM3(5).Visible());
    // The primary read-out shows dial position 1 while the dial stands at 0.
    auto& digits = prog->frmTime.imgdnum;
    // These index the digit pictures kept on frmTime: the read-out spells 1 3 0 7 and the channel
    // 1 0 5.
    const int freq[] = {1, 3, 0, 7}, chan[] = {1, 0, 5};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lm().imgfreq(i).Picture(), digits(freq[i]).Picture()) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lm().imgchan1(i).Picture(), digits(chan[i]).Picture()) << i;
    EXPECT_EQ(lm().imgfreq2(0).Picture(), nullptr) << "the second read-out stays empty";
    EXPECT_TRUE(lm().imgLM3AOS.Visible());
    EXPECT_TRUE(lm().timer1.Enabled());
    EXPECT_EQ(lm().timer1.Interval(), 55);
    EXPECT_TRUE(lm().Visible());
}

TEST_F(LmConsole, EveryLoadShowsEachSwitchAsItsCellStands) {
    MissionState& S = prog->S;
    S.MissionPhase = 3; // no restore runs before the ascent phases
    // 6 is the on value of a switch cell. The cells are written before the load, which then has to
    // draw them.
    S.LMPanel3Switches.set(12, 6);
    S.LMPanel2Switches.set(22, 6);
    lm().load();
    EXPECT_EQ(colourOf(lm().imgLM3bf(12)), csm_test::kOnColour);
    EXPECT_EQ(colourOf(lm().imgLM2bf(22)), csm_test::kOnColour);
    // A cell that was not set must still get the off picture.
    EXPECT_EQ(colourOf(lm().imgLM3bf(11)), csm_test::kOffColour);
    EXPECT_EQ(colourOf(lm().imgLM1bf(0)), csm_test::kOffColour);
}

// A missing file must not stop the load: the images just have no picture, while visibility, the
// AOS lamp and the timer are set as usual.
TEST_F(LmConsole, MissingPicturesLeaveTheOldOnesAndTheLoadGoesOn) {
    // No window views, no radar strip on the drive.
    lm().load();
    EXPECT_EQ(lm().RightWindow.Picture(), nullptr);
    EXPECT_EQ(lm().lunastrip.Picture(), nullptr);
    EXPECT_TRUE(lm().RightWindow.Visible());
    EXPECT_TRUE(lm().imgLM3AOS.Visible()) << "the load ran to its end";
    EXPECT_TRUE(lm().timer1.Enabled());
}

TEST_F(LmConsole, ExitEndsTheMissionWithTheAbortVerdictStopsTheViewsAndLeavesTheSound) {
    MissionState& S = prog->S;
    lm().load();
    S.RunState = 1;
    S.CrewLost = 0;
    // A sound is put on channel 0 beforehand, so that the last check can tell whether Exit stopped
    // it.
    h.backend().mixer().play(0, (driveC.path() / "hdaudio/lm10sec.wav").string(), true);
    // The button is an array with the single member 0, and the click goes through the control's
    // own event.
    lm().cmdExit(0).fireClick();
    EXPECT_EQ(S.RunState, 0);
    EXPECT_EQ(S.EndReason, 0);
    EXPECT_EQ(S.CrewLost, 0);
    EXPECT_FALSE(lm().timer1.Enabled());
    EXPECT_TRUE(prog->BackDrop.BackText.Visible());
    EXPECT_NE(h.backend().mixer().playing(0), "") << "the sound runs on";
}

TEST_F(LmConsole, AnUnloadTheProgramDidNotAskForIsRefused) {
    lm().load();
    // UnloadAllowed has not been raised, so the call answers false and leaves the form loaded and
    // visible. With -1 the same call succeeds.
    EXPECT_FALSE(lm().unload());
    EXPECT_TRUE(lm().isLoaded());
    EXPECT_TRUE(lm().Visible());
    prog->S.UnloadAllowed = -1;
    EXPECT_TRUE(lm().unload());
}

TEST_F(LmConsole, EnteringTheLmShowsPanelThreeWhichConsoleViewNames) {
    // 1 is the CSM and 2 the LM. Both are set before Transfer, which makes the change from one to
    // the other.
    prog->S.CurrentConsole = 1;
    prog->S.NextConsole = 2;
    prog->frmTime.Transfer();
    EXPECT_EQ(prog->S.ConsoleView, 6);
    EXPECT_TRUE(lm().Picture3.Visible());
    EXPECT_FALSE(lm().Picture1.Visible());
    EXPECT_FALSE(lm().picture2.Visible());
    const plat::Rect at = lm().Picture3.desktopRectPx();
    const plat::Surface& shot = h.app().composite();
    // The panel's own picture is the reference: the desktop pixel at the same offset must match
    // it, which shows that panel 3 is really drawn there and not merely flagged visible. Picture()
    // is dereferenced, so the panel must have one.
    const plat::Surface three = *lm().Picture3.Picture();
    EXPECT_EQ(shot.get(at.x + 3, at.y + 470), three.get(3, 470));
}

TEST_F(LmConsole, RestoringShowsEachSwitchAsItsCellStandsAndLiftsThePowerLock) {
    MissionState& S = prog->S;
    lm().load();
    // Written after the load, so the switches on the form are out of date and only the restore can
    // bring up the right pictures.
    S.LMPanel3Switches.set(12, 6);
    S.LMPanel1Switches.set(2, 6);
    // The saved cells are filled by hand in place of a CommitToMemoryLM call. 999 marks a dial
    // position without a station and has to be restored like any other value.
    S.SavedLMPrimeStation = 4;
    S.SavedLMSecondStation = 999;
    S.SavedLMPrimeStationRequired = 3;
    lm().ResetPanelsLM();
    EXPECT_EQ(colourOf(lm().imgLM3bf(12)), csm_test::kOnColour);
    EXPECT_EQ(colourOf(lm().imgLM1bf(2)), csm_test::kOnColour);
    EXPECT_EQ(colourOf(lm().imgLM3bf(11)), csm_test::kOffColour);
    EXPECT_EQ(S.PrimeStation, 4);
    EXPECT_EQ(S.SecondStation, 999);
    EXPECT_EQ(S.PrimeStationRequired, 3);
    EXPECT_EQ(S.PowerLockBypassed, -1);
}

TEST_F(LmConsole, SavingThenRestoringKeepsTheTuning) {
    MissionState& S = prog->S;
    // The two stations differ, and so do the two requirements, so a primary value restored to the
    // secondary dial would show.
    S.PrimeStation = 5;
    S.SecondStation = 2;
    S.PrimeStationRequired = 5;
    S.SecondStationRequired = 1;
    lm().CommitToMemoryLM();
    // With the live values cleared, whatever comes back must have passed through the saved cells.
    S.PrimeStation = S.SecondStation = S.PrimeStationRequired = S.SecondStationRequired = 0;
    lm().ResetPanelsLM();
    EXPECT_EQ(S.PrimeStation, 5);
    EXPECT_EQ(S.SecondStation, 2);
    EXPECT_EQ(S.PrimeStationRequired, 5);
    EXPECT_EQ(S.SecondStationRequired, 1);
}

} // namespace
