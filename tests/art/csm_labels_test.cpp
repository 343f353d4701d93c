/*
 * Checks the tables of labels, groups and captions against the control layout, with positions
 * compared as pixel rectangles. A label points to its control by name and index and to its frame
 * by panel and group, so the tests follow those two links first and then ask whether the boxes lie
 * inside or clear of one another. Positions count only within one panel, which is why pairs from
 * different panels are passed over. The tests that measure text skip themselves when no font is
 * available.
 */
#include "art/csm_labels.h"

#include <gtest/gtest.h>

#include <string>

#include "art/csm_panels.h"
#include "platform/graphics/text.h"

using art::ControlLabel;
using art::PixelRect;

namespace {

PixelRect groupRect(const art::PanelGroup& g) {
    return {g.x, g.y, g.w, g.h};
}

// Gives failure messages a form such as panel 1 imgCSM1bf(6) "PANEL CSM-2", enough to find the
// entry in the table.
std::string id(const ControlLabel& l) {
    return "panel " + std::to_string(l.panel) + " " + std::string(l.control) + "(" +
           std::to_string(l.index) + ") \"" + std::string(l.text) + "\"";
}

} // namespace

TEST(CsmLabels, EverySwitchOfEveryPanelHasOneLabel) {
    // Indices start at 0, so a count of 14 covers 0 to 13. A switch added to a bank needs its
    // count raised here, or its label goes unchecked by this test.
    const struct {
        int panel;
        const char* bank;
        int count;
    } banks[] = {{1, "imgCSM1bf", 14}, {2, "imgCSM2bf", 40}, {3, "imgCSM3bf", 33}};
    for (const auto& b : banks) {
        for (int i = 0; i < b.count; ++i) {
            // Counting over the whole table catches a duplicate as well as a gap; a lookup that
            // returns one label could not tell one match from two.
            int found = 0;
            for (const ControlLabel& l : art::csmLabels())
                if (l.panel == b.panel && l.control == b.bank && l.index == i) ++found;
            EXPECT_EQ(found, 1) << b.bank << "(" << i << ")";
        }
    }
}

TEST(CsmLabels, LabelsNameTheirSwitchesAsThePanelsPrintThem) {
    const struct {
        int panel;
        int index;
        const char* text;
    } cases[] = {
        {1, 6, "PANEL CSM-2"},  {1, 7, "PANEL CSM-3"},     {1, 9, "SATURN S1 SII S4"},
        {2, 6, "INT POWER"},    {2, 7, "CSM SYSTEM"},      {2, 27, "PANEL CSM-1"},
        {2, 33, "PANEL CSM-3"}, {2, 35, "ANT. MAST OMNI"}, {3, 8, "CSM BREAKER"},
        {3, 12, "PANEL CSM-1"}, {3, 19, "PANEL CSM-2"},    {3, 26, "PANEL LM-1"},
    };
    // Indexed directly by panel number; the empty first entry fills slot 0, as panels count from
    // 1.
    const char* banks[] = {"", "imgCSM1bf", "imgCSM2bf", "imgCSM3bf"};
    for (const auto& c : cases) {
        const ControlLabel* l = art::findLabel(c.panel, banks[c.panel], c.index);
        ASSERT_NE(l, nullptr) << c.text;
        EXPECT_EQ(l->text, c.text);
    }
}

TEST(CsmLabels, EachLabelAndItsControlSitInsideTheGroupFrame) {
    for (const ControlLabel& l : art::csmLabels()) {
        const art::PanelGroup* g = art::findGroup(l.panel, l.group);
        ASSERT_NE(g, nullptr) << id(l);
        const art::ControlPlace* p = art::findPlace(l.control, l.index);
        ASSERT_NE(p, nullptr) << id(l);
        // The place is looked up by name and index alone, so its panel must be compared too.
        // Otherwise the frame of one panel could be measured against a control on another.
        EXPECT_EQ(p->panel, l.panel) << id(l);
        EXPECT_TRUE(art::toPixels(*p).inside(groupRect(*g))) << id(l) << " outside " << g->title;
        EXPECT_TRUE(art::labelBox(l).inside(groupRect(*g))) << id(l) << " outside " << g->title;
    }
}

TEST(CsmLabels, GroupsDoNotOverlapAndStayOnTheirPanel) {
    const auto& groups = art::csmGroups();
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_TRUE(groupRect(groups[i]).inside(art::panelPixels(groups[i].panel)))
            << groups[i].title;
        // Starting at i + 1 takes each pair once and never sets a group against itself.
        for (size_t j = i + 1; j < groups.size(); ++j) {
            if (groups[i].panel != groups[j].panel) continue;
            EXPECT_FALSE(groupRect(groups[i]).overlaps(groupRect(groups[j])))
                << groups[i].title << " / " << groups[j].title;
        }
    }
}

// A label that a control covers, or that runs into another label, cannot be read.
TEST(CsmLabels, NoLabelIsCoveredByAControlOrAnotherLabel) {
    const auto& labels = art::csmLabels();
    for (size_t i = 0; i < labels.size(); ++i) {
        const PixelRect box = art::labelBox(labels[i]);
        // A box with no width could hold no text, and finding it clear of its neighbours would
        // prove nothing.
        ASSERT_GT(box.w, 0) << id(labels[i]);
        for (const art::ControlPlace& p : art::csmLayout()) {
            // Controls with a container are placed from the corner of that container, so their
            // pixels cannot be compared with a label placed on the panel.
            if (p.panel != labels[i].panel || !p.container.empty()) continue;
            EXPECT_FALSE(box.overlaps(art::toPixels(p)))
                << id(labels[i]) << " under " << p.name << "(" << p.index << ")";
        }
        for (size_t j = i + 1; j < labels.size(); ++j) {
            if (labels[j].panel != labels[i].panel) continue;
            EXPECT_FALSE(box.overlaps(art::labelBox(labels[j])))
                << id(labels[i]) << " / " << id(labels[j]);
        }
    }
}

TEST(CsmLabels, NoLabelRunsIntoTheStripesAroundACover) {
    for (const char* cover : {"csm1jett", "ECovr2", "EmergencyCover"}) {
        const art::ControlPlace* c = art::findPlace(cover);
        ASSERT_NE(c, nullptr) << cover;
        PixelRect band = art::toPixels(*c);
        // Grows the cover by the stripe width on all four sides. The size grows by twice the
        // stripe because the corner has already moved by one: with a stripe of 5, a cover 100 wide
        // would start 5 earlier and become 110 wide.
        band = {band.x - art::kCoverStripe, band.y - art::kCoverStripe,
                band.w + 2 * art::kCoverStripe, band.h + 2 * art::kCoverStripe};
        for (const ControlLabel& l : art::csmLabels()) {
            if (l.panel != c->panel) continue;
            EXPECT_FALSE(art::labelBox(l).overlaps(band)) << id(l) << " / " << cover;
        }
    }
}

TEST(CsmLabels, EveryLabelFitsItsBoxAtALegibleSize) {
    if (!plat::fontsAvailable()) GTEST_SKIP() << "no font to measure with";
    for (const ControlLabel& l : art::csmLabels()) {
        const PixelRect box = art::labelBox(l);
        const art::PanelGroup* g = art::findGroup(l.panel, l.group);
        ASSERT_NE(g, nullptr);
        const art::FittedText t = art::fitText(l.text, box.w, box.h, g->labelPoints);
        EXPECT_TRUE(t.fits) << id(l) << " does not fit " << box.w << "x" << box.h;
        // Fitting alone is not enough, since text can be made to fit by shrinking it until nobody
        // can read it.
        EXPECT_GE(t.font.points, 7.0) << id(l);
        std::string joined;
        // Joining the lines with single spaces must give back the label exactly, so a dropped word
        // or a word split in two shows up here.
        for (const std::string& line : t.lines) joined += (joined.empty() ? "" : " ") + line;
        EXPECT_EQ(joined, l.text) << "wrapping lost text";
    }
    for (const art::PanelGroup& g : art::csmGroups()) {
        if (!g.titled) continue;
        // A title gets one line, 14 pixels narrower than its frame. Wrapping into two lines counts
        // as a failure even if the text fits.
        const art::FittedText t = art::fitText(g.title, g.w - 14, 13, g.titlePoints);
        EXPECT_TRUE(t.fits && t.lines.size() == 1) << "title " << g.title;
    }
}

TEST(CsmLabels, FitTextShrinksOnlyWhenItMust) {
    if (!plat::fontsAvailable()) GTEST_SKIP() << "no font to measure with";
    const art::FittedText roomy = art::fitText("MAIN BUS", 200, 13, 8.25);
    EXPECT_TRUE(roomy.fits);
    EXPECT_EQ(roomy.font.points, 8.25);
    ASSERT_EQ(roomy.lines.size(), 1u);

    // The same point size must survive here: the text breaks at its space into two lines before
    // any shrinking is tried.
    const art::FittedText wrapped = art::fitText("ENGINE BREAKER", 62, 26, 8.25);
    EXPECT_TRUE(wrapped.fits);
    EXPECT_EQ(wrapped.font.points, 8.25);
    EXPECT_EQ(wrapped.lines, (std::vector<std::string>{"ENGINE", "BREAKER"}));

    // In the same 62 by 26 box this longer text cannot be held at 8.25 points even when wrapped,
    // so the size has to drop.
    const art::FittedText smaller = art::fitText("ANT. MAST OMNI", 62, 26, 8.25);
    EXPECT_TRUE(smaller.fits);
    EXPECT_LT(smaller.font.points, 8.25);

    // When the box is too small for the text, the result must say so through its fits flag.
    EXPECT_FALSE(art::fitText("WATER PACK BEACON", 20, 11, 8.25).fits);
}

TEST(CsmLabels, CaptionsStayClearOfControlsAndLabels) {
    // Captions belong to no control, so they are checked against both the controls and the labels
    // of their panel.
    for (const art::PanelCaption& c : art::csmCaptions()) {
        // The box the caption is centred in, as the panel draws it.
        const PixelRect box{c.x - 4, c.y, c.w + 8, 13};
        EXPECT_TRUE(box.inside(art::panelPixels(c.panel))) << c.text;
        for (const art::ControlPlace& p : art::csmLayout()) {
            if (p.panel != c.panel || !p.container.empty()) continue;
            EXPECT_FALSE(box.overlaps(art::toPixels(p)))
                << c.text << " under " << p.name << "(" << p.index << ")";
        }
        for (const ControlLabel& l : art::csmLabels()) {
            if (l.panel != c.panel) continue;
            EXPECT_FALSE(box.overlaps(art::labelBox(l))) << c.text << " / " << id(l);
        }
    }
}
