// Every verdict shows whole: at the size and wrapping the start-up gives the backdrop's text,
// each text's lines fit inside the label, none runs past its bottom or its sides. With
// TAUREL_SCREENSHOT_DIR set, each verdict is also written there as a PNG to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "frame/verdict_texts.h"
#include "mission_fixture.h"
#include "platform/graphics/text.h"

namespace {

using frame_test::kSecond;

TEST(VerdictFit, EveryVerdictTextShowsWholeInItsLabel) {
    frame_test::MissionFixture m;
    // The start-up lays the backdrop out; stop at the run loop's first pass.
    m.h.run([&] { m.prog.run(); }, 3 * kSecond, [&] { return m.prog.frmLunar.isLoaded(); });
    BackDropForm& back = m.prog.BackDrop;
    ASSERT_EQ(back.BackText.Width(), 320);
    ASSERT_EQ(back.BackText.Height(), 168);

    std::set<std::string> seen;
    for (bool problem : {false, true})
        for (int code = 0; code <= 200; ++code) {
            const std::string text(verdictText(static_cast<int16_t>(code), problem));
            if (text.empty() || !seen.insert(text).second) continue;
            back.ShowVerdict(static_cast<int16_t>(code));
            const plat::Label& label = back.BackText;
            const auto lines = label.layoutLines();
            const int lh = plat::lineHeight(label.font());
            EXPECT_LE(static_cast<int>(lines.size()) * lh, label.heightPx())
                << "code " << code << ": " << lines.size() << " lines, the last is cut";
            for (const std::string& line : lines)
                EXPECT_LE(plat::textWidth(line, label.font()), label.widthPx())
                    << "code " << code << ": \"" << line << "\" runs out of the label";

            // And on screen: the last line's ink lies inside the label.
            const plat::Surface& desk = m.h.app().composite();
            const plat::Rect r = label.desktopRectPx();
            int inkBelow = 0;
            for (int y = r.y + r.h; y < std::min(r.y + r.h + lh, desk.height()); ++y)
                for (int x = r.x; x < r.x + r.w; ++x)
                    if (desk.get(x, y) != 0xFF000000u) ++inkBelow;
            EXPECT_EQ(inkBelow, 0) << "code " << code;
            if (const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR"))
                m.h.screenshot(std::string(dir) + "/verdict-" + std::to_string(code) + ".png");
        }
    EXPECT_GT(seen.size(), 40u);
}

} // namespace
