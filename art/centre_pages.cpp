/*
 * Paints the still backgrounds of the centre pages from two tables, one of row names and one of
 * headings. A page's picture takes its size from the layout, and a row name takes its top and
 * height from the label it stands beside, so moving a label up or down takes its name along.
 * Headings carry their own coordinates and have to be moved by hand. The painter uses the same
 * public box functions that callers can ask, so both work from the same boxes.
 */
#include "art/centre_pages.h"

#include <array>
#include <iterator>
#include <string>

#include "art/csm_layout.h"
#include "art/panel_drawing.h"
#include "platform/graphics/draw.h"

namespace art {

namespace {

// Gates the drawing: a page missing from this list gets an empty surface even when the layout and
// the tables below know it.
constexpr std::array<std::string_view, 6> kPages = {"spsdisplay",   "ECSdisplay", "CSD",
                                                    "gimbalAngles", "RadarScrn",  "Update"};

// An index counts within the named label array and skips labels that get no name of their own: on
// spsdisplay, OXIDIZER 1 stands at label 0 and OXIDIZER 2 at label 3. The widths leave room for
// the columns: 4 plus 88 ends at 92, short of the QTY heading at 96.
const std::vector<PageRowName> kRowNames = {
    // SPS
    {"spsdisplay", "spsdata", 0, 4, 88, "OXIDIZER 1"},
    {"spsdisplay", "spsdata", 3, 4, 88, "OXIDIZER 2"},
    {"spsdisplay", "spsdata", 6, 4, 88, "HYDROGEN 1"},
    {"spsdisplay", "spsdata", 8, 4, 88, "HYDROGEN 2"},
    {"spsdisplay", "spsdata", 10, 4, 88, "HYDROGEN 3"},
    {"spsdisplay", "spsdata", 12, 4, 88, "OXYGEN 1"},
    {"spsdisplay", "spsdata", 15, 4, 88, "OXYGEN 2"},
    {"spsdisplay", "spsdata", 18, 4, 88, "SUB-TANKS"},
    // ECS
    {"ECSdisplay", "EcsData", 0, 4, 80, "O2 SUPPLY"},
    {"ECSdisplay", "EcsData", 1, 4, 80, "CO2 LEVEL"},
    {"ECSdisplay", "EcsData", 2, 4, 80, "CABIN PRESS"},
    {"ECSdisplay", "EcsData", 3, 4, 80, "SUIT PRESS"},
    {"ECSdisplay", "EcsData", 4, 4, 80, "GLYCOL LEAK"},
    {"ECSdisplay", "EcsData", 5, 4, 80, "SUIT LEAK"},
    {"ECSdisplay", "EcsData", 6, 4, 80, "FUEL CELL 1"},
    {"ECSdisplay", "EcsData", 7, 4, 80, "FUEL CELL 2"},
    {"ECSdisplay", "EcsData", 8, 4, 80, "FUEL CELL 3"},
    {"ECSdisplay", "EcsData", 9, 142, 80, "SUIT TEMP"},
    {"ECSdisplay", "EcsData", 10, 142, 80, "CABIN TEMP"},
    {"ECSdisplay", "EcsData", 11, 142, 80, "GLYCOL TEMP"},
    {"ECSdisplay", "EcsData", 12, 142, 80, "O2 TANK 1"},
    {"ECSdisplay", "EcsData", 13, 142, 80, "O2 TANK 2"},
    {"ECSdisplay", "EcsData", 14, 142, 80, "H2 TANK 1"},
    {"ECSdisplay", "EcsData", 15, 142, 80, "OXID TANK 1"},
    {"ECSdisplay", "EcsData", 16, 142, 80, "OXID TANK 2"},
    {"ECSdisplay", "EcsData", 17, 142, 80, "H2 TANK 2"},
    // Computer status
    {"CSD", "CompData", 0, 4, 68, "RADAR"},
    {"CSD", "CompData", 1, 4, 68, "RADIO"},
    {"CSD", "CompData", 2, 4, 68, "TRACKING"},
    {"CSD", "CompData", 3, 4, 68, "BEACON"},
    {"CSD", "CompData", 4, 4, 68, "1ST FREQ"},
    {"CSD", "CompData", 5, 4, 68, "2ND FREQ"},
    {"CSD", "CompData", 6, 142, 66, "OMNI LINK"},
    {"CSD", "CompData", 7, 142, 66, "BRAVO LINK"},
    {"CSD", "CompData", 8, 142, 66, "PRIME COMP"},
    {"CSD", "CompData", 9, 142, 66, "BK-UP COMP"},
    {"CSD", "CompData", 10, 142, 66, "GUIDANCE"},
    {"CSD", "CompData", 11, 142, 66, "NAVIGATION"},
    // Gimbal angles
    {"gimbalAngles", "GimbAData", 0, 4, 88, "Y RATE"},
    {"gimbalAngles", "GimbAData", 3, 4, 88, "X RATE"},
    {"gimbalAngles", "GimbAData", 6, 4, 88, "BURN"},
    {"gimbalAngles", "GimbAData", 7, 4, 88, "BURN SET"},
    // Radar
    {"RadarScrn", "radarData", 0, 4, 38, "BRG"},
    {"RadarScrn", "radarData", 2, 166, 48, "ANGLE"},
    {"RadarScrn", "radarData", 5, 4, 44, "RANGE"},
};

const std::vector<PageHeading> kHeadings = {
    {"spsdisplay", 96, 4, 46, "QTY"},
    {"spsdisplay", 148, 4, 46, "STATUS"},
    {"spsdisplay", 200, 4, 46, "TEMP C"},
    {"spsdisplay", 96, 166, 32, "UPPER"},
    {"spsdisplay", 148, 166, 32, "MIDDLE"},
    {"spsdisplay", 200, 166, 32, "LOWER"},
    // The stage row: the stage names sit at the tops the row moves to.
    {"CSD", 4, 121, 46, "STAGE"},
    {"CSD", 54, 121, 52, "STATE"},
    {"CSD", 108, 121, 52, "ENGINES"},
    {"CSD", 162, 121, 52, "GNC"},
    {"CSD", 216, 121, 52, "FEED"},
    {"CSD", 4, 138, 46, "S-IC"},
    {"CSD", 4, 157, 46, "S-II"},
    {"CSD", 4, 175, 46, "S-IVB"},
    {"CSD", 4, 193, 46, "SPS"},
    {"gimbalAngles", 96, 20, 56, "RATE"},
    {"gimbalAngles", 156, 20, 56, "ENTERED"},
    {"gimbalAngles", 216, 20, 56, "GIMBAL"},
    {"Update", 6, 2, 264, "CHECKLIST"},
    {"Update", 6, 118, 264, "REMARKS"},
};

// Low enough for the tightest stack: STAGE at 121 ends at 134, above S-IC at 138.
constexpr int kHeadingHeight = 13;
// Names are set at one size a page, the largest at which every name of the page fits its line.
constexpr double kNameSizes[] = {8.25, 7.0};
constexpr double kHeadingPoints = 7.0;

// Tries the sizes from large to small and takes the first at which no name of the page is wider
// than its own box, so one long name shrinks the whole page. A page without row names, such as
// Update, passes at once with 8.25.
plat::FontSpec nameFont(std::string_view page) {
    for (double points : kNameSizes) {
        const plat::FontSpec font{points, true};
        bool fits = true;
        for (const PageRowName& n : kRowNames)
            if (n.page == page) fits = fits && plat::textWidth(std::string(n.text), font) <= n.w;
        if (fits) return font;
    }
    // No size fitted: the smallest is used anyway, and a name may then be wider than its box.
    return {kNameSizes[std::size(kNameSizes) - 1], true};
}

// The radar scope: range rings around the CSM's arrow, and the track the LM mark follows.
void drawScope(plat::Surface& s) {
    // The centre is kept in fractions of a pixel, so the rings stay centred on an arrow of odd
    // size.
    const PixelRect arrow = toPixels(*findPlace("radarData", 4));
    const double cx = arrow.x + arrow.w / 2.0, cy = arrow.y + arrow.h / 2.0;
    constexpr plat::Pixel kRing = 0xFF124A24, kTrack = 0xFF0C3418;
    for (int r = 40; r <= 200; r += 40) plat::drawCircle(s, cx, cy, r, kRing);
    // Dashes of 3 pixels every 6, starting 2 pixels under the arrow so that they do not touch it.
    for (int y = arrow.bottom() + 2; y < s.height(); y += 6)
        plat::fillRect(s, static_cast<int>(cx), y, 1, 3, kTrack);
    plat::fillRect(s, 0, static_cast<int>(cy), s.width(), 1, kTrack);
}

} // namespace

std::span<const std::string_view> drawnCentrePages() {
    return kPages;
}

const std::vector<PageRowName>& centrePageRowNames() {
    return kRowNames;
}

const std::vector<PageHeading>& centrePageHeadings() {
    return kHeadings;
}

PixelRect rowNameBox(const PageRowName& name) {
    const ControlPlace* label = findPlace(name.labels, name.index);
    if (label == nullptr) return {};
    const PixelRect r = toPixels(*label);
    // Across comes from the table, down from the label.
    return {name.x, r.y, name.w, r.h};
}

PixelRect headingBox(const PageHeading& heading) {
    return {heading.x, heading.y, heading.w, kHeadingHeight};
}

plat::Surface drawCentrePage(std::string_view page) {
    bool drawn = false;
    for (std::string_view p : kPages) drawn = drawn || p == page;
    const ControlPlace* screen = findPlace(page);
    // Both tests are needed: the list says the page is drawn here, and the layout entry supplies
    // its size.
    if (!drawn || screen == nullptr) return {};
    const PixelRect size = toPixels(*screen);
    plat::Surface s(size.w, size.h, 0xFF000000);
    // The scope goes down first, so that names and headings lie over its rings.
    if (page == "RadarScrn") drawScope(s);
    const plat::FontSpec font = nameFont(page);
    for (const PageRowName& n : kRowNames) {
        if (n.page != page) continue;
        const PixelRect box = rowNameBox(n);
        // FittedText is built by hand to keep the page's common font; the headings below go
        // through fitText one by one.
        drawFitted(s, box, FittedText{{std::string(n.text)}, font, true}, kPageName, Align::Left,
                   VAlign::Middle);
    }
    for (const PageHeading& h : kHeadings) {
        if (h.page != page) continue;
        const PixelRect box = headingBox(h);
        drawFitted(s, box, fitText(h.text, box.w, box.h, kHeadingPoints), kPageHeading, Align::Left,
                   VAlign::Middle);
    }
    return s;
}

} // namespace art
