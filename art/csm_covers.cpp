#include "art/csm_covers.h"

#include <array>

#include "platform/graphics/draw.h"
#include "platform/graphics/text.h"

namespace art {

namespace {

using plat::Pixel;

constexpr Pixel kLid = 0xFFAA2319;
constexpr Pixel kLidUnderside = 0xFF5A120C;
constexpr Pixel kStripe = 0xFFE6BE28;
constexpr Pixel kHinge = 0xFF3C3C3C;
constexpr Pixel kWell = 0xFF17191B;
constexpr Pixel kEdge = 0xFF1E2023;

struct CoverSpec {
    CoverPicture which;
    int w, h;
    std::string_view path;
};

constexpr std::array<CoverSpec, 6> kCovers{{
    {CoverPicture::JettisonClosed, 183, 57, "\\PANELS\\CSM\\CSM1JETC.BMP"},
    {CoverPicture::JettisonOpen, 183, 57, "\\panels\\csm\\CSM1JETO.BMP"},
    {CoverPicture::LesClosed, 48, 64, "\\PANELS\\CSM\\CSM1CVRB.BMP"},
    {CoverPicture::LesOpen, 48, 64, "\\panels\\csm\\CSM1COVR.BMP"},
    {CoverPicture::SafetyClosed, 186, 93, "\\panels\\csm\\CSM2COVR.BMP"},
    {CoverPicture::SafetyOpen, 186, 28, "\\PANELS\\CSM\\CSM2CVRB.BMP"},
}};

const CoverSpec& specOf(CoverPicture which) {
    for (const CoverSpec& c : kCovers)
        if (c.which == which) return c;
    return kCovers[0];
}

void hatch(plat::Surface& s, int x, int y, int w, int h, Pixel base) {
    plat::Surface band(w, h, base);
    for (int k = -h; k < w; k += 10) plat::drawLine(band, k, h - 2, k + h, 2, kStripe, 3);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) s.set(x + xx, y + yy, band.get(xx, yy));
}

// The closed lid: hatched, a raised edge, a grip at the free end.
void closedLid(plat::Surface& s, bool gripAtBottom) {
    const int w = s.width(), h = s.height();
    hatch(s, 0, 0, w, h, kLid);
    plat::drawFrame3d(s, 0, 0, w, h, false);
    const int gy = gripAtBottom ? h - 9 : 3;
    plat::fillRect(s, w / 2 - 8, gy, 16, 6, kHinge);
}

// The lifted lid seen from below: its dark underside, striped at the rim, the hinge on the side
// it turns about.
void liftedLid(plat::Surface& s, int x, int y, int w, int h, bool hingeAtTop) {
    plat::fillRect(s, x, y, w, h, kLidUnderside);
    hatch(s, x, hingeAtTop ? y + h - 5 : y, w, 5, kLid);
    plat::fillRect(s, x, hingeAtTop ? y : y + h - 3, w, 3, kHinge);
    plat::drawBox(s, x, y, x + w - 1, y + h - 1, kEdge, false);
}

} // namespace

std::string_view coverPicturePath(CoverPicture which) {
    return specOf(which).path;
}

plat::Surface drawCsmCover(CoverPicture which) {
    const CoverSpec& c = specOf(which);
    plat::Surface s(c.w, c.h, kWell);
    switch (which) {
    case CoverPicture::JettisonClosed:
    case CoverPicture::SafetyClosed:
        closedLid(s, true);
        break;
    case CoverPicture::LesClosed:
        closedLid(s, true);
        plat::drawText(s, 5, 4, "LES", plat::FontSpec{7.0, true}, 0xFFFFFFFF);
        break;
    case CoverPicture::JettisonOpen:
        // Turned down below the switches, hinged along its upper edge.
        liftedLid(s, 0, 0, c.w, c.h, true);
        break;
    case CoverPicture::SafetyOpen:
        // Raised above the switches, hinged along its lower edge.
        liftedLid(s, 0, 0, c.w, c.h, false);
        break;
    case CoverPicture::LesOpen:
        // The lid stands up at the top; the frame round the button stays.
        liftedLid(s, 0, 0, c.w, 8, false);
        plat::drawFrame3d(s, 0, 8, c.w, c.h - 8, true);
        break;
    }
    return s;
}

} // namespace art
