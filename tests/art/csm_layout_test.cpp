/*
 * Checks the table that places every control, given in twips at 15 to a pixel, mostly after
 * toPixels has turned the places into pixel rectangles. Controls are measured from the corner of
 * their panel, or of their page if they have a container, so two places are compared only when
 * both panel and container match. The two helpers isGuarded and mayOverlap list the overlaps that
 * are wanted, and the general overlap test fails on others. Later tests pin array ranges, fixed
 * places and the rounding itself.
 */
#include "art/csm_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>

using art::ControlPlace;
using art::PixelRect;

namespace {

// Works one way only: the cover must come first, so callers try both orders. Naming the exact
// indices means that a cover lying over some other switch of the same bank still fails.
bool isGuarded(const ControlPlace& cover, const ControlPlace& other) {
    if (cover.name == "csm1jett")
        return other.name == "imgCSM1bf" &&
               (other.index == 1 || other.index == 3 || other.index == 5);
    if (cover.name == "EmergencyCover")
        return other.name == "imgCSM2bf" &&
               (other.index == 25 || other.index == 31 || other.index == 37);
    if (cover.name == "ECovr2") return other.name == "lesabort";
    return false;
}

// Pairs that share space by design: the centre screens, a cover over what it guards, the dot and
// its altitude label riding on the trajectory plot.
bool mayOverlap(const ControlPlace& a, const ControlPlace& b) {
    // Both must be centre screens; a screen lying over an ordinary control is not excused.
    if (art::isCentreScreen(a.name) && art::isCentreScreen(b.name)) return true;
    if (isGuarded(a, b) || isGuarded(b, a)) return true;
    auto rides = [](const ControlPlace& x, const ControlPlace& y) {
        return (x.name == "yellowDot" || x.name == "lblALT") && y.name == "imgVelocityDisplay";
    };
    // Either order is accepted because the order of a pair depends only on where the two stand in
    // the table. The dot and the label are excused over the plot, but not over each other.
    return rides(a, b) || rides(b, a);
}

std::string id(const ControlPlace& p) {
    return std::string(p.container) + "/" + std::string(p.name) + "(" + std::to_string(p.index) +
           ")";
}

} // namespace

TEST(CsmLayout, EveryControlIsNamedOnceAndHasASize) {
    // The key leaves out the panel because findPlace searches by name and index alone. The same
    // name and index on two panels would make that lookup ambiguous.
    std::set<std::pair<std::string, int>> seen;
    for (const ControlPlace& p : art::csmLayout()) {
        EXPECT_TRUE(seen.insert({std::string(p.name), p.index}).second)
            << "placed twice: " << id(p);
        EXPECT_GT(p.width, 0) << id(p);
        EXPECT_GT(p.height, 0) << id(p);
        EXPECT_GE(p.panel, 0);
        EXPECT_LE(p.panel, 3);
    }
}

TEST(CsmLayout, ControlsLieInsideTheirPanelOrPage) {
    for (const ControlPlace& p : art::csmLayout()) {
        // Panel 0 is allowed in the table but is none of the three panels, so there is no face to
        // hold the control against.
        if (p.panel == 0) continue;
        PixelRect outer = art::panelPixels(p.panel);
        if (!p.container.empty()) {
            const ControlPlace* page = art::findPlace(p.container);
            ASSERT_NE(page, nullptr) << id(p);
            // A page and its contents must share a panel, or the contents would be shown somewhere
            // other than their page.
            ASSERT_EQ(page->panel, p.panel) << id(p);
            const PixelRect r = art::toPixels(*page);
            // Only the size of the page is kept. Its contents are measured from its own corner, so
            // the bounds start at 0, 0 wherever the page sits on the panel.
            outer = {0, 0, r.w, r.h};
        }
        EXPECT_TRUE(art::toPixels(p).inside(outer)) << id(p);
    }
}

TEST(CsmLayout, NothingOverlapsExceptByDesign) {
    const auto& all = art::csmLayout();
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            const ControlPlace& a = all[i];
            const ControlPlace& b = all[j];
            // Equal numbers on different panels or pages are different spots, so such pairs cannot
            // collide.
            if (a.panel == 0 || a.panel != b.panel || a.container != b.container) continue;
            if (mayOverlap(a, b)) continue;
            EXPECT_FALSE(art::toPixels(a).overlaps(art::toPixels(b)))
                << id(a) << " overlaps " << id(b);
        }
    }
}

TEST(CsmLayout, CoversLieOverEveryControlTheyGuard) {
    const struct {
        const char* cover;
        const char* guarded;
        // Index -1 stands for a control that is not part of an array.
        std::initializer_list<int> indexes;
    } cases[] = {
        {"csm1jett", "imgCSM1bf", {1, 3, 5}},
        {"EmergencyCover", "imgCSM2bf", {25, 31, 37}},
        {"ECovr2", "lesabort", {-1}},
    };
    for (const auto& c : cases) {
        const ControlPlace* cover = art::findPlace(c.cover);
        ASSERT_NE(cover, nullptr) << c.cover;
        for (int index : c.indexes) {
            const ControlPlace* sw = art::findPlace(c.guarded, index);
            ASSERT_NE(sw, nullptr) << c.guarded << index;
            EXPECT_EQ(sw->panel, cover->panel);
            // Lying partly under the cover is not enough: a switch edge left showing would fail
            // here.
            EXPECT_TRUE(art::toPixels(*sw).inside(art::toPixels(*cover))) << c.guarded << index;
        }
    }
}

// The stage-jettison cover opens by moving down to top 4140: there it must uncover its switches
// and lie on nothing else.
TEST(CsmLayout, OpenedJettisonCoverFreesItsSwitchesAndCoversNothing) {
    // Works on a copy, so the table keeps the closed place for the other tests. The move from top
    // 3435 to 4140 is 47 pixels down.
    ControlPlace open = *art::findPlace("csm1jett");
    open.top = 4140;
    const PixelRect r = art::toPixels(open);
    EXPECT_TRUE(r.inside(art::panelPixels(1)));
    for (const ControlPlace& p : art::csmLayout()) {
        // The cover must be skipped because the table still holds its closed place. That ends at
        // 3435 + 855 = 4290, below the opened top of 4140, so the cover would be reported as lying
        // on itself. The guarded switches are not skipped, as they must now be free.
        if (p.panel != 1 || !p.container.empty() || p.name == "csm1jett") continue;
        EXPECT_FALSE(r.overlaps(art::toPixels(p))) << "the opened cover lies on " << id(p);
    }
}

TEST(CsmLayout, EveryIndexOfTheArraysIsPlacedOnItsPanel) {
    const struct {
        const char* name;
        int panel;
        // Both ends are included, so 0 to 13 means fourteen controls.
        int first, last;
    } arrays[] = {
        {"imgCSM1bf", 1, 0, 13}, {"imgCSM2bf", 2, 0, 39}, {"imgCSM3bf", 3, 0, 32},
        {"imgCSM2w", 2, 0, 19},  {"imgCSM3w", 3, 0, 11},  {"gCSM1", 1, 0, 4},
        {"gCSM3", 3, 0, 11},     {"imgCSM1mc", 1, 0, 5},  {"imgCSM1alt", 1, 0, 5},
        {"imgCSM1vel", 1, 0, 5}, {"imgCSM1pr", 1, 0, 3},  {"imgCSM1yr", 1, 0, 3},
        {"imgCSM1rr", 1, 0, 3},  {"imgCSM1td", 1, 0, 3},  {"Thrustdig", 1, 0, 2},
        {"VWarning", 1, 0, 1},   {"imgfreq", 3, 0, 3},    {"imgchan1", 3, 0, 2},
        {"imgfreq2", 3, 0, 3},   {"imgchan2", 3, 0, 2},   {"spsdata", 2, 0, 23},
        {"EcsData", 2, 0, 17},   {"CompData", 2, 0, 15},  {"GimbAData", 2, 0, 7},
        {"csminput", 2, 0, 13},  {"REButton", 2, 0, 1},   {"Temp", 2, 0, 1},
    };
    for (const auto& a : arrays) {
        for (int i = a.first; i <= a.last; ++i) {
            const ControlPlace* p = art::findPlace(a.name, i);
            ASSERT_NE(p, nullptr) << a.name << "(" << i << ")";
            EXPECT_EQ(p->panel, a.panel) << a.name << "(" << i << ")";
        }
        // Looks one index past the end, so an array that grew without its range being raised here
        // is noticed.
        EXPECT_EQ(art::findPlace(a.name, a.last + 1), nullptr) << a.name << " has a cell too many";
    }
    // This array has gaps at 1 and 3, so it cannot be given as a range above. The gaps are checked
    // as well as the cells that exist.
    for (int i : {0, 2, 4, 5, 6}) EXPECT_NE(art::findPlace("radarData", i), nullptr) << i;
    for (int i : {1, 3}) EXPECT_EQ(art::findPlace("radarData", i), nullptr) << i;
}

TEST(CsmLayout, KeepsThePlacesTheFormWasGiven) {
    const struct {
        const char* name;
        int index;
        // The marker works because none of the given values is itself -1, though some are
        // negative, such as a left of -30.
        int left, top, width, height; // -1: not given
    } given[] = {
        {"Picture1", -1, -30, -15, 9600, 7200},     {"Picture2", -1, -105, 0, 9600, 7200},
        {"Picture3", -1, -75, -45, 9630, 7230},     {"csm1jett", -1, -1, 3435, 2745, 855},
        {"EmergencyCover", -1, -1, -1, 2790, 1395}, {"FeedBack", -1, -1, -1, 1755, 375},
        {"cmdExit", 1, -1, -1, 900, 375},           {"yellowDot", -1, 650, 2350, -1, -1},
    };
    for (const auto& g : given) {
        const ControlPlace* p = art::findPlace(g.name, g.index);
        ASSERT_NE(p, nullptr) << g.name;
        if (g.left != -1) {
            EXPECT_EQ(p->left, g.left) << g.name;
        }
        if (g.top != -1) {
            EXPECT_EQ(p->top, g.top) << g.name;
        }
        if (g.width != -1) {
            EXPECT_EQ(p->width, g.width) << g.name;
        }
        if (g.height != -1) {
            EXPECT_EQ(p->height, g.height) << g.name;
        }
    }
}

TEST(CsmLayout, CentreScreensShareOneRectangleNearTheGivenPlace) {
    const char* screens[] = {"Update",    "ReentryScreen", "spsdisplay", "gimbalAngles",
                             "RadarScrn", "ECSdisplay",    "CSD",        "GNCS",
                             "inputcsm",  "radar"};
    const ControlPlace* first = art::findPlace(screens[0]);
    ASSERT_NE(first, nullptr);
    // A tolerance of 30 twips is two pixels.
    EXPECT_NEAR(first->left, 2250, 30);
    EXPECT_NEAR(first->top, 2070, 30);
    EXPECT_NEAR(first->width, 4140, 30);
    EXPECT_NEAR(first->height, 3150, 30);
    for (const char* s : screens) {
        const ControlPlace* p = art::findPlace(s);
        ASSERT_NE(p, nullptr) << s;
        EXPECT_TRUE(art::isCentreScreen(s));
        EXPECT_EQ(p->panel, 2) << s;
        // The first screen only has to be near the given place, but the others must match it to
        // the twip, so that changing screens leaves no edge of the previous one in view.
        EXPECT_EQ(std::tie(p->left, p->top, p->width, p->height),
                  std::tie(first->left, first->top, first->width, first->height))
            << s;
    }
    EXPECT_FALSE(art::isCentreScreen("Picture2"));
}

// The computer-status page moves its stage row to these tops; the row must stay on the page.
TEST(CsmLayout, StageRowOfTheComputerPageFitsAtEveryTopItIsMovedTo) {
    const ControlPlace* page = art::findPlace("CSD");
    ASSERT_NE(page, nullptr);
    // These tops are twips within the page. The page is a centre screen about 3150 high, so at the
    // lowest top, 2900, a label has only about 250 twips of height to use.
    for (int top : {2070, 2350, 2630, 2900}) {
        for (int i = 12; i <= 15; ++i) {
            const ControlPlace* label = art::findPlace("CompData", i);
            ASSERT_NE(label, nullptr);
            EXPECT_LE(top + label->height, page->height) << "top " << top;
        }
    }
}

TEST(CsmLayout, PixelRectsRoundOutward) {
    // The left and top edges round down, 650 / 15 = 43.3 to 43 and 2350 / 15 = 156.7 to 156, while
    // the far edges round up. The rectangle therefore becomes 61 pixels wide, though 900 twips
    // alone would be 60.
    const PixelRect r = art::toPixels({1, "", "x", -1, 650, 2350, 900, 195});
    EXPECT_EQ(r.x, 43);
    EXPECT_EQ(r.y, 156);
    EXPECT_EQ(r.right(), 104);  // (650 + 900) / 15 = 103.3
    EXPECT_EQ(r.bottom(), 170); // (2350 + 195) / 15 = 169.7
    // Places may start left of or above the panel, so negative twips must keep their sign; here
    // they divide evenly.
    const PixelRect n = art::toPixels({0, "", "x", -1, -30, -15, 9600, 7200});
    EXPECT_EQ(n.x, -2);
    EXPECT_EQ(n.y, -1);
}
