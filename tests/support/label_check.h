#pragma once
// What both consoles' screenshot tests check of a panel's printed labels: each label has ink in
// the panel's picture, and the composited screen shows that picture unchanged over the label's
// box, so nothing covers it.
#include <gtest/gtest.h>

#include <span>

#include "art/panel_types.h"
#include "platform/graphics/surface.h"
#include "platform/toolkit/geometry.h"

namespace testing_support {

// The number of labels of panel `p` checked.
inline int expectLabelsShown(const plat::Surface& shot, const plat::Surface& picture,
                             const plat::Rect& at, std::span<const art::ControlLabel> labels,
                             art::PixelRect (*labelBox)(const art::ControlLabel&), int p) {
    int checked = 0;
    for (const art::ControlLabel& l : labels) {
        if (l.panel != p) continue;
        const art::PixelRect box = labelBox(l);
        int printed = 0, differing = 0;
        for (int y = box.y; y < box.bottom(); ++y)
            for (int x = box.x; x < box.right(); ++x) {
                const plat::Pixel want = picture.get(x, y);
                if (want == 0xFFFFFFFFu) ++printed;
                if (shot.get(at.x + x, at.y + y) != want) ++differing;
            }
        EXPECT_GT(printed, 0) << l.control << "(" << l.index << ") label has no ink";
        EXPECT_EQ(differing, 0) << l.control << "(" << l.index << ") label is covered";
        ++checked;
    }
    return checked;
}

} // namespace testing_support
