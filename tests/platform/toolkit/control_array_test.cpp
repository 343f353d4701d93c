/*
 * Checks arrays of controls that share one name and are told apart by an index that may have gaps.
 * Elements are added by index, reached through the array or by a form lookup, and report their
 * events to a single handler on the array, which receives the index. The cases also cover reading
 * and writing a gap and the reset of elements when a form is loaded again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/harness.h"
#include "platform/toolkit/controls.h"

namespace plat {
namespace {

class RadarForm : public Form {
public:
    explicit RadarForm(Application& app) : Form(app, "frmRadar") {
        setScaleMode(kScalePixels);
        // Indexes 1 and 3 are left out on purpose; the tests use 3 as the gap.
        for (int i : {0, 2, 4, 5, 6}) {
            Label& l = radarData.add(i);
            l.Move(10, 10 + 25 * i, 60, 20);
            l.setCaption("cell " + std::to_string(i));
        }
        radarData.onClick = [this](int Index) { clicked.push_back(Index); };
        endDesign();
    }
    ControlArray<Label> radarData{*this, "radarData"};
    std::vector<int> clicked;
};

class ControlArrayTest : public ::testing::Test {
protected:
    ControlArrayTest() { form.Show(); }
    Harness h;
    RadarForm form{h.app()};
};

TEST_F(ControlArrayTest, ElementsAreFoundByTheirOwnIndexes) {
    EXPECT_TRUE(form.radarData.exists(4));
    EXPECT_FALSE(form.radarData.exists(3));
    EXPECT_EQ(form.radarData(4).Caption(), "cell 4");
    EXPECT_EQ(form.radarData[6].index(), 6);
    EXPECT_EQ(form.radarData.indices(), (std::vector<int>{0, 2, 4, 5, 6}));
    EXPECT_EQ(form.findControl("radarData", 5), &form.radarData(5));
    // The form lookup returns null for a gap, unlike radarData(3), which yields a scratch control
    // that can be used without a check.
    EXPECT_EQ(form.findControl("radarData", 3), nullptr);
}

TEST_F(ControlArrayTest, AMissingIndexIsHarmless) {
    form.radarData(3).setCaption("lost");
    form.radarData(3).setVisible(false);
    // The write went nowhere: a later read of the gap sees a fresh scratch control, and no
    // real element changed.
    EXPECT_EQ(form.radarData(3).Caption(), "");
    EXPECT_TRUE(form.radarData(3).Visible());
    for (int i : form.radarData.indices()) EXPECT_TRUE(form.radarData(i).Visible());
    EXPECT_EQ(form.radarData(2).Caption(), "cell 2");
}

TEST_F(ControlArrayTest, OneHandlerServesTheArrayWithTheIndex) {
    h.click("frmRadar", "radarData", 5);
    h.click("frmRadar", "radarData", 0);
    EXPECT_EQ(form.clicked, (std::vector<int>{5, 0}));
}

TEST_F(ControlArrayTest, ElementsAreResetAtLoadLikeAnyControl) {
    form.radarData(2).setCaption("runtime");
    // Loading again brings back the caption given before endDesign(), so the change made at run
    // time is lost.
    form.unload();
    form.load();
    EXPECT_EQ(form.radarData(2).Caption(), "cell 2");
}

TEST(ControlArrayEvents, TypeSpecificEventsCarryTheIndex) {
    Harness h;
    Form f{h.app(), "f"};
    ControlArray<SpinButton> spins{f, "Spin"};
    ControlArray<VScrollBar> bars{f, "Bar"};
    spins.add(1).Move(0, 0, 300, 600);
    bars.add(7).setMax(10);
    std::vector<int> ups, changes;
    // The handlers are set after the elements were added and must still reach them, so the array's
    // handler has to be looked up when the event fires.
    spins.onSpinUp = [&](int i) { ups.push_back(i); };
    bars.onChange = [&](int i) { changes.push_back(i); };
    f.Show();
    h.spin("f", "Spin", true, 1);
    // A value set from code raises onChange too, without any user input; the maximum of 10 set
    // above leaves room for 3.
    bars(7).setValue(3);
    EXPECT_EQ(ups, std::vector<int>{1});
    EXPECT_EQ(changes, std::vector<int>{7});
}

} // namespace
} // namespace plat
