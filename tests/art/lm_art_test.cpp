// The LM console's layout, labels, lamp faces and panel pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "art/caution_legends.h"
#include "art/csm_layout.h"
#include "art/csm_panels.h"
#include "art/lamp_faces.h"
#include "art/lm_labels.h"
#include "art/lm_lamps.h"
#include "art/lm_layout.h"
#include "art/lm_panels.h"
#include "platform/graphics/bmp.h"
#include "platform/graphics/text.h"

using art::ControlPlace;
using art::PixelRect;

namespace {

// Names a control in failure messages as container, slash, name and index. A control set directly
// on a panel has an empty container, so the text starts with the slash, as in "/imgLM1bf(3)".
std::string id(const ControlPlace& p) {
    return std::string(p.container) + "/" + std::string(p.name) + "(" + std::to_string(p.index) +
           ")";
}

// Pairs that share space by design: the six screens of panel 3, the ascent pictures over the
// radar display.
bool mayOverlap(const ControlPlace& a, const ControlPlace& b) {
    // Any two screens are excused, whichever pair it is, because all six occupy nearly the same
    // rectangle.
    if (art::isLmScreen(a.name) && art::isLmScreen(b.name)) return true;
    // The lambda knows one order only, the ascent pictures first. The caller passes controls in
    // layout order, so both orders are tried below.
    auto over = [](const ControlPlace& x, const ControlPlace& y) {
        return x.name == "AscentPics" && y.name == "raddisplay";
    };
    return over(a, b) || over(b, a);
}

} // namespace

TEST(LmLayout, EveryControlIsNamedOnceAndLiesInsideItsPanelOrBox) {
    // The key is name plus index without the container, so the same name and index in two
    // different containers also counts as placed twice.
    std::set<std::pair<std::string, int>> seen;
    for (const ControlPlace& p : art::lmLayout()) {
        EXPECT_TRUE(seen.insert({std::string(p.name), p.index}).second)
            << "placed twice: " << id(p);
        EXPECT_GT(p.width, 0) << id(p);
        EXPECT_GT(p.height, 0) << id(p);
        // Name and size are checked for every entry. The bounds check is only for controls set
        // directly on a numbered panel, because the panel rectangle is no measure for panel 0 or
        // for a control held in a container.
        if (p.panel == 0 || !p.container.empty()) continue;
        EXPECT_TRUE(art::toPixels(p).inside(art::lmPanelPixels())) << id(p);
    }
}

TEST(LmLayout, NothingOverlapsExceptByDesign) {
    const auto& all = art::lmLayout();
    // Starting j at i + 1 visits each pair once and never compares a control with itself.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            const ControlPlace& a = all[i];
            const ControlPlace& b = all[j];
            // Only controls with the same panel and the same container can be compared. Testing
            // a.panel for 0 is enough, since b must then be on the same panel.
            if (a.panel == 0 || a.panel != b.panel || a.container != b.container) continue;
            if (mayOverlap(a, b)) continue;
            EXPECT_FALSE(art::toPixels(a).overlaps(art::toPixels(b)))
                << id(a) << " overlaps " << id(b);
        }
}

TEST(LmLayout, EveryIndexOfTheArraysIsPlacedOnItsPanel) {
    // Both first and last are inclusive, so {"cmdExit", 3, 0, 0} is an array with the single index
    // 0.
    const struct {
        const char* name;
        int panel;
        int first, last;
    } arrays[] = {
        {"imgLM1bf", 1, 0, 8},  {"imgLM2bf", 2, 0, 22}, {"imgLM3bf", 3, 0, 36},
        {"imgLM1w", 1, 0, 7},   {"imgLM2w", 2, 0, 11},  {"gLM1", 1, 0, 2},
        {"gLM2", 2, 0, 2},      {"gLM3", 3, 0, 5},      {"Thrustdig", 1, 0, 2},
        {"imgLM1td", 1, 0, 3},  {"imgLM1mc", 1, 0, 5},  {"imgLM1pr", 1, 0, 3},
        {"imgLM1yr", 1, 0, 3},  {"imgLM1rr", 1, 0, 3},  {"imgLM1alt", 1, 0, 5},
        {"imgLM1vel", 1, 0, 5}, {"imgfreq", 3, 0, 3},   {"imgchan1", 3, 0, 2},
        {"imgfreq2", 3, 0, 3},  {"imgchan2", 3, 0, 2},  {"Grates", 3, 0, 3},
        {"LMD", 3, 0, 9},       {"LMCS", 3, 0, 11},     {"inputdigs", 3, 0, 15},
        {"cmdExit", 3, 0, 0},
    };
    for (const auto& a : arrays) {
        for (int i = a.first; i <= a.last; ++i) {
            const ControlPlace* p = art::findLmPlace(a.name, i);
            // This has to be an assertion that stops the test, since p is dereferenced on the next
            // line.
            ASSERT_NE(p, nullptr) << a.name << "(" << i << ")";
            EXPECT_EQ(p->panel, a.panel) << a.name << "(" << i << ")";
        }
        // One step past the end must find nothing, which fixes the exact size: imgLM1bf must
        // resolve for 0 to 8 and return null for 9.
        EXPECT_EQ(art::findLmPlace(a.name, a.last + 1), nullptr)
            << a.name << " has a cell too many";
    }
}

TEST(LmLayout, KeepsThePlacesTheFormWasGiven) {
    // Left and top are always compared and may be negative, as with Picture1 at top -120. Only
    // width and height use -1 to mean that no value was given.
    const struct {
        const char* name;
        int left, top, width, height; // -1: not given
    } given[] = {
        {"Picture1", 30, -120, -1, -1},         {"picture2", -60, -60, -1, -1},
        {"Picture3", -50, -30, -1, -1},         {"leftWin", 255, 660, 3690, 5895},
        {"RightWin", 5700, 570, 3630, 5925},    {"RightWindow", -315, -150, 4230, 6450},
        {"raddisplay", 2820, 2070, 2310, 1665}, {"AscentPics", 2760, 2040, -1, -1},
        {"FeedBack2", 360, 4725, 1200, 375},    {"lunastrip", 12885, 105, -1, -1},
    };
    for (const auto& g : given) {
        const ControlPlace* p = art::findLmPlace(g.name);
        ASSERT_NE(p, nullptr) << g.name;
        EXPECT_EQ(p->left, g.left) << g.name;
        EXPECT_EQ(p->top, g.top) << g.name;
        // A size of -1 fails this test, so the layout may then hold any width; the height is
        // treated in the same way below.
        if (g.width >= 0) {
            EXPECT_EQ(p->width, g.width) << g.name;
        }
        if (g.height >= 0) {
            EXPECT_EQ(p->height, g.height) << g.name;
        }
    }
    // Only the size is pinned for this window, which matches RightWindow in the table above.
    const ControlPlace* left = art::findLmPlace("LeftWindow");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->width, 4230);
    EXPECT_EQ(left->height, 6450);
    // The six screens stack at about 510, 645, about 2400 by 2175.
    for (const char* s :
         {"LMUpdate", "CurveBox", "gimbledisplay", "lmdata", "CompStatus", "inputLM"}) {
        const ControlPlace* p = art::findLmPlace(s);
        ASSERT_NE(p, nullptr) << s;
        EXPECT_EQ(p->panel, 3) << s;
        // The tolerance of 30 accepts a left edge from 480 to 540, and the top edge from 615 to
        // 675, so small offsets between the screens are allowed.
        EXPECT_NEAR(p->left, 510, 30) << s;
        EXPECT_NEAR(p->top, 645, 30) << s;
    }
}

// Works in two passes. The first goes from the switches to the labels and finds missing ones; the
// second goes from each label to its group, the controls and the other labels and finds badly
// placed ones.
TEST(LmLabels, EverySwitchThatIsShownHasALabelInItsGroupClearOfEveryControl) {
    const struct {
        const char* bank;
        int panel, last;
    } banks[] = {{"imgLM1bf", 1, 8}, {"imgLM2bf", 2, 22}, {"imgLM3bf", 3, 36}};
    for (const auto& b : banks)
        for (int i = 0; i <= b.last; ++i) {
            // Switch 18 of panel 2 must have no label. Comparing the two booleans catches both
            // errors: a label on the hidden switch and a missing label on any other.
            const bool hidden = b.panel == 2 && i == 18;
            const art::ControlLabel* l = art::findLmLabel(b.panel, b.bank, i);
            EXPECT_EQ(l == nullptr, hidden) << b.bank << "(" << i << ")";
        }
    for (const art::ControlLabel& l : art::lmLabels()) {
        const std::string what = std::string(l.control) + "(" + std::to_string(l.index) + ")";
        const PixelRect box = art::lmLabelBox(l);
        ASSERT_GT(box.w, 0) << what;
        const art::PanelGroup* g = art::findLmGroup(l.panel, l.group);
        ASSERT_NE(g, nullptr) << what;
        // The label must keep 2 pixels from the group's sides, 8 from its top and 1 from its
        // bottom. A group at 100,50 sized 60 by 40 leaves 102,58 sized 56 by 31.
        EXPECT_TRUE(box.inside({g->x + 2, g->y + 8, g->w - 4, g->h - 9}))
            << what << " leaves its group";
        // The type size comes from the group, so all labels of one group are measured at the same
        // size.
        EXPECT_TRUE(art::fitText(l.text, box.w, box.h, g->labelPoints).fits)
            << what << " does not fit";
        for (const ControlPlace& p : art::lmLayout()) {
            if (p.panel != l.panel || !p.container.empty()) continue;
            EXPECT_FALSE(box.overlaps(art::toPixels(p))) << what << " lies on " << id(p);
        }
        // A label is told from itself by its address. That relies on lmLabels handing out the same
        // list on each call; with fresh copies every label would appear to lie on itself.
        for (const art::ControlLabel& o : art::lmLabels())
            if (&o != &l && o.panel == l.panel) {
                EXPECT_FALSE(box.overlaps(art::lmLabelBox(o)))
                    << what << " lies on " << o.control << o.index;
            }
    }
}

TEST(CautionLegends, EveryCautionLampOfBothConsolesHasItsOwnLegendThatFitsItsFace) {
    if (!plat::fontsAvailable()) GTEST_SKIP() << "no font to measure with";
    const struct {
        const char* lamps;
        int count;
        bool lm;
    } arrays[] = {{"imgCSM2w", 20, false},
                  {"imgCSM3w", 12, false},
                  {"imgLM1w", 8, true},
                  {"imgLM2w", 12, true}};
    std::set<std::string> seen;
    for (const auto& a : arrays) {
        // The expected counts are written out here, so adding or removing a lamp means changing
        // this table too.
        EXPECT_EQ(art::cautionLampCount(a.lamps), a.count);
        for (int i = 0; i < a.count; ++i) {
            const std::string legend(art::cautionLegend(a.lamps, i));
            EXPECT_FALSE(legend.empty()) << a.lamps << i;
            // The first five letters separate the consoles: "imgCS" for imgCSM2w and imgCSM3w,
            // "imgLM" for imgLM1w and imgLM2w. A legend may therefore appear on both consoles, but
            // only once within either, even across its two panels.
            EXPECT_TRUE(seen.insert(std::string(a.lamps).substr(0, 5) + legend).second)
                << a.lamps << i << " repeats " << legend;
            const ControlPlace* p =
                a.lm ? art::findLmPlace(a.lamps, i) : art::findPlace(a.lamps, i);
            ASSERT_NE(p, nullptr) << a.lamps << i;
            const PixelRect r = art::toPixels(*p);
            EXPECT_TRUE(art::fitLampLegend(legend, r.w, r.h).fits) << a.lamps << i << " " << legend;
        }
        // The index just past the last lamp must give an empty legend.
        EXPECT_TRUE(art::cautionLegend(a.lamps, a.count).empty());
    }
}

TEST(LmLamps, EachLampHasALitPictureOfItsSizeWithItsLegend) {
    for (const char* c : {"imgLM1w", "imgLM2w", "imgMAlarm", "imgLM3AOS"}) {
        const int count = art::cautionLampCount(c);
        // A count of 0 means a single control, which is looked up with index -1. The loop then
        // runs once, from -1 up to but not including 0; with a count of 8 it runs from 0 to 7.
        for (int i = count ? 0 : -1; i < (count ? count : 0); ++i) {
            const plat::Surface s = art::drawLmLamp(c, i);
            const ControlPlace* p = art::findLmPlace(c, i);
            ASSERT_NE(p, nullptr) << c << i;
            EXPECT_EQ(s.width(), art::toPixels(*p).w) << c << i;
            EXPECT_EQ(s.height(), art::toPixels(*p).h) << c << i;
        }
    }
    EXPECT_TRUE(art::drawLmLamp("imgLM3bf", 2).empty()) << "a switch is not a lamp";
    // Returns instead of skipping because the size checks above have already run and need no font.
    // Without one the legends could not tell the two lamps apart.
    if (!plat::fontsAvailable()) return;
    EXPECT_NE(art::drawLmLamp("imgLM1w", 0).pixels(), art::drawLmLamp("imgLM1w", 1).pixels())
        << "lamps are told apart by their legends";
}

TEST(LmPanels, TheLmConsoleIsToldFromTheCsmConsoleAtAGlance) {
    for (int panel = 1; panel <= 3; ++panel) {
        const plat::Surface lm = art::drawLmPanel(panel);
        // The size is asserted first so that the point 3,470 sampled below is known to lie inside
        // the picture.
        ASSERT_EQ(lm.width(), 640);
        ASSERT_EQ(lm.height(), 480);
        const plat::Surface csm = art::drawCsmPanel(panel);
        // The bare faces differ in colour: sample a corner well away from any control.
        EXPECT_NE(lm.get(3, 470), csm.get(3, 470)) << panel;
    }
    // Panels are numbered 1 to 3, and a number on either side of that range gives an empty
    // picture.
    EXPECT_TRUE(art::drawLmPanel(0).empty());
    EXPECT_TRUE(art::drawLmPanel(4).empty());
}

// With TAUREL_ART_OUT set, the panels and their layout views are written there to be looked at.
TEST(LmPanels, WritesPicturesForLookingAt) {
    // An empty value counts as unset; otherwise the files would be written to the root directory.
    const char* out = std::getenv("TAUREL_ART_OUT");
    if (out == nullptr || *out == '\0') GTEST_SKIP() << "TAUREL_ART_OUT not set";
    for (int panel = 1; panel <= 3; ++panel) {
        const std::string base = std::string(out) + "/lm_panel" + std::to_string(panel);
        // Each panel gives two files, for example lm_panel1.png and lm_panel1_layout.png.
        EXPECT_TRUE(plat::savePngFile(art::drawLmPanel(panel), base + ".png"));
        EXPECT_TRUE(plat::savePngFile(art::drawLmPanelDebug(panel), base + "_layout.png"));
    }
}
