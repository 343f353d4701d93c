/*
 * Paints each picture from code alone, with no image files and no random generator: variation
 * comes from the spec's seed, often through an integer hash, so equal specs give equal pixels.
 * drawPicture creates a black surface, picks a painter by art kind and returns the result; the
 * console cover instead comes back as a surface drawn elsewhere. Painters work back to front, so
 * the order of their calls decides what stays visible. Sprites and their masks come from the same
 * function with a flag, which keeps their outlines matched pixel for pixel.
 */
#include "tools/assetgen/picture_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "art/csm_covers.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/text.h"

namespace assetgen {
namespace {

using plat::Pixel;
using plat::Surface;

// Packs opaque alpha, red, green and blue from the top byte down: rgb(60, 230, 90) is 0xFF3CE65A.
// Nothing is clamped, so a channel outside 0 to 255 would spill into its neighbours; callers must
// keep to the range.
constexpr Pixel rgb(int r, int g, int b) {
    return 0xFF000000u | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
           static_cast<uint32_t>(b);
}
constexpr Pixel kBlack = rgb(0, 0, 0);
constexpr Pixel kWhite = rgb(255, 255, 255);
constexpr Pixel kPlate = rgb(58, 60, 64);
constexpr Pixel kPhosphor = rgb(60, 230, 90);
constexpr Pixel kDimPhosphor = rgb(20, 90, 35);
// Centre of the star-finder sight in the 640 by 347 view; the lock puts the target star there.
constexpr int kSightCentreX = 320;
constexpr int kSightCentreY = 173;

// Scrambles the bits so that neighbouring inputs give unrelated outputs. Unsigned arithmetic wraps
// by definition, and each step is reversible, so different inputs never collide; zero stays zero.
// Changing a shift or a multiplier changes every picture that uses noise.
uint32_t hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

// Multiplies each colour channel and clamps it, so factors above 1 may be used to brighten. A
// factor of 1.6 turns (60, 230, 90) into (96, 255, 144). The result is opaque whatever alpha p
// had.
Pixel scale(Pixel p, double f) {
    auto ch = [&](int shift) {
        return std::clamp(static_cast<int>(((p >> shift) & 0xFF) * f), 0, 255);
    };
    return rgb(ch(16), ch(8), ch(0));
}

// Tests pixel centres, hence the 0.5, so a disc centred on w / 2.0 comes out symmetric for even
// and odd widths alike. The box scanned is one pixel larger on each side because the casts
// truncate.
void fillDisc(Surface& s, double cx, double cy, double r, Pixel c) {
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
        for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x)
            if ((x + 0.5 - cx) * (x + 0.5 - cx) + (y + 0.5 - cy) * (y + 0.5 - cy) <= r * r)
                s.set(x, y, c);
}

// Here cy is the middle of the line of text, not its top.
void centredText(Surface& s, int cy, const std::string& text, double points, Pixel c) {
    plat::FontSpec font{points, true};
    const int w = plat::textWidth(text, font);
    plat::drawText(s, (s.width() - w) / 2, cy - plat::lineHeight(font) / 2, text, font, c);
}

// A text that fits the width: the point size shrinks until it does.
void fittedText(Surface& s, int cy, const std::string& text, double points, Pixel c) {
    // Keeps 3 pixels free on each side. The size can end just below 5, since the test comes before
    // the step: from 9.6 it can fall to 5.1 and then once more to 4.6. Text still too wide at that
    // point is drawn anyway.
    plat::FontSpec font{points, true};
    while (font.points > 5 && plat::textWidth(text, font) > s.width() - 6) font.points -= 0.5;
    centredText(s, cy, text, font.points, c);
}

// All sizes are fractions of the surface, so the switch scales with it. At 32 by 32 the lever is 4
// pixels thick and its tip sits near row 5 for on and row 27 for off. The lever goes over the nut
// and the cap over the lever's end.
void toggle(Surface& s, bool on, Pixel accent) {
    const int w = s.width(), h = s.height();
    s.fill(kPlate);
    plat::drawFrame3d(s, 1, 1, w - 2, h - 2, false);
    fillRect(s, 3, 3, w - 6, h - 6, rgb(40, 42, 46));
    // Mounting nut.
    const double cx = w / 2.0, cy = h / 2.0;
    fillDisc(s, cx, cy, w * 0.22, rgb(150, 150, 155));
    fillDisc(s, cx, cy, w * 0.15, rgb(95, 95, 100));
    // The lever: down and grey for off, up with a lit cap for on.
    const double tipY = on ? h * 0.16 : h * 0.84;
    plat::drawLine(s, cx, cy, cx, tipY, on ? rgb(220, 220, 225) : rgb(120, 120, 125),
                   std::max(3, w / 8));
    if (on) {
        fillDisc(s, cx, tipY, w * 0.16, accent);
        // A small brighter disc, up and to the left of the cap's centre, reads as a highlight.
        fillDisc(s, cx - w * 0.04, tipY - h * 0.04, w * 0.06, scale(accent, 1.6));
        // Status strip along the bottom edge, lit.
        fillRect(s, 5, h - 6, w - 10, 3, accent);
    } else {
        fillDisc(s, cx, tipY, w * 0.13, rgb(105, 105, 110));
        fillRect(s, 5, h - 6, w - 10, 3, rgb(30, 30, 30));
    }
}

// Radii come from the shorter side, so the button stays round on an oblong surface. On 48 by 48
// the dark ring reaches 20.2 pixels and the face 17.3, leaving a rim of about 3. The legend goes
// on last.
void lampButton(Surface& s, const std::string& legend, bool lit) {
    const int w = s.width(), h = s.height();
    s.fill(kPlate);
    plat::drawFrame3d(s, 0, 0, w, h, false);
    const Pixel face = lit ? rgb(255, 60, 40) : rgb(110, 25, 20);
    fillDisc(s, w / 2.0, h / 2.0, std::min(w, h) * 0.42, rgb(30, 30, 30));
    fillDisc(s, w / 2.0, h / 2.0, std::min(w, h) * 0.36, face);
    fittedText(s, h / 2, legend, std::min(w, h) / 5.0, lit ? kWhite : rgb(200, 170, 160));
}

void axisButton(Surface& s, bool pressed) {
    s.fill(rgb(192, 192, 192));
    plat::drawFrame3d(s, 0, 0, s.width(), s.height(), pressed);
    // The cap moves one pixel right and down when pressed, following the reversed frame.
    const int off = pressed ? 1 : 0;
    fillDisc(s, s.width() / 2.0 + off, s.height() / 2.0 + off, s.width() * 0.25,
             pressed ? rgb(60, 200, 80) : rgb(70, 70, 70));
}

// The grid starts at row 14 to leave the top for the title, which is centred on row 9 and drawn
// last so the trace cannot cross it.
void screen(Surface& s, const std::string& title, int seed) {
    s.fill(rgb(4, 18, 8));
    const int w = s.width(), h = s.height();
    plat::drawBox(s, 1, 1, w - 2, h - 2, kDimPhosphor, false);
    for (int x = 8; x < w - 8; x += 16) plat::drawLine(s, x, 14, x, h - 6, rgb(10, 45, 18));
    for (int y = 14; y < h - 6; y += 16) plat::drawLine(s, 4, y, w - 4, y, rgb(10, 45, 18));
    // A trace, different per page.
    double prev = h * 0.65;
    for (int x = 6; x < w - 6; ++x) {
        // Across the page the trace climbs from 0.7 to 0.25 of the height, with a 6-pixel ripple
        // on top. The seed sets only the ripple, by its remainder modulo 5: seed 3 gives 7
        // half-waves. Seeds 3 and 8 therefore draw the same curve, and only the title tells such
        // pages apart.
        const double t = static_cast<double>(x) / w;
        const double y =
            h * (0.7 - 0.45 * t * t) + 6 * std::sin(t * (4 + seed % 5) * std::numbers::pi);
        plat::drawLine(s, x - 1, prev, x, y, kPhosphor);
        prev = y;
    }
    fittedText(s, 9, title, std::max(6.0, h / 14.0), kPhosphor);
}

// The re-entry screen behind its ellipses, in its own pixels: the target ellipse spans the
// corridor band, the attitude ellipse narrows and widens about it, and the marker's foot runs
// round the ring of the twenty attitude positions.
constexpr int kCorridorLeft = 35, kCorridorRight = 235, kCorridorTop = 60, kCorridorBottom = 160;
constexpr int kMarkerFeet[20][2] = {
    {135, 10},  {125, 20},  {105, 35},  {90, 60},   {65, 80},   {60, 100},  {65, 110},
    {90, 105},  {105, 115}, {125, 140}, {135, 150}, {145, 135}, {165, 115}, {180, 105},
    {205, 110}, {210, 100}, {205, 85},  {180, 55},  {165, 35},  {145, 25},
};
// The two attitudes that hold the corridor where it is.
constexpr int kLevelAttitudes[] = {4, 16};

// The corridor and the ring use fixed pixel positions, while the grid and border follow the
// surface size. The surface must therefore reach past column 235 and row 160 to hold the whole
// band, and resizing it does not move the band.
void entryCorridor(Surface& s) {
    const int w = s.width(), h = s.height();
    s.fill(rgb(4, 18, 8));
    for (int x = 15; x < w; x += 20) plat::drawLine(s, x, 2, x, h - 3, rgb(10, 38, 16));
    for (int y = 10; y < h; y += 20) plat::drawLine(s, 2, y, w - 3, y, rgb(10, 38, 16));
    // The corridor: the band the target ellipse fills.
    fillRect(s, kCorridorLeft, kCorridorTop, kCorridorRight - kCorridorLeft,
             kCorridorBottom - kCorridorTop, rgb(14, 62, 26));
    // Dashes of 4 pixels at every eighth column mark both edges; the 200-pixel band takes 25 of
    // them.
    for (int x = kCorridorLeft; x < kCorridorRight; x += 8) {
        plat::drawLine(s, x, kCorridorTop, x + 4, kCorridorTop, kPhosphor);
        plat::drawLine(s, x, kCorridorBottom, x + 4, kCorridorBottom, kPhosphor);
    }
    const int cx = (kCorridorLeft + kCorridorRight) / 2, cy = (kCorridorTop + kCorridorBottom) / 2;
    plat::drawLine(s, cx - 6, cy, cx + 6, cy, kDimPhosphor);
    plat::drawLine(s, cx, cy - 6, cx, cy + 6, kDimPhosphor);
    const plat::FontSpec small{7, true};
    // Named under the band's right end, where neither the target ellipse nor the attitude
    // ellipse near level ever passes.
    const std::string band = "CORRIDOR";
    plat::drawText(s, kCorridorRight - plat::textWidth(band, small) - 2, kCorridorBottom + 4, band,
                   small, kPhosphor);
    // The marker's ring: each attitude's foot, the level ones brighter.
    for (int i = 0; i < 20; ++i) {
        // The modulo joins position 19 back to position 0, which closes the ring.
        const int* a = kMarkerFeet[i];
        const int* b = kMarkerFeet[(i + 1) % 20];
        plat::drawLine(s, a[0], a[1], b[0], b[1], rgb(30, 110, 50));
    }
    // A second pass, so that the 3 by 3 dots lie over the ring's lines instead of being crossed by
    // them.
    for (int i = 0; i < 20; ++i) {
        // Positions 4 and 16, at (65, 80) and (205, 85), are the ones drawn white.
        const bool level = i == kLevelAttitudes[0] || i == kLevelAttitudes[1];
        const int* f = kMarkerFeet[i];
        fillRect(s, f[0] - 1, f[1] - 1, 3, 3, level ? kWhite : kPhosphor);
    }
    plat::drawBox(s, 0, 0, w - 1, h - 1, kDimPhosphor, false);
}

// Sky, ground, vehicle and tower are laid down in that order, and the caption strip last, over all
// of them. At height 210 the ground covers rows 157 to 208 because h / 4 rounds down; the strip,
// from row 196 to the bottom, covers the row left over.
void cameraView(Surface& s, const std::string& scene, int seed) {
    const int w = s.width(), h = s.height();
    for (int y = 0; y < h; ++y) {
        const double t = static_cast<double>(y) / h;
        fillRect(s, 0, y, w, 1,
                 rgb(40 + static_cast<int>(90 * t), 70 + static_cast<int>(80 * t),
                     140 + static_cast<int>(60 * t)));
    }
    // Ground, tower or body depending on the scene's seed.
    fillRect(s, 0, h * 3 / 4, w, h / 4, rgb(70, 75, 60));
    // The seed selects one of three positions by its remainder modulo 3. At width 276 the body
    // starts at column 92, 126 or 161. Its height of h * 7 / 12 from h / 6 brings its foot to the
    // ground line: 35 + 122 = 157 at height 210.
    const int bodyX = w / 3 + (seed % 3) * w / 8;
    fillRect(s, bodyX, h / 6, w / 9, h * 7 / 12, rgb(235, 235, 230));
    fillRect(s, bodyX, h / 6, w / 9, h / 12, rgb(30, 30, 30));
    fillRect(s, bodyX + w / 6, h / 5, w / 30, h * 11 / 20, rgb(160, 60, 40));
    for (int y = h / 5; y < h * 3 / 4; y += 8)
        plat::drawLine(s, bodyX + w / 6, y, bodyX + w / 9, y + 4, rgb(160, 60, 40));
    fillRect(s, 0, h - 14, w, 14, rgb(0, 0, 0));
    fittedText(s, h - 7, scene, 7, kWhite);
}

void snow(Surface& s, int seed) {
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            // Folds position and seed into one number before hashing. Within a frame no two pixels
            // share an input as long as the width stays below 7919, so the noise shows no repeated
            // rows.
            const int v =
                static_cast<int>(hash(static_cast<uint32_t>(x + 7919 * y + 104729 * seed)) & 0xFF);
            s.row(y)[x] = rgb(v, v, v);
        }
}

// The ridge swings at most 0.3 of the width to either side of the middle: 36 pixels on a 120-pixel
// strip, so its 7-pixel dash stays between columns 21 and 99. A larger seed stretches the swing,
// with a divisor of 22 for seed 1 and 30 for seed 3.
void radarStrip(Surface& s, int seed) {
    s.fill(rgb(0, 20, 0));
    const int w = s.width();
    for (int y = 0; y < s.height(); y += 2) {
        const double ridge =
            w / 2.0 + w * 0.3 * std::sin(y / (18.0 + seed * 4)) * std::cos(y / 53.0);
        // From 0 to 4 dim dots of clutter per drawn row, repeatable because both their number and
        // their columns come from the hash.
        const int dots = static_cast<int>(hash(static_cast<uint32_t>(y + seed * 1000)) % 5);
        plat::drawLine(s, ridge - 3, y, ridge + 3, y, kPhosphor);
        for (int k = 0; k < dots; ++k)
            s.set(static_cast<int>(hash(static_cast<uint32_t>(y * 31 + k + seed)) % w), y,
                  kDimPhosphor);
    }
    for (int y = 0; y < s.height(); y += 40) plat::drawLine(s, 0, y, 6, y, kPhosphor);
}

void starField(Surface& s, int seed) {
    s.fill(kBlack);
    // Density is tied to area, at one star per 900 pixels: an 800 by 600 field gets 533.
    const int count = s.width() * s.height() / 900;
    for (int i = 0; i < count; ++i) {
        // One hash serves the whole star. The column comes from r and the row from hashing r
        // again, so the two do not line up in a pattern. Brightness uses the top 12 bits and runs
        // from 110 to 255.
        const uint32_t r = hash(static_cast<uint32_t>(i * 2 + 1 + seed * 100003));
        const int x = static_cast<int>(r % static_cast<uint32_t>(s.width()));
        const int y = static_cast<int>(hash(r) % static_cast<uint32_t>(s.height()));
        const int v = 110 + static_cast<int>((r >> 20) % 146);
        s.set(x, y, rgb(v, v, std::min(255, v + 20)));
        // About one star in 32 gets two half-bright neighbours, to the right and below, and so
        // looks larger.
        if ((r & 31) == 0) {
            s.set(x + 1, y, rgb(v / 2, v / 2, v / 2));
            s.set(x, y + 1, rgb(v / 2, v / 2, v / 2));
        }
    }
}

void targetStar(Surface& s, int cx, int cy) {
    // The half pixel puts the disc's centre in the middle of pixel (cx, cy), where the two spikes
    // cross.
    fillDisc(s, cx + 0.5, cy + 0.5, 3.2, rgb(255, 250, 200));
    plat::drawLine(s, cx - 7, cy, cx + 8, cy, rgb(200, 200, 160));
    plat::drawLine(s, cx, cy - 7, cx, cy + 8, rgb(200, 200, 160));
}

// The star-finder cockpit overlay: a dark frame with a round view and a crosshair. The frame
// and the crosshair are opaque (sprite drawn, mask black); the view is clear (sprite black,
// mask white), so the star field shows through it.
void sight(Surface& s, bool mask) {
    const int w = s.width(), h = s.height();
    // On the 640 by 347 view the round opening has a radius of about 149 pixels. Ring and
    // crosshair are fractions of it, so they scale together.
    const double cx = w / 2.0, cy = h / 2.0, r = h * 0.43;
    const Pixel reticle = rgb(60, 220, 90);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // The crosshair leaves a gap in the middle, from the centre to 0.12 of the radius, so
            // it does not cover a centred star. Measured from pixel centres it is two columns wide
            // at width 640 but one row high at height 347, because the first is even and the
            // second odd.
            const bool cross = (std::abs(x + 0.5 - cx) < 1 || std::abs(y + 0.5 - cy) < 1) &&
                               d > r * 0.12 && d < r * 0.9;
            const bool ring = std::abs(d - r * 0.25) < 0.8;
            const bool frame = d >= r;
            Pixel p = kBlack;
            if (frame)
                p = d < r + 3 ? reticle : rgb(38, 40, 44);
            else if (cross || ring)
                p = reticle;
            // Sprite and mask both follow from these same three tests. A new mark has to be added
            // here as well as in the colour choice, or it would not be cut out of the mask.
            const bool opaque = frame || cross || ring;
            s.row(y)[x] = mask ? (opaque ? kBlack : kWhite) : p;
        }
    }
}

// Docking target: a docking port with a cross, growing from frame 1 (far) to 18 (near).
void dockTarget(Surface& s, int frame, bool mask, bool upperStage) {
    const int w = s.width(), h = s.height();
    const double cx = w / 2.0, cy = h / 2.0;
    // The approach shows frame 18 at the longest range and frame 8 at the shortest: the target
    // grows as the frame number falls.
    const double r = std::min(w, h) * (0.06 + 0.42 * (18 - frame) / 17.0);
    s.fill(mask ? kWhite : kBlack);
    // One plain disc is enough for the mask, because every detail below stays inside it: the
    // panels reach 0.55 + 0.12 = 0.67 of the radius and the cross 0.5. On a 200-pixel picture the
    // radius is 12 for frame 18, about 61 for frame 8 and 96 for frame 1.
    if (mask) {
        fillDisc(s, cx, cy, r, kBlack);
        return;
    }
    const Pixel hull = upperStage ? rgb(225, 225, 220) : rgb(190, 195, 205);
    fillDisc(s, cx, cy, r, hull);
    fillDisc(s, cx, cy, r * 0.8, scale(hull, 0.75));
    fillDisc(s, cx, cy, r * 0.28, rgb(40, 40, 45));
    // Quadrant panels, and the alignment cross the pilot lines up.
    for (int q = 0; q < 4; ++q) {
        const double a = q * std::numbers::pi / 2 + std::numbers::pi / 4;
        fillDisc(s, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.12,
                 rgb(30, 30, 30));
    }
    // The cross thickens with the target: 12 / 14 truncates to 0 and is raised to 1, while a
    // radius of 96 gives 6.
    const int pen = std::max(1, static_cast<int>(r / 14));
    plat::drawLine(s, cx - r * 0.5, cy, cx + r * 0.5, cy, rgb(230, 40, 30), pen);
    plat::drawLine(s, cx, cy - r * 0.5, cx, cy + r * 0.5, rgb(230, 40, 30), pen);
}

void lmScreen(Surface& s) {
    const int w = s.width(), h = s.height();
    s.fill(kBlack);
    plat::drawBox(s, 48, 78, 577, 322, rgb(40, 90, 40), false);
    // One grey dot in every fourth column, at a hashed row from 20 to 59. The frame is painted
    // afterwards and covers those that fall under its sides.
    for (int x = 0; x < w; x += 4) {
        s.set(x, 20 + static_cast<int>(hash(static_cast<uint32_t>(x)) % 40), rgb(120, 120, 130));
    }
    // The cockpit frame at the edges.
    fillRect(s, 0, 0, 44, h, rgb(45, 45, 50));
    fillRect(s, w - 60, 0, 60, h, rgb(45, 45, 50));
    fillRect(s, 0, h - 20, w, 20, rgb(45, 45, 50));
    plat::drawText(s, 52, 2, "LANDING APPROACH", plat::FontSpec{9, true}, rgb(120, 220, 120));
}

void lmWindow(Surface& s, bool mask, int seed, bool fromOrbit = false) {
    const int w = s.width(), h = s.height();
    // The mask is an ellipse, black inside and white outside, built row by row from its half
    // width. Rows beyond its top or bottom give a negative value under the root, which max turns
    // into zero width. Neither seed nor fromOrbit affects it.
    if (mask) {
        s.fill(kWhite);
        for (int y = 0; y < h; ++y) {
            const double half =
                w * 0.42 * std::sqrt(std::max(0.0, 1.0 - std::pow((y - h / 2.0) / (h * 0.47), 2)));
            fillRect(s, static_cast<int>(w / 2.0 - half), y, static_cast<int>(2 * half), 1, kBlack);
        }
        return;
    }
    s.fill(kBlack);
    if (fromOrbit) {
        // Stars over the Moon's curved limb, far below.
        for (int k = 0; k < 60; ++k) {
            // The column uses the whole hash and the row its bits from 12 up. Rows stay in the
            // upper half, above the limb, which begins at 0.62 of the height.
            const uint32_t r = hash(static_cast<uint32_t>(k * 131 + seed * 977));
            s.set(static_cast<int>(r % static_cast<uint32_t>(w)),
                  static_cast<int>((r >> 12) % static_cast<uint32_t>(h / 2)), rgb(200, 200, 210));
        }
        // The limb is the top of a circle much wider than the window, drawn as one chord per row.
        // At 282 by 430 the top lies at 266.6 but the loop starts at 266, where dy is larger than
        // the radius; max keeps the root from becoming NaN there.
        const double cx = w / 2.0, radius = w * 1.6, top = h * 0.62;
        for (int y = static_cast<int>(top); y < h; ++y) {
            const double dy = radius - (y - top);
            const double half = std::sqrt(std::max(0.0, radius * radius - dy * dy));
            const int v = 80 + (y - static_cast<int>(top)) * 70 / (h - static_cast<int>(top));
            fillRect(s, static_cast<int>(cx - half), y, static_cast<int>(2 * half), 1,
                     rgb(v, v, v - 5));
        }
        return;
    }
    // Everything above two fifths of the height stays black sky; the ground brightens from 70
    // towards 160 at the bottom edge.
    const int horizon = h * 2 / 5;
    for (int y = horizon; y < h; ++y) {
        const int v = 70 + (y - horizon) * 90 / (h - horizon);
        fillRect(s, 0, y, w, 1, rgb(v, v, v - 5));
    }
    for (int k = 0; k < 40; ++k) {
        const uint32_t r = hash(static_cast<uint32_t>(k + seed * 977));
        const int x = static_cast<int>(r % static_cast<uint32_t>(w));
        const int y = horizon + static_cast<int>((r >> 12) % static_cast<uint32_t>(h - horizon));
        // Craters grow with nearness: the radius is 2 at the horizon and approaches at most 10 at
        // the bottom. The division is done in double, so the growth is not cut to whole steps.
        // Each ellipse is twice as wide as high, as if seen at a slant.
        const double rad = 2 + (r >> 24) % 9 * (y - horizon) / static_cast<double>(h - horizon);
        plat::drawEllipse(s, static_cast<int>(x - rad * 2), static_cast<int>(y - rad),
                          static_cast<int>(x + rad * 2), static_cast<int>(y + rad), rgb(50, 50, 48),
                          1);
    }
}

void rocket(Surface& s) {
    const int w = s.width(), h = s.height();
    for (int y = 0; y < h; ++y) {
        const double t = static_cast<double>(y) / h;
        fillRect(s, 0, y, w, 1,
                 rgb(10 + static_cast<int>(30 * t), 20 + static_cast<int>(40 * t),
                     60 + static_cast<int>(60 * t)));
    }
    fillRect(s, 0, h - h / 10, w, h / 10, rgb(60, 60, 55));
    // The vehicle is placed in percentages of the span from top to bottom. At 240 by 420 the body
    // is 48 wide from column 96, and the span runs from row 52 to 378, so the first stage starts
    // 45 percent down, at row 198.
    const int body = w / 5, x0 = (w - body) / 2;
    const int top = h / 8, bottom = h - h / 10;
    // Stages from the bottom: first stage, interstage, second, third, the spacecraft and tower.
    fillRect(s, x0, top + (bottom - top) * 45 / 100, body, (bottom - top) * 55 / 100,
             rgb(240, 240, 235));
    for (int k = 0; k < 4; ++k)
        fillRect(s, x0 + k * body / 4, top + (bottom - top) * 55 / 100, body / 8,
                 (bottom - top) * 20 / 100, rgb(20, 20, 20));
    fillRect(s, x0, top + (bottom - top) * 22 / 100, body, (bottom - top) * 23 / 100,
             rgb(235, 235, 230));
    fillRect(s, x0, top + (bottom - top) * 40 / 100, body, 4, rgb(20, 20, 20));
    fillRect(s, x0 + body / 8, top + (bottom - top) * 8 / 100, body * 3 / 4,
             (bottom - top) * 14 / 100, rgb(230, 230, 225));
    // The cone widens row by row to meet the section beneath it: with 26 rows, half grows from 0
    // to 17, which makes the last row 35 wide above a section of 36.
    for (int y = 0; y < (bottom - top) * 8 / 100; ++y) {
        const int half = body * 3 / 8 * y / std::max(1, (bottom - top) * 8 / 100);
        fillRect(s, w / 2 - half, top + y, 2 * half + 1, 1, rgb(210, 210, 215));
    }
    plat::drawLine(s, w / 2, top - h / 14, w / 2, top, rgb(200, 60, 40), 3);
    // The service tower beside it.
    fillRect(s, x0 + body + body / 2, top, body / 3, bottom - top, rgb(150, 50, 35));
    for (int y = top; y < bottom; y += 12)
        plat::drawLine(s, x0 + body + body / 2, y, x0 + body + body / 2 + body / 3, y + 12,
                       rgb(190, 80, 50));
    centredText(s, h / 20 + 4, "TAUREL 9", std::max(8.0, h / 30.0), kWhite);
}

} // namespace

// An art value without a case here yields a plain black picture. Caption, seed and accent are read
// only by the kinds that need them.
Surface drawPicture(const PictureSpec& spec) {
    Surface s(spec.width, spec.height, kBlack);
    switch (spec.art) {
    case Art::SwitchOff:
        toggle(s, false, spec.accent);
        break;
    case Art::SwitchOn:
        toggle(s, true, spec.accent);
        break;
    // Leaves early with a surface whose size is set by drawCsmCover, not by the spec. The seed is
    // cast straight to the enum, so it has to be a valid cover number.
    case Art::CsmCover:
        return art::drawCsmCover(static_cast<art::CoverPicture>(spec.seed));
    case Art::LampButton:
        lampButton(s, spec.caption, false);
        break;
    case Art::LampButtonLit:
        lampButton(s, spec.caption, true);
        break;
    case Art::AxisButton:
        axisButton(s, false);
        break;
    case Art::AxisButtonDown:
        axisButton(s, true);
        break;
    case Art::Screen:
        screen(s, spec.caption, spec.seed);
        break;
    case Art::CameraView:
        cameraView(s, spec.caption, spec.seed);
        break;
    case Art::Snow:
        snow(s, spec.seed);
        break;
    case Art::RadarStrip:
        radarStrip(s, spec.seed);
        break;
    case Art::StarField:
        starField(s, spec.seed);
        break;
    case Art::TargetStarField:
        // The star must be drawn after the field, which clears the surface. Its position is the
        // sight's centre less the window offset, wrapped into the 800 by 600 field: 320 - 516 is
        // -196 and becomes 604, and 173 - 471 is -298 and becomes 302. Adding the size before the
        // modulo matters, because % keeps the sign of a negative number in C++.
        starField(s, spec.seed);
        // Where the lock window puts it in the sight (see the star-finder screen).
        targetStar(s, (kSightCentreX + 800 - 516) % 800, (kSightCentreY + 600 - 471) % 600);
        break;
    case Art::SightWindow:
        sight(s, false);
        break;
    case Art::SightMask:
        sight(s, true);
        break;
    // The caption is a selector here, not a text: "s4b" gives the warmer hull colour and anything
    // else the other one. The seed is the frame number.
    case Art::DockSprite:
        dockTarget(s, spec.seed, false, spec.caption == "s4b");
        break;
    case Art::DockMask:
        dockTarget(s, spec.seed, true, spec.caption == "s4b");
        break;
    case Art::LmScreen:
        lmScreen(s);
        break;
    case Art::LmWindow:
    case Art::LmOrbitWindow: {
        // The view shows only through the window's shape; outside it the picture is black.
        lmWindow(s, false, spec.seed, spec.art == Art::LmOrbitWindow);
        // Must have the same size as the picture, because the loop below pairs pixels by index.
        // White in the mask means outside the window.
        Surface shape(spec.width, spec.height, kBlack);
        lmWindow(shape, true, spec.seed);
        for (size_t i = 0; i < s.pixels().size(); ++i)
            if (shape.pixels()[i] == kWhite) s.pixels()[i] = kBlack;
        break;
    }
    case Art::Rocket:
        rocket(s);
        break;
    case Art::EntryCorridor:
        entryCorridor(s);
        break;
    }
    return s;
}

} // namespace assetgen
