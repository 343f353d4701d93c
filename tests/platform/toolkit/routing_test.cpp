/*
 * Checks which control, or the form itself, receives a click, key, focus move or close request.
 * PanelForm's handlers write what reached them to one log, in order. The tests send input by
 * control name, desktop point or key, then compare the log, or the text, focus or load state that
 * results; comparing a whole log catches an extra event as well as a missing one. The fixture
 * shows the form before a test begins, so input has somewhere to go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/harness.h"
#include "platform/toolkit/controls.h"

namespace plat {
namespace {

// Everything in pixels: a panel with an image on it, a shape and a label over the panel.
class PanelForm : public Form {
public:
    explicit PanelForm(Application& app) : Form(app, "frmPanel") {
        setScaleMode(kScalePixels);
        // The form's size is in twips, 15 to a pixel, while the controls below are placed in
        // pixels.
        setWidth(400 * 15);
        setHeight(300 * 15);
        Panel.Move(0, 0, 200, 200);
        Panel.setScaleMode(kScalePixels);
        // Switch and Lamp are placed relative to Panel, their container; with Panel at 0, 0 the
        // numbers match the form's.
        Switch.Move(50, 50, 40, 40);
        Lamp.Move(120, 120, 40, 40);
        Lamp.setShape(ShapeKind::Circle);
        Lamp.setFillStyle(kFillSolid);
        Caption.Move(250, 20, 100, 20);
        Caption.setCaption("caption");
        FeedBack.Move(250, 100, 100, 20);
        OK.Move(250, 200, 80, 30);
        OK.setCaption("OK");
        Panel.onClick = [this] { log.push_back("Panel_Click"); };
        Switch.onClick = [this] { log.push_back("Switch_Click"); };
        Caption.onDblClick = [this] { log.push_back("Caption_DblClick"); };
        Caption.onClick = [this] { log.push_back("Caption_Click"); };
        // The key is logged before it is cleared, so a swallowed x still appears as 120. Setting
        // KeyAscii to 0 keeps the character out of the text.
        FeedBack.onKeyPress = [this](int16_t& KeyAscii) {
            log.push_back("KeyPress " + std::to_string(KeyAscii));
            if (KeyAscii == 'x') KeyAscii = 0;
        };
        OK.onClick = [this] { log.push_back("OK_Click"); };
        endDesign();
    }
    void Form_Click() override { log.push_back("Form_Click"); }
    void Form_DblClick() override { log.push_back("Form_DblClick"); }
    void Form_MouseDown(int Button, int Shift, float X, float Y) override {
        log.push_back("Form_MouseDown " + std::to_string(static_cast<int>(X)) + "," +
                      std::to_string(static_cast<int>(Y)));
    }
    void Form_Unload(int16_t& Cancel) override {
        log.push_back("Form_Unload");
        Cancel = refuseUnload ? 1 : 0;
    }

    // Must come before Switch and Lamp, which take it as their container.
    PictureBox Panel{*this, "Panel"};
    Image Switch{Panel, "Switch"};
    Shape Lamp{Panel, "Lamp"};
    Label Caption{*this, "Caption"};
    TextBox FeedBack{*this, "FeedBack"};
    CommandButton OK{*this, "OK"};
    std::vector<std::string> log;
    bool refuseUnload = false;
};

class RoutingTest : public ::testing::Test {
protected:
    RoutingTest() { form.Show(); }
    Harness h;
    PanelForm form{h.app()};
    // A short name for the form's log; it binds to a member of form, so it must follow it.
    std::vector<std::string>& log = form.log;
};

// Panel lies under the same point and has a click handler too, yet Switch's alone runs.
TEST_F(RoutingTest, AClickGoesToTheTopmostControlUnderThePointer) {
    h.click("frmPanel", "Switch");
    EXPECT_EQ(log, std::vector<std::string>{"Switch_Click"});
}

// A control that cannot take the click passes it to what lies beneath it.
struct PassCase {
    const char* what;
    // A plain function pointer is enough: the lambdas passed below capture nothing, so they
    // convert to it.
    void (*change)(PanelForm&);
};

class ClickFallsThrough : public RoutingTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(ClickFallsThrough, ToThePanelBeneath) {
    GetParam().change(form);
    // The point is 5 pixels inside Switch, (55,55) on Panel, so a click that Switch does not take
    // has Panel beneath it.
    const Rect r = form.Switch.desktopRectPx();
    h.clickAt(r.x + 5, r.y + 5);
    EXPECT_EQ(log, std::vector<std::string>{"Panel_Click"}) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Routing, ClickFallsThrough,
    ::testing::Values(PassCase{"hidden", [](PanelForm& f) { f.Switch.setVisible(false); }},
                      PassCase{"disabled", [](PanelForm& f) { f.Switch.setEnabled(false); }}));

// Lamp now covers (40,40) to (100,100) on Panel, with Switch at (50,50) to (90,90) inside it. Even
// when brought to the front, the shape takes no click.
TEST_F(RoutingTest, AShapeOverAControlLetsTheClickThrough) {
    form.Lamp.Move(40, 40, 60, 60);
    form.Lamp.ZOrder(0);
    h.click("frmPanel", "Lamp");
    EXPECT_EQ(log, std::vector<std::string>{"Switch_Click"});
}

TEST_F(RoutingTest, ControlsInAHiddenContainerGetNothing) {
    form.Panel.setVisible(false);
    h.click("frmPanel", "Switch");
    ASSERT_EQ(log.size(), 2u);
    // rfind limited to position 0 is a starts-with test; the coordinates depend on where the
    // harness clicks and are left out.
    EXPECT_EQ(log[0].rfind("Form_MouseDown", 0), 0u);
    EXPECT_EQ(log[1], "Form_Click");
}

TEST_F(RoutingTest, MouseDownOnTheFormCarriesFormCoordinates) {
    // (300,280) is clear of the controls: Panel ends at 200 across, and OK, the lowest on the
    // right, at 230 down.
    h.clickAt(300, 280);
    EXPECT_EQ(log, (std::vector<std::string>{"Form_MouseDown 300,280", "Form_Click"}));
}

// The second press gives a DblClick in place of a second Click, and the form hears nothing of
// either.
TEST_F(RoutingTest, ALabelsDoubleClickStaysWithTheLabel) {
    h.doubleClick("frmPanel", "Caption");
    EXPECT_EQ(log, (std::vector<std::string>{"Caption_Click", "Caption_DblClick"}));
}

// A press 600 ms after the last is a new click; one that follows after 100 ms makes a double. The
// clock is moved directly to set the gaps.
TEST_F(RoutingTest, TwoQuickPressesAreADoubleClickAndSlowOnesAreNot) {
    h.click("frmPanel", "Caption");
    h.backend().clock().advance(600'000);
    h.click("frmPanel", "Caption");
    h.backend().clock().advance(100'000);
    h.click("frmPanel", "Caption");
    EXPECT_EQ(log,
              (std::vector<std::string>{"Caption_Click", "Caption_Click", "Caption_DblClick"}));
}

TEST_F(RoutingTest, ADoubleClickOnTheFormIsTheFormsOwn) {
    h.clickAt(300, 280);
    h.clickAt(300, 280);
    EXPECT_EQ(log,
              (std::vector<std::string>{"Form_MouseDown 300,280", "Form_Click", "Form_DblClick"}));
}

// The x reaches the handler but not the text, and the final Enter is reported as 13 without adding
// a character.
TEST_F(RoutingTest, KeyPressCanSwallowAKeyAndEnterArrivesAs13) {
    h.type("frmPanel", "FeedBack", "axb\r");
    EXPECT_EQ(log, (std::vector<std::string>{"KeyPress 97", "KeyPress 120", "KeyPress 98",
                                             "KeyPress 13"}));
    EXPECT_EQ(form.FeedBack.Text(), "ab");
}

// Step by step: abc loses its c to the backspace, key 8; with a limit of 3, typing cd adds the c
// and drops the d; once the box is locked, a backspace changes nothing.
TEST_F(RoutingTest, BackspaceRemovesTheLastCharacterAndLockedOrFullBoxesRefuse) {
    h.type("frmPanel", "FeedBack", "abc");
    h.key(8);
    EXPECT_EQ(form.FeedBack.Text(), "ab");
    form.FeedBack.setMaxLength(3);
    h.type("frmPanel", "FeedBack", "cd");
    EXPECT_EQ(form.FeedBack.Text(), "abc");
    form.FeedBack.setLocked(true);
    h.key(8);
    EXPECT_EQ(form.FeedBack.Text(), "abc");
}

TEST_F(RoutingTest, ADisabledTextBoxTakesNoKeys) {
    // Focus is given while the box is still enabled, so the test covers a box that is disabled
    // afterwards.
    form.FeedBack.SetFocus();
    form.FeedBack.setEnabled(false);
    h.type("frmPanel", "FeedBack", "q");
    EXPECT_EQ(form.FeedBack.Text(), "");
}

// Enter goes in as key 13 and space as a Text event sent straight to the desktop; either one must
// log a single OK_Click.
TEST_F(RoutingTest, SpaceOrEnterOnAFocusedButtonClicksIt) {
    form.OK.SetFocus();
    h.key(13);
    InputEvent space;
    space.kind = InputEvent::Kind::Text;
    space.text = " ";
    h.app().desktop().dispatch(space);
    EXPECT_EQ(log, (std::vector<std::string>{"OK_Click", "OK_Click"}));
}

// Key 9 is Tab. The focus follows the indexes 0, 1, 2 and wraps to 0; it does not follow
// declaration order, in which Panel comes first.
TEST_F(RoutingTest, TabMovesTheFocusByTabIndex) {
    form.FeedBack.setTabIndex(0);
    form.OK.setTabIndex(1);
    form.Panel.setTabIndex(2);
    form.FeedBack.SetFocus();
    h.key(9);
    EXPECT_TRUE(form.OK.hasFocus());
    h.key(9);
    EXPECT_TRUE(form.Panel.hasFocus());
    h.key(9);
    EXPECT_TRUE(form.FeedBack.hasFocus());
}

// A close request goes through Form_Unload like any unload, so setting Cancel keeps the form both
// loaded and visible until a later request is let through.
TEST_F(RoutingTest, ACloseRequestTheFrontFormRefusesLeavesItLoaded) {
    form.refuseUnload = true;
    h.closeWindow();
    EXPECT_EQ(log, std::vector<std::string>{"Form_Unload"});
    EXPECT_TRUE(form.isLoaded());
    EXPECT_TRUE(form.Visible());
    form.refuseUnload = false;
    h.closeWindow();
    EXPECT_FALSE(form.isLoaded());
}

// other was shown last and so is in front. The empty log shows that the form behind it was not
// even asked.
TEST_F(RoutingTest, ACloseRequestGoesToTheFormInFront) {
    Form other{h.app(), "other"};
    other.Show();
    h.closeWindow();
    EXPECT_FALSE(other.isLoaded());
    EXPECT_TRUE(form.isLoaded());
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace plat
