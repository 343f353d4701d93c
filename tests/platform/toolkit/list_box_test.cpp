/*
 * Checks, by counting text-coloured pixels, that a list box draws its last whole row and nothing
 * of the row that would be cut off below it.
 */
#include <gtest/gtest.h>

#include "platform/graphics/text.h"
#include "platform/headless/harness.h"
#include "platform/toolkit/controls.h"

namespace plat {
namespace {

// A log as the close-in docking screens keep it: more lines than the box holds whole.
class LogForm : public Form {
public:
    explicit LogForm(Application& app) : Form(app, "frmLog") {
        setScaleMode(kScalePixels);
        // The form's own size is in twips, 15 to a pixel, even with the pixel scale set; List1 is
        // placed in pixels.
        setWidth(300 * 15);
        setHeight(300 * 15);
        List1.Move(10, 10, 134, 99);
        List1.setForeColor(0xFF00FF00u);
        List1.setBackColor(0xFF008000u);
        endDesign();
    }
    ListBox List1{*this, "List1"};
};

TEST(ListBoxLook, ShowsWholeRowsOnlyAndNoSliverOfTheNext) {
    Harness h;
    LogForm form(h.app());
    form.Show();
    for (int k = 0; k < 12; ++k) form.List1.AddItem("RCS BURST FWD", 0);
    const Surface* look = form.List1.look();
    ASSERT_NE(look, nullptr);
    const int rows = form.List1.visibleRows();
    const int lh = lineHeight(FontSpec{});
    ASSERT_GT(lh, 0);
    // Rows start 2 pixels down. With a line height of 13, for instance, 7 rows would end at 93 and
    // leave 4 pixels before the limit of 97.
    ASSERT_LT(2 + rows * lh, look->height() - 2) << "the box holds whole rows: no sliver to test";
    // Counts pixels of the exact text colour, alpha masked off, from top up to but not including
    // bottom; 4 pixels at either side are left out.
    auto inkIn = [&](int top, int bottom) {
        int ink = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 4; x < look->width() - 4; ++x)
                ink += (look->get(x, y) & 0xFFFFFFu) == 0x00FF00u;
        return ink;
    };
    EXPECT_GT(inkIn(2 + (rows - 1) * lh, 2 + rows * lh), 0) << "the last whole row";
    EXPECT_EQ(inkIn(2 + rows * lh, look->height() - 2), 0) << "a cut-off row under it";
}

} // namespace
} // namespace plat
