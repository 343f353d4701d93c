/*
 * Paints sprites in code: shapes laid on a pure black ground, then a mask read back from the
 * finished picture. Craft are described in coordinates from 0 to 1 through Canvas, which scales
 * them to the requested size and can flip them left to right; flames and explosion frames are
 * worked out pixel by pixel. Later shapes cover earlier ones, so the order of calls inside a craft
 * is its depth order. Since maskOf takes black for background, colours computed through rgb never
 * come out fully black. Random details come from generators with fixed seeds.
 */
#include "art/close_docking_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/graphics/draw.h"
#include "platform/graphics/text.h"

namespace art {

namespace {

using plat::Pixel;
using plat::Surface;

constexpr Pixel kBlack = 0xFF000000u;
constexpr Pixel kWhite = 0xFFFFFFFFu;

Pixel rgb(int r, int g, int b) {
    // The floor of 1 keeps a dark part of a sprite from turning into background in maskOf: rgb(0,
    // 0, 0) gives 0xFF010101, which still counts as picture.
    auto c = [](int v) { return static_cast<uint32_t>(std::clamp(v, 1, 255)); };
    return 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

// k may exceed 1: a channel of 232 at 1.1 gives 255.2, cut to 255. Alpha is set back to full.
Pixel scaled(Pixel p, double k) {
    return rgb(static_cast<int>(((p >> 16) & 0xFF) * k), static_cast<int>(((p >> 8) & 0xFF) * k),
               static_cast<int>((p & 0xFF) * k));
}

// Shading across a cylinder seen side on: v 0 (top edge) .. 1 (bottom edge), lit from above.
double cylinderLight(double v) {
    // Brightest around v 0.3, where the formula gives 1.15, capped at 1.1. The top edge gets 1.033
    // and the bottom edge 0.513.
    const double d = v - 0.3;
    return std::clamp(1.15 - 1.3 * d * d, 0.35, 1.1);
}

// A drawing space in unit coordinates over a w x h picture, mirrored when asked.
struct Canvas {
    Surface& s;
    bool mirror;
    // Only u is flipped, so mirrored craft keep their light from above. At width 100, u 0.05 lands
    // at 5, or at 95 when mirrored.
    double px(double u) const { return (mirror ? 1.0 - u : u) * s.width(); }
    double py(double v) const { return v * s.height(); }

    // Fills the polygon (unit coordinates); `shade` colours each pixel from its v.
    template <class Shade>
    void poly(const std::vector<std::pair<double, double>>& pts, Shade shade) {
        // Even-odd filling: each row's centre line is cut with the edges, the crossings are
        // sorted, and the pixels between each pair are filled. Sorting also makes the direction of
        // the outline irrelevant, which mirroring reverses.
        std::vector<std::pair<double, double>> p;
        for (auto [u, v] : pts) p.push_back({px(u), py(v)});
        for (int y = 0; y < s.height(); ++y) {
            const double yc = y + 0.5;
            std::vector<double> xs;
            for (size_t i = 0; i < p.size(); ++i) {
                auto [x1, y1] = p[i];
                auto [x2, y2] = p[(i + 1) % p.size()];
                // Counts only one end of an edge, so a line through a corner shared by two edges
                // does not cross it twice, and a level edge never reaches the division by y2 - y1.
                if ((y1 <= yc && y2 > yc) || (y2 <= yc && y1 > yc))
                    xs.push_back(x1 + (yc - y1) * (x2 - x1) / (y2 - y1));
            }
            std::sort(xs.begin(), xs.end());
            // A pixel is filled when its centre lies in the span, left end included: 2.0 to 5.0
            // fills 2, 3 and 4. Shapes sharing an edge thus neither overlap nor leave a gap.
            for (size_t i = 0; i + 1 < xs.size(); i += 2)
                for (int x = static_cast<int>(std::ceil(xs[i] - 0.5));
                     x < static_cast<int>(std::ceil(xs[i + 1] - 0.5)); ++x)
                    s.set(x, y, shade(yc / s.height()));
        }
    }
    void poly(const std::vector<std::pair<double, double>>& pts, Pixel c) {
        poly(pts, [c](double) { return c; });
    }
    void rect(double u1, double v1, double u2, double v2, Pixel c) {
        poly({{u1, v1}, {u2, v1}, {u2, v2}, {u1, v2}}, c);
    }
    // A band of the body, shaded as a cylinder between v1 and v2.
    void cylinder(double u1, double v1, double u2, double v2, Pixel base) {
        // Shade functions receive v over the whole picture, so it is stretched here to 0..1 across
        // the band.
        poly({{u1, v1}, {u2, v1}, {u2, v2}, {u1, v2}},
             [=](double v) { return scaled(base, cylinderLight((v - v1) / (v2 - v1))); });
    }
    void line(double u1, double v1, double u2, double v2, Pixel c, int width = 1) {
        plat::drawLine(s, px(u1), py(v1), px(u2), py(v2), c, width);
    }
};

// The radius is in pixels, so a disc stays round whatever the picture's proportions.
void fillDisc(Surface& s, double cx, double cy, double r, Pixel c) {
    for (int y = static_cast<int>(cy - r) - 1; y <= static_cast<int>(cy + r) + 1; ++y)
        for (int x = static_cast<int>(cx - r) - 1; x <= static_cast<int>(cx + r) + 1; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= r * r) s.set(x, y, c);
        }
}

// A small deterministic generator, so the pictures are the same at every start.
struct Lcg {
    uint32_t state;
    double next() {
        // The product wraps modulo 2^32, which unsigned types define. Dropping the low 8 bits
        // leaves 24, and dividing by 2^24 gives 0 up to but not including 1, so next() * w cut to
        // int stays below w.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    }
};

constexpr Pixel kHull = 0xFFD8DCE0u;
constexpr Pixel kCmSilver = 0xFFC8CCD2u;
constexpr Pixel kQuad = 0xFF8C8C90u;
constexpr Pixel kBell = 0xFF5A5048u;
constexpr Pixel kGold = 0xFFD8A030u;

} // namespace

Surface maskOf(const Surface& picture) {
    Surface m(picture.width(), picture.height(), kWhite);
    // Alpha is ignored. Pure black inside a shape would become a hole, so dark details use colours
    // such as 0xFF302820.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.get(x, y) & 0x00FFFFFFu) != 0) m.set(x, y, kBlack);
    return m;
}

Surface drawCloseStarField(int w, int h) {
    Surface s(std::max(w, 0), std::max(h, 0), kBlack);
    Lcg r{20261226u};
    const int stars = w * h / 700;
    // Each star takes four numbers in a fixed order; one more draw would change every star after
    // it.
    for (int i = 0; i < stars; ++i) {
        const int x = static_cast<int>(r.next() * w), y = static_cast<int>(r.next() * h);
        const double b = r.next();
        // Squaring b makes dim stars the common case: 0.5 gives 116, while the range runs from 70
        // to 254.
        const int v = 70 + static_cast<int>(185 * b * b);
        const int tint = static_cast<int>(r.next() * 30);
        s.set(x, y, rgb(v - tint, v - tint / 2, v));
        if (b > 0.93) {
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                s.set(x + dx, y + dy, rgb(v / 2, v / 2, v / 2 + 20));
        }
    }
    return s;
}

SpritePair drawCloseCsm(int w, int h, bool noseRight) {
    Surface s(w, h, kBlack);
    Canvas c{s, noseRight};
    // Probe.
    c.rect(0.0, 0.475, 0.05, 0.525, 0xFFB0B0B8u);
    c.rect(0.0, 0.45, 0.012, 0.55, 0xFFE0E0E8u);
    // Command module: a cone widening towards the service module.
    c.poly({{0.05, 0.40}, {0.27, 0.12}, {0.27, 0.88}, {0.05, 0.60}},
           [](double v) { return scaled(kCmSilver, cylinderLight(v)); });
    c.line(0.05, 0.40, 0.27, 0.12, 0xFFF4F4F8u);
    // Its windows and the docking target stripes.
    c.rect(0.14, 0.36, 0.17, 0.43, 0xFF203040u);
    c.rect(0.19, 0.30, 0.22, 0.37, 0xFF203040u);
    // Bridges the gap between the cone's end at 0.27 and the service module's start at 0.285,
    // which would otherwise stay background.
    c.rect(0.268, 0.12, 0.285, 0.88, 0xFF707880u);
    // Service module, with its radiator panels and a dark band.
    c.cylinder(0.285, 0.13, 0.87, 0.87, kHull);
    for (double u = 0.56; u < 0.86; u += 0.045) c.line(u, 0.16, u, 0.84, 0xFFA8ACB0u);
    c.cylinder(0.50, 0.13, 0.53, 0.87, 0xFF606468u);
    // RCS quads: above, below and one facing the viewer.
    for (double v : {0.0, 0.86}) c.rect(0.36, v, 0.46, v + 0.14, kQuad);
    c.rect(0.39, 0.02, 0.43, 0.06, 0xFF505058u);
    c.rect(0.39, 0.94, 0.43, 0.98, 0xFF505058u);
    c.rect(0.37, 0.42, 0.45, 0.56, kQuad);
    // The engine bell.
    c.poly({{0.87, 0.36}, {1.0, 0.22}, {1.0, 0.78}, {0.87, 0.64}},
           [](double v) { return scaled(kBell, cylinderLight(v)); });
    // The picture is moved first and the mask read from its new place, since s has given it up.
    // The canvas still refers to s and must not draw after this.
    SpritePair p{std::move(s), {}};
    p.mask = maskOf(p.picture);
    return p;
}

SpritePair drawCloseLm(int w, int h, bool hatchRight) {
    Surface s(w, h, kBlack);
    // The tunnel is laid at u 0 and the feet at u 1; hatchRight swaps the ends.
    Canvas c{s, hatchRight};
    // Legs first, so the stages stand in front of them.
    const Pixel leg = 0xFFB8B0A0u;
    c.line(0.70, 0.22, 0.95, 0.04, leg, 2);
    c.line(0.70, 0.78, 0.95, 0.96, leg, 2);
    c.line(0.80, 0.25, 0.92, 0.06, leg);
    c.line(0.80, 0.75, 0.92, 0.94, leg);
    c.rect(0.92, 0.0, 1.0, 0.06, 0xFFC0B890u);
    c.rect(0.92, 0.94, 1.0, 1.0, 0xFFC0B890u);
    // Descent stage in its foil, and its engine bell.
    c.poly({{0.56, 0.22}, {0.86, 0.26}, {0.86, 0.74}, {0.56, 0.78}},
           [](double v) { return scaled(kGold, cylinderLight(v)); });
    c.line(0.60, 0.40, 0.84, 0.40, 0xFF8A6020u);
    c.line(0.60, 0.60, 0.84, 0.60, 0xFF8A6020u);
    c.poly({{0.86, 0.42}, {0.97, 0.36}, {0.97, 0.64}, {0.86, 0.58}}, kBell);
    // Ascent stage: the crew cabin with its windows.
    c.poly({{0.08, 0.30}, {0.22, 0.16}, {0.56, 0.16}, {0.56, 0.84}, {0.22, 0.84}, {0.08, 0.70}},
           [](double v) { return scaled(0xFFCFCFC8u, cylinderLight(v)); });
    c.poly({{0.12, 0.34}, {0.22, 0.24}, {0.22, 0.40}}, 0xFF283848u);
    c.poly({{0.12, 0.66}, {0.22, 0.76}, {0.22, 0.60}}, 0xFF283848u);
    c.rect(0.30, 0.30, 0.50, 0.70, 0xFF9A9890u);
    // RCS quads at the cabin's corners.
    for (double v : {0.13, 0.80}) c.rect(0.40, v, 0.56, v + 0.08, kQuad);
    // The docking tunnel and its drogue.
    c.rect(0.0, 0.42, 0.09, 0.58, 0xFF9098A0u);
    c.rect(0.0, 0.47, 0.03, 0.53, 0xFFE8E8F0u);
    SpritePair p{std::move(s), {}};
    p.mask = maskOf(p.picture);
    return p;
}

SpritePair drawCloseS4b(int w, int h) {
    Surface s(w, h, kBlack);
    Canvas c{s, false};
    // The stage: white with its black quarter panels.
    c.cylinder(0.0, 0.21, 0.66, 0.79, 0xFFE8E8E8u);
    // Doubling v runs this panel from 0.42 to 1.0 on the light curve, so it fades from 1.1 at its
    // top to 0.513 at the middle of the stage. The lower panel uses v as it is.
    c.poly({{0.20, 0.21}, {0.34, 0.21}, {0.34, 0.50}, {0.20, 0.50}},
           [](double v) { return scaled(0xFF303030u, cylinderLight(v * 2)); });
    c.poly({{0.34, 0.50}, {0.48, 0.50}, {0.48, 0.79}, {0.34, 0.79}},
           [](double v) { return scaled(0xFF303030u, cylinderLight(v)); });
    c.rect(0.0, 0.21, 0.66, 0.225, 0xFF909090u);
    c.rect(0.60, 0.21, 0.615, 0.79, 0xFF808080u);
    // The adapter tapers towards the service module's size.
    c.poly({{0.66, 0.21}, {0.88, 0.29}, {0.88, 0.71}, {0.66, 0.79}},
           [](double v) { return scaled(0xFFC0B8A8u, cylinderLight(v)); });
    // Inside the open end: the LM's docking target.
    c.rect(0.88, 0.31, 0.935, 0.69, 0xFF302820u);
    // At least 2 pixels in radius, so the target still shows in a small picture.
    fillDisc(s, c.px(0.905), c.py(0.5), std::max(2.0, h * 0.05), 0xFF607080u);
    c.line(0.905, 0.44, 0.905, 0.56, kWhite);
    // The four adapter panels swung open: two seen edge on above and below.
    c.poly({{0.88, 0.29}, {0.905, 0.27}, {1.0, 0.0}, {0.975, 0.0}}, 0xFFB0A898u);
    c.poly({{0.88, 0.71}, {0.905, 0.73}, {1.0, 1.0}, {0.975, 1.0}}, 0xFFA09888u);
    SpritePair p{std::move(s), {}};
    p.mask = maskOf(p.picture);
    return p;
}

namespace {

// A flame of `length` (0..1 of the picture's long side) burning from its base along the axis.
Surface flame(int w, int h, bool horizontal, bool fromEnd, double length) {
    Surface s(w, h, kBlack);
    const int longSide = horizontal ? w : h;
    const int across = horizontal ? h : w;
    const double len = length * longSide;
    for (int a = 0; a < longSide; ++a) {
        const double t = (fromEnd ? longSide - 1 - a : a) + 0.5; // distance from the base
        if (t > len) continue;
        // Tapers to a fifth of the base width at the tip: with 8 pixels across, the half-width
        // falls from 4 to 0.8.
        const double half = (across / 2.0) * (1.0 - 0.8 * t / len);
        for (int b = 0; b < across; ++b) {
            const double d = std::abs(b + 0.5 - across / 2.0);
            if (d > half) continue;
            // Hottest at the middle of the base, 0 at the tip. Heat 0 gives 255, 120, 40 and heat
            // 1 gives 255, 255, 240.
            const double heat = (1.0 - t / len) * (1.0 - 0.6 * d / std::max(half, 0.5));
            const Pixel p = rgb(255, static_cast<int>(120 + 135 * heat),
                                static_cast<int>(40 + 200 * heat * heat));
            if (horizontal)
                s.set(a, b, p);
            else
                s.set(b, a, p);
        }
    }
    return s;
}

std::vector<Surface> withMasks(std::vector<Surface> frames) {
    std::vector<Surface> out(1 + 2 * frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        // The mask has to be taken before the next line moves the frame away. With 6 frames, frame
        // 0 goes to slot 1 and its mask to slot 7.
        out[frames.size() + 1 + i] = maskOf(frames[i]);
        out[1 + i] = std::move(frames[i]);
    }
    return out;
}

// Shares of the long side, longest first: on 20 pixels they light 20, 14 and 9 columns.
constexpr double kFlameLengths[3] = {1.0, 0.72, 0.45};

} // namespace

std::vector<Surface> drawCloseHorizontalFlames() {
    std::vector<Surface> f;
    for (bool fromRight : {true, false})
        for (double len : kFlameLengths) f.push_back(flame(20, 8, true, fromRight, len));
    return withMasks(std::move(f));
}

std::vector<Surface> drawCloseVerticalFlames() {
    std::vector<Surface> f;
    // The order fixes the frame numbers: the first direction becomes 1 to 3, the second 4 to 6.
    for (bool fromBottom : {false, true})
        for (double len : kFlameLengths) f.push_back(flame(8, 13, false, fromBottom, len));
    return withMasks(std::move(f));
}

std::vector<Surface> drawCloseInJetFlames() {
    std::vector<Surface> f;
    for (double r : {3.5, 2.6, 1.7}) {
        Surface s(7, 7, kBlack);
        fillDisc(s, 3.5, 3.5, r, rgb(255, 150, 60));
        fillDisc(s, 3.5, 3.5, r * 0.55, rgb(255, 240, 190));
        f.push_back(std::move(s));
    }
    return withMasks(std::move(f));
}

namespace {

Explosion paintExplosion() {
    constexpr int kW = 240, kH = 125, kFrames = 14;
    Explosion e;
    e.frames.resize(kFrames + 1);
    e.masks.resize(kFrames + 1);
    Lcg r{1969u};
    struct Bit {
        double dx, dy, size;
        Pixel c;
    };
    // Thrown once before the frames, so each piece keeps its direction and colour and only its
    // distance, size and brightness change.
    std::vector<Bit> debris;
    for (int i = 0; i < 70; ++i) {
        const double a = r.next() * 6.2832, v = 0.3 + r.next();
        debris.push_back({std::cos(a) * v, std::sin(a) * v * 0.55, 1 + r.next() * 2.5,
                          r.next() < 0.5 ? 0xFFB0B0B8u : 0xFFD8A030u});
    }
    const double cx = kW / 2.0, cy = kH / 2.0;
    for (int f = 1; f <= kFrames; ++f) {
        Surface s(kW, kH, kBlack);
        const double t = f / static_cast<double>(kFrames);
        // The fireball swells for the first half and then fades as it spreads.
        const double radius = 8 + 52 * std::sqrt(t);
        // Full for 6 frames, then falling: 0.88 at frame 7 and 0.06 at frame 14, while the radius
        // grows on to 60.
        const double glow = f <= 6 ? 1.0 : std::max(0.0, 1.0 - (f - 6) / 8.5);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const double dx = (x + 0.5 - cx) / radius, dy = (y + 0.5 - cy) / (radius * 0.8);
                const double d = std::sqrt(dx * dx + dy * dy);
                // Seven lobes dent the rim to between 0.7 and 1 of the radius, and adding f turns
                // them each frame. A whole number of lobes lets the curve join up where atan2
                // jumps from pi to -pi.
                const double wobble = 0.85 + 0.15 * std::sin(7 * std::atan2(dy, dx) + f);
                if (d > wobble) continue;
                const double heat = (1.0 - d / wobble) * glow;
                // Red starts at 80 even without heat, so pixels this cold are left black, and out
                // of the mask, rather than ending the fireball in a dark red rim.
                if (heat < 0.04) continue;
                s.set(x, y,
                      rgb(static_cast<int>(80 + 175 * std::min(1.0, heat * 2)),
                          static_cast<int>(255 * heat * heat * 1.4),
                          static_cast<int>(200 * heat * heat * heat)));
            }
        // After the fireball, so that the pieces show in front of it.
        for (const Bit& b : debris) {
            const double dist = 10 + 110 * t;
            fillDisc(s, cx + b.dx * dist, cy + b.dy * dist * 1.6, b.size * (1.2 - 0.5 * t),
                     scaled(b.c, 1.0 - 0.5 * t));
        }
        e.masks[f] = maskOf(s);
        e.frames[f] = std::move(s);
    }
    return e;
}

} // namespace

// Painted once per process: every program run (and every test) shows the same frames.
Explosion drawCloseExplosion() {
    // Initialised on the first call, once even with several threads. Returning by value gives each
    // caller vectors of its own.
    static const Explosion painted = paintExplosion();
    return painted;
}

std::vector<Surface> drawRcsButtonFaces() {
    const char* words[] = {"UP", "IN", "DN", "OUT", "REV", "FWD"};
    const plat::FontSpec font{6.75, true};
    std::vector<Surface> out;
    for (const char* word : words) {
        const int tw = plat::textWidth(word, font);
        // The surface takes the size of the text, with a floor of 1 pixel should a measure come
        // back as 0.
        Surface s(std::max(tw, 1), std::max(plat::lineHeight(font), 1), 0xFFC0C0C0u);
        plat::drawText(s, 0, 0, word, font, 0xFF000000u);
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace art
