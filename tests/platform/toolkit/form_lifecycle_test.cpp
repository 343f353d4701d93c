/*
 * Checks the life of a form through load, show, hide, unload and load again: what survives a step
 * and what goes back to its design. ConsoleForm's constructor sets the design values and closes
 * them with endDesign; its two event overrides count their calls and, when a flag says so, refuse
 * an unload or hold a load open. The fixture builds a fresh harness and form for each test, so the
 * counters start at zero. The closing tests cover twip geometry and the pixels of the form's and
 * the picture box's surfaces.
 */
#include <gtest/gtest.h>

#include "platform/headless/harness.h"
#include "platform/toolkit/controls.h"

namespace plat {
namespace {

constexpr Pixel kNavy = 0xFF000080u, kWhite = 0xFFFFFFFFu, kRed = 0xFFFF0000u;

class ConsoleForm : public Form {
public:
    // Positions are in twips, 15 to a pixel: Screen, moved to 0, 1200 with a size of 600 by 600,
    // starts 80 pixels down and is 40 by 40 pixels. The 10 by 10 white picture thus covers just
    // its top left corner, and the navy back colour shows elsewhere.
    explicit ConsoleForm(Application& app) : Form(app, "frmConsole") {
        MissStat.setCaption("design caption");
        MissStat.Move(100, 100, 3000, 600);
        FeedBack.setText("");
        FeedBack.Move(100, 900, 3000, 300);
        Gauge1.setValue(30);
        setBackColor(kNavy);
        Screen.Move(0, 1200, 600, 600);
        Screen.setBackColor(kNavy);
        Screen.setPicture(std::make_shared<const Surface>(10, 10, kWhite));
        // Closes the design: the values set above are the ones the tests expect a load to bring
        // back, so a new design value belongs before this call.
        endDesign();
    }
    void Form_Load() override {
        ++loads;
        // Pumps events from inside the load, so Form_Load returns only after something run by
        // doEvents, such as a timed harness action, sets stopLoop.
        if (loopOnLoad)
            while (!stopLoop) app().doEvents();
    }
    void Form_Unload(int16_t& Cancel) override {
        ++unloadRequests;
        if (!UnloadAllowed) Cancel = 1;
    }

    // The controls take the form as their container and are built before the constructor body
    // runs, so the body can set their properties.
    Label MissStat{*this, "MissStat"};
    TextBox FeedBack{*this, "FeedBack"};
    Gauge Gauge1{*this, "Gauge1"};
    PictureBox Screen{*this, "Screen"};
    // Form-level fields: they live as long as the object.
    bool UnloadAllowed = true;
    int loads = 0, unloadRequests = 0;
    int SavedThrust = 0;
    bool loopOnLoad = false, stopLoop = false;
};

class FormLifecycleTest : public ::testing::Test {
protected:
    // Declared before form, which needs its application, and so destroyed after it.
    Harness h;
    ConsoleForm form{h.app()};
};

TEST_F(FormLifecycleTest, AnUnloadRefusedByFormUnloadLeavesTheFormLoadedAndVisible) {
    form.Show();
    form.UnloadAllowed = false;
    EXPECT_FALSE(form.unload());
    EXPECT_TRUE(form.isLoaded());
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(h.app().desktop().visibleOrder(), std::vector<std::string>{"frmConsole"});
    // The refusal does not stick: the same form unloads as soon as Form_Unload lets it.
    form.UnloadAllowed = true;
    EXPECT_TRUE(form.unload());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(h.app().desktop().visibleOrder().empty());
}

// unload returns false here just as it does on a refusal; the zero count tells the two apart,
// since Form_Unload was not asked.
TEST_F(FormLifecycleTest, UnloadingAnUnloadedFormDoesNothing) {
    EXPECT_FALSE(form.unload());
    EXPECT_EQ(form.unloadRequests, 0);
    EXPECT_FALSE(form.isLoaded());
}

// The writes change the current values, not the design: the 90 in Gauge1 gives way to 30 at the
// load, while SavedThrust, a plain C++ member that is no control property, keeps its 77.
TEST_F(FormLifecycleTest, WritesToAnUnloadedFormLandWithoutLoadingItAndGoAtTheNextLoad) {
    form.MissStat.setCaption("written while unloaded");
    form.Gauge1.setValue(90);
    form.SavedThrust = 77;
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.loads, 0);
    EXPECT_EQ(form.MissStat.Caption(), "written while unloaded"); // a read gives the last value

    form.load();
    EXPECT_EQ(form.MissStat.Caption(), "design caption");
    EXPECT_EQ(form.Gauge1.Value(), 30);
    EXPECT_EQ(form.SavedThrust, 77);
}

TEST_F(FormLifecycleTest, EveryLoadRestoresTheDesignValuesButNotFormFields) {
    form.load();
    form.FeedBack.setText("reply");
    form.FeedBack.setVisible(false);
    form.MissStat.setLeft(999);
    form.SavedThrust = 12;
    ASSERT_TRUE(form.unload());
    form.load();
    EXPECT_EQ(form.FeedBack.Text(), "");
    EXPECT_TRUE(form.FeedBack.Visible());
    EXPECT_EQ(form.MissStat.Left(), 100);
    EXPECT_EQ(form.SavedThrust, 12);
    EXPECT_EQ(form.loads, 2);
}

TEST_F(FormLifecycleTest, LoadOfALoadedFormDoesNothing) {
    form.load();
    form.MissStat.setCaption("live");
    form.load();
    EXPECT_EQ(form.loads, 1);
    EXPECT_EQ(form.MissStat.Caption(), "live");
}

TEST_F(FormLifecycleTest, ShowLoadsFirstAndReturnsOnlyWhenALoopingFormLoadReturns) {
    form.loopOnLoad = true;
    // Due at 2 seconds of virtual time, given in microseconds. Show is then still waiting for
    // Form_Load, so this runs from the loop's doEvents: the form already counts as loaded but is
    // not yet visible.
    h.at(2'000'000, [&] {
        EXPECT_TRUE(form.isLoaded());
        EXPECT_FALSE(form.Visible()); // still inside Form_Load
        form.stopLoop = true;
    });
    form.Show();
    EXPECT_GE(h.now(), 2'000'000);
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form.loads, 1);
}

TEST_F(FormLifecycleTest, HideKeepsTheFormLoaded) {
    form.Show();
    form.Hide();
    EXPECT_TRUE(form.isLoaded());
    EXPECT_FALSE(form.Visible());
    form.Show();
    EXPECT_EQ(form.loads, 1);
}

// At 15 twips to a pixel, 1500 and 3000 give 100 and 200, and a width of 4500 reads 300 once the
// scale is pixels. Width stays in twips whatever the scale mode, while ScaleHeight follows it: the
// maximised height of 7200 twips reads 480.
TEST(FormGeometry, TwipsPixelsAndTheMaximisedState) {
    Harness h;
    Form f{h.app(), "BackDrop"};
    f.Move(1500, 3000);
    f.setWidth(4500);
    f.setHeight(1500);
    f.Show();
    EXPECT_EQ(f.clientRectPx().x, 100);
    EXPECT_EQ(f.clientRectPx().y, 200);
    EXPECT_EQ(f.ScaleWidth(), 4500);
    f.setScaleMode(kScalePixels);
    EXPECT_EQ(f.ScaleWidth(), 300);
    f.setWindowState(kWindowMaximized);
    EXPECT_EQ(f.Width(), Screen.Width);
    EXPECT_EQ(f.ScaleHeight(), 480);
    EXPECT_EQ(Screen.Width, 9600);
    EXPECT_EQ(Screen.Height, 7200);
}

// Surfaces are painted only when a form is loaded or something takes them, and dropped at
// unload: what a player sees of them must not change for it.
TEST_F(FormLifecycleTest, SurfacesShowTheirDesignWhenTakenAndKeepDrawingsUntilUnloaded) {
    // Taken before any load: the design's colour and picture.
    EXPECT_EQ(form.Screen.surface().get(5, 5), kWhite);
    // (30,30) lies inside the 40 by 40 box but outside the 10 by 10 picture, so the back colour
    // shows.
    EXPECT_EQ(form.Screen.surface().get(30, 30), kNavy);
    EXPECT_EQ(form.surface().get(3, 3), kNavy);

    form.Show();
    form.Screen.surface().set(20, 20, kRed);
    form.surface().set(3, 3, kRed);
    form.Hide();
    form.Show();
    EXPECT_EQ(form.Screen.surface().get(20, 20), kRed) << "kept while hidden";
    EXPECT_EQ(form.surface().get(3, 3), kRed);
    const Rect client = form.clientRectPx();
    // Screen starts 80 pixels down, so its pixel (20,20) is at (20,100) in the client area.
    // Reading the composite shows that the drawing reaches the desktop and not just the surface.
    EXPECT_EQ(h.app().composite().get(client.x + 20, client.y + 100), kRed);

    ASSERT_TRUE(form.unload());
    form.Show();
    EXPECT_EQ(form.Screen.surface().get(20, 20), kNavy) << "a load paints afresh";
    EXPECT_EQ(form.Screen.surface().get(5, 5), kWhite);
    EXPECT_EQ(form.surface().get(3, 3), kNavy);
    EXPECT_EQ(h.app().composite().get(client.x + 20, client.y + 100), kNavy);
}

} // namespace
} // namespace plat
