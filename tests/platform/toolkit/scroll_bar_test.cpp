/*
 * Checks when a vertical scroll bar fires its change event and with what value, whether code, a
 * click or a drag moves it. The bar's handler in ScrollForm appends the new value to changes and
 * then calls the form's own onChange, through which a test can react from within the event. Tests
 * read changes as the exact sequence of events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/harness.h"
#include "platform/toolkit/controls.h"

namespace plat {
namespace {

class ScrollForm : public Form {
public:
    explicit ScrollForm(Application& app) : Form(app, "frmScroll") {
        setScaleMode(kScalePixels);
        setWidth(300 * 15);
        setHeight(300 * 15);
        Thrust.Move(10, 10, 17, 200);
        Thrust.setMin(0);
        Thrust.setMax(105);
        Thrust.setSmallChange(1);
        Thrust.setLargeChange(10);
        // The value is recorded before the hook runs, so when the hook sets another value the
        // outer change still comes first in the list. The hook is optional, and calling an empty
        // std::function would throw.
        Thrust.onChange = [this] {
            changes.push_back(Thrust.Value());
            if (onChange) onChange();
        };
        endDesign();
    }
    VScrollBar Thrust{*this, "Thrust"};
    std::vector<int> changes;
    std::function<void()> onChange;
};

class ScrollBarTest : public ::testing::Test {
protected:
    ScrollBarTest() { form.Show(); }
    Harness h;
    ScrollForm form{h.app()};
};

TEST_F(ScrollBarTest, CodeSettingAValueFiresChangeOnceAndAnUnchangedValueNotAtAll) {
    form.Thrust.setValue(40);
    EXPECT_EQ(form.changes, std::vector<int>{40});
    form.Thrust.setValue(40);
    EXPECT_EQ(form.changes, std::vector<int>{40});
}

// 500 becomes 105 and -3 becomes 0; each differs from the value before it, so both fire.
TEST_F(ScrollBarTest, ValuesAreClampedIntoTheRange) {
    form.Thrust.setValue(500);
    form.Thrust.setValue(-3);
    EXPECT_EQ(form.changes, (std::vector<int>{105, 0}));
}

// Setting 105 runs the handler, which sets 100 and so fires again inside the first call. That
// inner run finds 100 not above 100 and sets nothing, which ends the recursion.
TEST_F(ScrollBarTest, ChangeReentersFromItsOwnHandler) {
    form.onChange = [&] {
        if (form.Thrust.Value() > 100) form.Thrust.setValue(100);
    };
    form.Thrust.setValue(105);
    EXPECT_EQ(form.changes, (std::vector<int>{105, 100}));
    EXPECT_EQ(form.Thrust.Value(), 100);
}

// From 0, two small changes of 1 give 1 and 2, the large change of 10 gives 12, and the up arrow
// takes it back to 11.
TEST_F(ScrollBarTest, ArrowAndTrackClicksStepByTheirChanges) {
    const Rect r = form.Thrust.desktopRectPx();
    h.clickAt(r.x + 8, r.bottom() - 2); // down arrow: toward Max
    h.clickAt(r.x + 8, r.bottom() - 2); // a quick second press is another step, not a double
    h.clickAt(r.x + 8, r.y + 150);      // the track below the thumb
    h.clickAt(r.x + 8, r.y + 2);        // up arrow
    EXPECT_EQ(form.changes, (std::vector<int>{1, 2, 12, 11}));
}

TEST_F(ScrollBarTest, DraggingTheThumbScrollsAndChangesOnRelease) {
    int scrolls = 0;
    form.Thrust.onScroll = [&] { ++scrolls; };
    const Rect r = form.Thrust.desktopRectPx();
    // Two pixels into the thumb, so that the press grabs it and does not land on the track or an
    // arrow.
    const int thumb = r.y + form.Thrust.thumbTopPx() + 2;
    InputEvent e;
    e.x = r.x + 8;
    e.y = thumb;
    e.kind = InputEvent::Kind::MouseDown;
    h.app().desktop().dispatch(e);
    e.kind = InputEvent::Kind::MouseMove;
    e.y = thumb + 60;
    h.app().desktop().dispatch(e);
    EXPECT_GT(scrolls, 0);
    // Moving the thumb reports scrolls alone; the change waits for the release.
    EXPECT_TRUE(form.changes.empty());
    e.kind = InputEvent::Kind::MouseUp;
    h.app().desktop().dispatch(e);
    ASSERT_EQ(form.changes.size(), 1u);
    // Over the bar's full 200 pixels a drag of 60 would give about 31 of 105; the arrows and the
    // thumb shorten the travel, so more than 40 is expected.
    EXPECT_GT(form.changes[0], 40);
}

// With Min at 500 and Max at 0, the value 500 sits at the Min end, and one small step toward Max
// takes 1 off it.
TEST_F(ScrollBarTest, MaxBelowMinRunsTheValueTheOtherWay) {
    form.Thrust.setMin(500);
    form.Thrust.setMax(0);
    form.changes.clear();
    form.Thrust.setValue(500);
    const Rect r = form.Thrust.desktopRectPx();
    h.clickAt(r.x + 8, r.bottom() - 2); // down arrow: toward Max, so down in number
    EXPECT_EQ(form.Thrust.Value(), 499);
}

} // namespace
} // namespace plat
