// The cover pictures: a closed cover is as large as its place, so it hides what it guards; an
// opened one leaves every guarded control free. And the keypad keys, each with its legend.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/csm_covers.h"
#include "art/csm_keypad.h"
#include "art/csm_layout.h"

namespace {

using art::CoverPicture;

// The cover's pixel rectangle with the picture's size, at top `topTwips` (its design top if -1).
art::PixelRect placed(const char* cover, CoverPicture picture, int topTwips = -1) {
    art::ControlPlace p = *art::findPlace(cover);
    if (topTwips >= 0) p.top = topTwips;
    const plat::Surface s = art::drawCsmCover(picture);
    art::PixelRect r = art::toPixels(p);
    r.w = s.width();
    r.h = s.height();
    return r;
}

struct Guard {
    const char* cover;
    CoverPicture closed, open;
    int closedTop, openTop; // twips; -1 the design top
    const char* guarded;
    std::initializer_list<int> indices;
};

const Guard kGuards[] = {
    {"csm1jett",
     CoverPicture::JettisonClosed,
     CoverPicture::JettisonOpen,
     3450,
     4140,
     "imgCSM1bf",
     {1, 3, 5}},
    {"EmergencyCover",
     CoverPicture::SafetyClosed,
     CoverPicture::SafetyOpen,
     -1,
     -1,
     "imgCSM2bf",
     {25, 31, 37}},
};

TEST(CsmCovers, AClosedCoverHidesItsSwitchesAndAnOpenedOneLeavesThemFree) {
    for (const Guard& g : kGuards) {
        const art::PixelRect closed = placed(g.cover, g.closed, g.closedTop);
        const art::PixelRect open = placed(g.cover, g.open, g.openTop);
        for (int i : g.indices) {
            const art::PixelRect sw = art::toPixels(*art::findPlace(g.guarded, i));
            EXPECT_TRUE(sw.inside(closed)) << g.cover << " closed over " << i;
            EXPECT_FALSE(sw.overlaps(open)) << g.cover << " open over " << i;
        }
    }
}

TEST(CsmCovers, TheLaunchEscapeCoverKeepsItsFrameRoundTheButton) {
    const art::PixelRect button = art::toPixels(*art::findPlace("lesabort"));
    for (CoverPicture p : {CoverPicture::LesClosed, CoverPicture::LesOpen})
        EXPECT_TRUE(button.inside(placed("ECovr2", p))) << static_cast<int>(p);
    // The lid stands up above the button once open: what shows of the cover is not the
    // closed lid.
    const plat::Surface open = art::drawCsmCover(CoverPicture::LesOpen);
    const plat::Surface closed = art::drawCsmCover(CoverPicture::LesClosed);
    const art::PixelRect cover = art::toPixels(*art::findPlace("ECovr2"));
    const int y = button.y - cover.y + button.h + 2;
    EXPECT_NE(open.get(4, y), closed.get(4, y));
}

TEST(CsmCovers, EachPictureHasItsOwnFileOnTheDrive) {
    std::set<std::string> paths;
    for (int c = 0; c <= static_cast<int>(CoverPicture::SafetyOpen); ++c)
        paths.insert(std::string(art::coverPicturePath(static_cast<CoverPicture>(c))));
    EXPECT_EQ(paths.size(), 6u);
    EXPECT_EQ(art::coverPicturePath(CoverPicture::LesOpen), "\\panels\\csm\\CSM1COVR.BMP");
    EXPECT_EQ(art::coverPicturePath(CoverPicture::SafetyOpen), "\\PANELS\\CSM\\CSM2CVRB.BMP");
}

TEST(CsmKeypad, EveryKeyFillsItsPlaceAndShowsItsLegend) {
    for (int k = 0; k <= 13; ++k) {
        const plat::Surface key = art::drawCsmPadKey(k, k == 10 ? "ENTR" : "7");
        const art::PixelRect r = art::toPixels(*art::findPlace("csminput", k));
        ASSERT_EQ(key.width(), r.w) << k;
        ASSERT_EQ(key.height(), r.h) << k;
        int ink = 0;
        for (int y = 4; y < r.h - 4; ++y)
            for (int x = 4; x < r.w - 4; ++x) ink += key.get(x, y) == 0xFFE8F0E8u;
        EXPECT_GT(ink, 0) << "key " << k << " has no legend";
    }
    EXPECT_TRUE(art::drawCsmPadKey(14, "?").empty());
}

} // namespace
