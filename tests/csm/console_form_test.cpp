// The CSM console form: its inventory, its load, its guard, the Exit button and the selector
// reset.
#include <gtest/gtest.h>

#include "art/csm_layout.h"
#include "tests/csm/console_fixture.h"

namespace {

using csm_test::kOffColour;
using csm_test::kOnColour;

// Each test steers the console form through MissionState and reads the result back from the form's
// controls. The fixture leaves the program started but the form unloaded, so a test writes the
// mission phase and other state first and then calls load, which acts on what it finds there.
// Layout tests skip load, since the controls exist as soon as the program does. A switch picture
// is recognised by its middle pixel, because the fixture paints off and on pictures in two plain
// colours.
struct ConsoleForm : csm_test::ConsoleFixture {
    frmLunarForm& csm() { return prog->frmLunar; }
    // The colour at the middle of an image's picture (0 when it has none).
    static plat::Pixel colourOf(const plat::Image& img) {
        const plat::Picture p = img.Picture();
        return p ? p->get(p->width() / 2, p->height() / 2) : 0;
    }
};

// Walks the layout table and compares it with the built form, so a control that is missing, in the
// wrong container or moved is reported by name and index.
TEST_F(ConsoleForm, EveryControlOfTheLayoutIsOnTheFormInItsContainer) {
    for (const art::ControlPlace& p : art::csmLayout()) {
        SCOPED_TRACE(testing::Message() << p.name << "(" << p.index << ")");
        plat::Control* c = csm().findControl(std::string(p.name), p.index);
        // Stops the test at the first missing control, because the lines below dereference the
        // pointer.
        ASSERT_NE(c, nullptr);
        // The cast gives null when the container is not itself a control, so both branches that
        // read its name assert on it first.
        const plat::Control* container = dynamic_cast<const plat::Control*>(&c->container());
        // Panel 0 means directly on the form. Otherwise a named container wins, and without one
        // the parent is the panel's own picture box, so panel 2 expects Picture2.
        if (p.panel == 0) {
            EXPECT_EQ(&c->container(), static_cast<plat::Container*>(&csm()));
        } else if (!p.container.empty()) {
            ASSERT_NE(container, nullptr);
            EXPECT_EQ(container->name(), p.container);
        } else {
            ASSERT_NE(container, nullptr);
            EXPECT_EQ(container->name(), "Picture" + std::to_string(p.panel));
        }
        // The layout uses one unit throughout, while a container in pixel scale reports its
        // children in pixels, 15 units each. A Left of 10 there is compared as 150.
        const double unit = c->container().ScaleMode() == plat::kScalePixels ? 15 : 1;
        EXPECT_DOUBLE_EQ(c->Left() * unit, p.left);
        EXPECT_DOUBLE_EQ(c->Top() * unit, p.top);
        EXPECT_DOUBLE_EQ(c->Width() * unit, p.width);
        EXPECT_DOUBLE_EQ(c->Height() * unit, p.height);
    }
}

TEST_F(ConsoleForm, ArraysHaveTheirIndexesAndGaps) {
    struct Row {
        std::vector<int> have;
        std::vector<int> lack;
        const char* name;
    };
    // Most rows probe the two ends of an array and the index just past it. The radarData row also
    // checks the holes at 1 and 3, and cmdExit has index 1 without a 0.
    const Row rows[] = {
        {{0, 2, 4, 5, 6}, {1, 3, 7}, "radarData"},
        {{0, 13}, {14}, "imgCSM1bf"},
        {{0, 39}, {40}, "imgCSM2bf"},
        {{0, 32}, {33}, "imgCSM3bf"},
        {{1}, {0, 2}, "cmdExit"},
        {{0, 23}, {24}, "spsdata"},
        {{0, 17}, {18}, "EcsData"},
        {{0, 15}, {16}, "CompData"},
        {{0, 13}, {14}, "csminput"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        for (int i : r.have) EXPECT_NE(csm().findControl(r.name, i), nullptr) << i;
        for (int i : r.lack) EXPECT_EQ(csm().findControl(r.name, i), nullptr) << i;
    }
}

// The state is dirtied before the load, so the defaults found afterwards must have been written by
// the load and were not simply there already.
TEST_F(ConsoleForm, LoadedOnThePadItStaysHiddenWithItsDefaults) {
    MissionState& S = prog->S;
    S.CSMPanel2Switches.set(30, 6);
    S.ReentryCorridor = 12;
    S.DurationDisplayValue = 45;
    csm().load();

    EXPECT_FALSE(csm().Visible());
    EXPECT_EQ(S.CSMPanel2Switches.get(30), 0);
    EXPECT_EQ(colourOf(csm().imgCSM2bf(30)), kOffColour);
    EXPECT_EQ(S.ReentryCorridor, -90);
    EXPECT_EQ(S.DurationDisplayValue, 0);
    EXPECT_EQ(S.ReentryRCSUnits, 30);
    EXPECT_EQ(S.ReentryEllipseOffsets.get(10), 160);
    EXPECT_EQ(S.ReentryMarkerX.get(14), 205);
    EXPECT_EQ(S.ReentryMarkerY.get(19), 25);
    // On the pad the load fills these twelve gauges to 100 and leaves the five of gCSM1 at 0.
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(csm().gCSM3(i).Value(), 100) << i;
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(csm().gCSM1(i).Value(), 0) << i;
    // The gauges take their pictures from frmTime, so the comparison is with the picture held
    // there and not with a colour.
    EXPECT_EQ(csm().gCSM1(2).Picture(), prog->frmTime.gradients(6).Picture());
    EXPECT_EQ(csm().gCSM3(4).Picture(), prog->frmTime.gradients(0).Picture());
    EXPECT_EQ(csm().gCSM3(11).Picture(), prog->frmTime.gradients(1).Picture());
    EXPECT_FALSE(csm().FeedBack.Visible());
    EXPECT_EQ(csm().FeedBack.Text(), "");
    EXPECT_EQ(csm().yellowDot.Top(), 2350);
    EXPECT_EQ(csm().yellowDot.Left(), 650);
    // The list type is spelled out because the controls have different classes, which deduction
    // could not bring to one pointer type.
    for (plat::Control* c : std::initializer_list<plat::Control*>{
             &csm().inputcsm, &csm().GNCS, &csm().CSD, &csm().ECSdisplay, &csm().RadarScrn,
             &csm().gimbalAngles, &csm().spsdisplay, &csm().ReentryScreen,
             &csm().imgVelocityDisplay, &csm().yellowDot})
        EXPECT_FALSE(c->Visible()) << c->name();
    EXPECT_TRUE(csm().reentlab.Visible());
    EXPECT_EQ(csm().Left(), 45);
    EXPECT_DOUBLE_EQ(csm().Top(), 22.5);
}

// The cells are indexes into frmTime's imgdnum. For imgCSM1td, 10 in second place means that
// position 1 must carry the picture of imgdnum(10). The pictures are in place although hidden, so
// a later step only has to show them.
TEST_F(ConsoleForm, TheReadOutsCarryTheirDefaultDigitsHidden) {
    csm().load();
    auto& digits = prog->frmTime.imgdnum;
    struct Row {
        // A reference, so the checks run on the form's own array.
        plat::ControlArray<plat::Image>& readout;
        std::vector<int> cells;
    };
    const Row rows[] = {
        {csm().imgCSM1pr, {0, 5, 1, 0}},  {csm().imgCSM1yr, {2, 4, 7, 0}},
        {csm().imgCSM1rr, {1, 6, 3, 9}},  {csm().imgCSM1alt, {0, 6, 3, 0, 0, 0}},
        {csm().imgCSM1vel, {0, 0, 0, 0}}, {csm().imgCSM1td, {0, 10, 0, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.readout.name());
        for (int i = 0; i < static_cast<int>(r.cells.size()); ++i) {
            EXPECT_EQ(r.readout(i).Picture(), digits(r.cells[i]).Picture()) << i;
            EXPECT_FALSE(r.readout(i).Visible()) << i;
        }
    }
}

// The five are 28 and 34 on panel 2 and 8, 15 and 16 on panel 3. The other switches read here are
// neighbours or ends that must stay off.
TEST_F(ConsoleForm, SwitchesShowTheirStateAndTheMissionStartsWithFiveOn) {
    csm().load();
    EXPECT_EQ(colourOf(csm().imgCSM1bf(0)), kOffColour);
    EXPECT_EQ(colourOf(csm().imgCSM2bf(28)), kOnColour);
    EXPECT_EQ(colourOf(csm().imgCSM2bf(34)), kOnColour);
    EXPECT_EQ(colourOf(csm().imgCSM2bf(29)), kOffColour);
    for (int i : {8, 15, 16}) EXPECT_EQ(colourOf(csm().imgCSM3bf(i)), kOnColour) << i;
    EXPECT_EQ(colourOf(csm().imgCSM3bf(26)), kOffColour);
}

TEST_F(ConsoleForm, LoadedInFlightItIsShownWithPanelThree) {
    prog->S.MissionPhase = 2;
    prog->S.OnPad = 0;
    csm().load();
    csm().gCSM3(0).setValue(40);
    EXPECT_TRUE(csm().Visible());
    EXPECT_TRUE(csm().Picture3.Visible());
    EXPECT_FALSE(csm().Picture1.Visible());
    EXPECT_EQ(csm().gCSM3(0).Value(), 40) << "off the pad the gauges are not filled";
}

TEST_F(ConsoleForm, AnOutsideCloseIsRefused) {
    // In this phase the load shows the form, which gives the outside close a visible window to act
    // on.
    prog->S.MissionPhase = 2;
    csm().load();
    h.closeWindow();
    // Gives the program time to handle the close request before the form is checked.
    h.runFor(csm_test::kSecond / 10);
    EXPECT_TRUE(csm().isLoaded());
    EXPECT_TRUE(csm().Visible());
    // The guard follows this flag: once it is nonzero, the same form unloads and says so.
    prog->S.UnloadAllowed = -1;
    EXPECT_TRUE(csm().unload());
}

TEST_F(ConsoleForm, ExitEndsTheMissionWithCodeZeroAndKeepsTheCrew) {
    prog->S.MissionPhase = 1;
    prog->S.OnPad = 0;
    csm().load();
    // A click lands on whatever is in front, so the other two panels are hidden to keep them from
    // taking it.
    csm().Picture1.setVisible(false);
    csm().Picture2.setVisible(false);
    MissionState& S = prog->S;
    // Each value starts different from what Exit should leave, or, for CrewLost, from zero, so a
    // reset and an untouched value can be told apart.
    S.RunState = 1;
    S.EndReason = 44;
    S.CrewLost = -1;
    prog->BackDrop.BackText.setVisible(false);
    prog->BackDrop.BackText.setCaption("last words");
    // Something has to be sounding on channel 3, or the silence checked at the end would prove
    // nothing.
    h.backend().mixer().play(3, (driveC.path() / "hdaudio/csm10sec.wav").string(), true);
    ASSERT_TRUE(h.click("frmLunar", "cmdExit", 1));
    EXPECT_EQ(S.RunState, 0);
    EXPECT_EQ(S.EndReason, 0);
    EXPECT_EQ(S.CrewLost, -1);
    EXPECT_TRUE(prog->BackDrop.BackText.Visible());
    EXPECT_EQ(prog->BackDrop.BackText.Caption(), "last words");
    EXPECT_EQ(h.backend().mixer().playing(3), "");
}

TEST_F(ConsoleForm, ResetRadarTurnsOffOnlyTheSelectorsThatAreOn) {
    csm().load();
    MissionState& S = prog->S;
    struct Cell {
        int index;
        int16_t before, after;
    };
    // Selectors 12, 17 and 21 hold 6 and go to 0. The 7 at 13 is kept, 11 and 22 lie just outside
    // the selector range and keep their 6, and 15 is already off.
    const Cell cells[] = {{12, 6, 0}, {17, 6, 0}, {21, 6, 0}, {13, 7, 7},
                          {11, 6, 6}, {22, 6, 6}, {15, 0, 0}};
    for (const Cell& c : cells) {
        S.CSMPanel2Switches.set(c.index, c.before);
        // With the picture removed, colourOf gives 0 until something draws the switch again. Cell
        // 12 must come back in the off colour, while cell 15 must still read 0, showing it was not
        // redrawn.
        csm().imgCSM2bf(c.index).setPicture(nullptr);
    }
    csm().inputcsm.setVisible(true);
    csm().GNCS.setVisible(true);
    csm().resetRadar();
    for (const Cell& c : cells) {
        EXPECT_EQ(S.CSMPanel2Switches.get(c.index), c.after) << c.index;
        const bool turnedOff = c.before == 6 && c.after == 0;
        EXPECT_EQ(colourOf(csm().imgCSM2bf(c.index)), turnedOff ? kOffColour : 0u) << c.index;
    }
    EXPECT_FALSE(csm().inputcsm.Visible());
    EXPECT_TRUE(csm().GNCS.Visible()) << "other screens are left alone";
}

// The pages replace one another in the same place, so a page with another rectangle would leave
// part of its surroundings uncovered or spill over them.
TEST_F(ConsoleForm, TheCentreScreensShareOneRectangle) {
    const plat::Control& update = csm().Update;
    for (plat::Control* c : std::initializer_list<plat::Control*>{
             &csm().ReentryScreen, &csm().spsdisplay, &csm().gimbalAngles, &csm().RadarScrn,
             &csm().ECSdisplay, &csm().CSD, &csm().GNCS, &csm().inputcsm, &csm().radar}) {
        EXPECT_EQ(c->Left(), update.Left()) << c->name();
        EXPECT_EQ(c->Top(), update.Top()) << c->name();
        EXPECT_EQ(c->Width(), update.Width()) << c->name();
        EXPECT_EQ(c->Height(), update.Height()) << c->name();
    }
    // Fixes the shared corner itself, since the loop would also pass if all the screens had moved
    // together.
    EXPECT_EQ(update.Left(), 2250);
    EXPECT_EQ(update.Top(), 2070);
}

} // namespace
