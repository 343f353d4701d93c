/*
 * Paints bitmaps in code from shapes, formulas and a seeded pseudo-random sequence, and returns
 * them by value. A sprite painter starts from a black surface, draws on it with the helpers in the
 * unnamed namespace and passes the result to withMask, which derives the transparency from what
 * stayed black. The lunar scene and the noise are opaque and come back as plain surfaces. The
 * painters keep no state between calls and can run in any order.
 */
#include "art/touchdown_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/graphics/draw.h"

namespace art {

namespace {

using plat::Pixel;
using plat::Surface;

constexpr Pixel kBlack = 0xFF000000u;
constexpr Pixel kWhite = 0xFFFFFFFFu;

// A small fixed generator: the art is the same every run.
struct Dice {
    uint32_t state;
    // The state wraps modulo 2^32. The low 8 bits are dropped because in a linear congruential
    // generator like this the low bits repeat with short periods; 24 bits remain.
    uint32_t next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    // Keeps 16 of those bits, so the result is at least 0 and below 1; multiplied by n and
    // truncated it gives 0 to n - 1.
    double unit() { return (next() & 0xFFFF) / 65536.0; }
};

// Channels are clamped before packing, since a value above 255 would spill into the neighbouring
// channel. Callers rely on this: a star with v 254 asks for a blue of 264 and gets 255.
Pixel rgb(int r, int g, int b) {
    auto c = [](int v) { return static_cast<uint32_t>(std::clamp(v, 0, 255)); };
    return 0xFF000000u | c(r) << 16 | c(g) << 8 | c(b);
}

Pixel scale(Pixel p, double k) {
    return rgb(static_cast<int>(((p >> 16) & 0xFF) * k), static_cast<int>(((p >> 8) & 0xFF) * k),
               static_cast<int>((p & 0xFF) * k));
}

// Scans the bounding box and keeps what passes the ellipse test. Both radii are divisors and must
// not be zero. There is no clipping here: craters near the scene's edge hand set coordinates
// outside the surface.
void disc(Surface& s, double cx, double cy, double rx, double ry, Pixel c) {
    for (int y = static_cast<int>(cy - ry); y <= cy + ry; ++y)
        for (int x = static_cast<int>(cx - rx); x <= cx + rx; ++x) {
            const double dx = (x - cx) / rx, dy = (y - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) s.set(x, y, c);
        }
}

// A flame: a tapering tongue from (x0, y0) pointing along (dx, dy), `length` long and `width`
// wide at its root, white at the core and orange at the rim.
void tongue(Surface& s, double x0, double y0, double dx, double dy, double length, double width) {
    // (dx, dy) must have length 1, because the products below are used as pixel distances. Pixels
    // outside the tongue are left alone, so several tongues can share a surface.
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const double px = x + 0.5 - x0, py = y + 0.5 - y0;
            const double along = px * dx + py * dy;
            const double across = std::abs(-px * dy + py * dx);
            if (along < 0 || along > length) continue;
            // The half width falls linearly to zero at the tip: with width 12 and length 18 it is
            // 3 at along 9.
            const double half = width / 2 * (1 - along / length);
            if (across > half) continue;
            // The 0.01 floor avoids a division by zero right at the tip. Heat 1, on the axis at
            // the root, gives white; heat 0 gives (255, 120, 0).
            const double core = 1 - across / std::max(half, 0.01);
            const double heat = core * (1 - along / length);
            s.set(x, y, rgb(255, static_cast<int>(120 + 135 * heat), static_cast<int>(255 * heat)));
        }
}

// Draws at offset (ox, oy) over what the surface already holds and clears nothing. Later shapes
// cover earlier ones, so the order of the calls is the layering.
void paintLander(Surface& s, int ox, int oy, Pixel tint, double tintAmount) {
    auto shade = [&](Pixel p) {
        if (tintAmount <= 0) return p;
        const auto mixc = [&](int sh) {
            const double a = (p >> sh) & 0xFF, b = (tint >> sh) & 0xFF;
            // tintAmount is the blend fraction: a channel of 200 with a tint of 255 at 0.35
            // becomes 219.
            return static_cast<int>(a + (b - a) * tintAmount);
        };
        return rgb(mixc(16), mixc(8), mixc(0));
    };
    const Pixel gold = shade(rgb(200, 160, 60)), goldDark = shade(rgb(140, 105, 35));
    const Pixel silver = shade(rgb(190, 190, 195)), silverDark = shade(rgb(120, 120, 128));
    const Pixel window = shade(rgb(30, 40, 70)), leg = shade(rgb(170, 170, 170));
    // Legs and foot pads first, the stages over them.
    plat::drawLine(s, ox + 14, oy + 24, ox + 3, oy + 38, leg);
    plat::drawLine(s, ox + 38, oy + 24, ox + 52, oy + 38, leg);
    plat::drawLine(s, ox + 18, oy + 28, ox + 11, oy + 38, leg);
    plat::drawLine(s, ox + 34, oy + 28, ox + 42, oy + 38, leg);
    plat::fillRect(s, ox + 0, oy + 38, 8, 3, leg);
    plat::fillRect(s, ox + 48, oy + 38, 8, 3, leg);
    plat::fillRect(s, ox + 9, oy + 38, 5, 2, leg);
    plat::fillRect(s, ox + 40, oy + 38, 5, 2, leg);
    // Descent stage: an eight-sided gold box.
    plat::fillRect(s, ox + 10, oy + 19, 33, 11, gold);
    for (int x = 10; x < 43; x += 4) plat::fillRect(s, ox + x, oy + 20, 1, 9, goldDark);
    plat::fillRect(s, ox + 10, oy + 29, 33, 1, goldDark);
    // Engine bell.
    for (int y = 0; y < 6; ++y)
        plat::fillRect(s, ox + 23 - y / 2, oy + 30 + y, 7 + y, 1, silverDark);
    // Ascent stage: cabin, front window, docking hatch and antenna.
    plat::fillRect(s, ox + 14, oy + 8, 26, 11, silver);
    plat::fillRect(s, ox + 18, oy + 5, 14, 3, silver);
    plat::fillRect(s, ox + 14, oy + 17, 26, 2, silverDark);
    plat::fillRect(s, ox + 19, oy + 10, 5, 4, window);
    plat::fillRect(s, ox + 29, oy + 10, 5, 4, window);
    plat::fillRect(s, ox + 23, oy + 2, 6, 3, silverDark);
    plat::drawLine(s, ox + 36, oy + 5, ox + 42, oy + 0, leg);
    plat::fillRect(s, ox + 40, oy + 0, 4, 2, leg);
    // Thruster quads on both sides.
    plat::fillRect(s, ox + 10, oy + 10, 4, 3, silverDark);
    plat::fillRect(s, ox + 40, oy + 10, 4, 3, silverDark);
}

} // namespace

// The test ignores alpha and looks at colour alone, so a dark detail that must show needs a
// near-black colour, as the soot of the last impact frame has; pure black becomes a hole.
Sprite withMask(Surface picture) {
    Surface mask(picture.width(), picture.height(), kWhite);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.get(x, y) & 0xFFFFFFu) != 0) mask.set(x, y, kBlack);
    return {std::move(picture), std::move(mask)};
}

// One generator serves stars, grain and craters in turn, so adding or removing a draw changes
// everything random painted after it. The layers go from far to near, each covering the one
// before.
Surface drawLunarScene() {
    Surface s(624, 374, kBlack);
    Dice dice{7};
    for (int i = 0; i < 160; ++i) {
        const int x = static_cast<int>(dice.unit() * 624), y = static_cast<int>(dice.unit() * 250);
        const int v = 90 + static_cast<int>(dice.unit() * 165);
        s.set(x, y, rgb(v, v, v + 10));
        if (v > 235) s.set(x + 1, y, rgb(v / 2, v / 2, v / 2));
    }
    // Two low hills on the horizon, then the plain.
    for (int x = 0; x < 624; ++x) {
        const double hill1 = 38 * std::exp(-std::pow((x - 150) / 110.0, 2));
        const double hill2 = 30 * std::exp(-std::pow((x - 470) / 90.0, 2));
        // At x 150 the first hill is 38 high and the ripple lowers its crest by about 2.6, giving
        // a top of 264. If top reaches 300 or more, the loop below paints nothing and the plain
        // begins directly.
        const int top = static_cast<int>(300 - std::max(hill1, hill2) - 3 * std::sin(x / 13.0));
        for (int y = top; y < 300; ++y) {
            const double light = 0.55 + 0.25 * (y - top) / std::max(1, 300 - top);
            s.set(x, y, scale(rgb(150, 150, 150), light));
        }
    }
    for (int y = 300; y < 374; ++y)
        for (int x = 0; x < 624; ++x) {
            const int grain = static_cast<int>(dice.unit() * 14);
            const int v = 100 + (y - 300) / 2 + grain;
            s.set(x, y, rgb(v, v, v + 4));
        }
    // Craters on the plain, flatter with distance.
    for (int i = 0; i < 14; ++i) {
        const double cy = 304 + dice.unit() * 66, cx = dice.unit() * 624;
        // The largest possible radius grows towards the viewer, from about 6.5 at y 304 to 18 at y
        // 370.
        const double r = 4 + dice.unit() * 14 * (cy - 290) / 80;
        disc(s, cx, cy, r, r * 0.3, rgb(80, 80, 84));
        // The lighter floor is smaller and shifted right and down, which leaves the dark edge
        // thickest at the upper left.
        disc(s, cx + r * 0.15, cy + r * 0.05, r * 0.8, r * 0.22, rgb(105, 105, 110));
    }
    return s;
}

Sprite drawLander() {
    Surface s(60, 41, kBlack);
    paintLander(s, 0, 0, 0, 0);
    return withMask(std::move(s));
}

// Has its own coordinates and colours and takes nothing from paintLander, so a change to the stage
// there does not reach this picture.
Sprite drawDescentStage() {
    Surface s(45, 17, kBlack);
    const Pixel gold = rgb(190, 150, 55), dark = rgb(125, 95, 30), leg = rgb(160, 160, 160);
    plat::drawLine(s, 9, 8, 1, 15, leg);
    plat::drawLine(s, 35, 8, 43, 15, leg);
    plat::fillRect(s, 0, 15, 6, 2, leg);
    plat::fillRect(s, 39, 15, 6, 2, leg);
    plat::fillRect(s, 8, 2, 29, 9, gold);
    for (int x = 8; x < 37; x += 4) plat::fillRect(s, x, 3, 1, 7, dark);
    plat::fillRect(s, 8, 2, 29, 1, rgb(225, 190, 90));
    plat::fillRect(s, 18, 11, 9, 3, rgb(110, 110, 115));
    return withMask(std::move(s));
}

Sprite drawAntenna() {
    Surface s(26, 30, kBlack);
    const Pixel white = rgb(225, 225, 230), grey = rgb(150, 150, 155);
    // The dish: a bowl opening to the upper left.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 26; ++x) {
            const double dx = x - 13, dy = y - 10;
            const double r = std::sqrt(dx * dx + dy * dy);
            // Keeps the part of a radius 10 circle to the lower right of the line dx + dy = 2;
            // beyond radius 8.5 it is rim.
            if (r <= 10 && dx + dy >= 2) s.set(x, y, r > 8.5 ? grey : white);
        }
    plat::drawLine(s, 13, 10, 6, 3, grey);
    plat::fillRect(s, 12, 18, 3, 6, grey);
    plat::fillRect(s, 5, 24, 16, 6, rgb(175, 140, 60));
    plat::fillRect(s, 5, 24, 16, 1, rgb(215, 180, 90));
    return withMask(std::move(s));
}

std::vector<Sprite> drawMainFlames() {
    std::vector<Sprite> frames;
    for (int f = 1; f <= 12; ++f) {
        Surface s(14, 18, kBlack);
        // Odd frames are a band's steady flame, even ones its flicker, a little shorter.
        const int band = (f - 1) / 2;
        // Frame 1 is 18 long, frame 2 16.5, frame 3 15.4 and frame 12 3.5, so the length falls
        // with each frame.
        const double length = 18.0 - band * 2.6 - (f % 2 == 0 ? 1.5 : 0);
        const double width = 12.0 - band * 1.2;
        tongue(s, 7, 0, 0, 1, length, width);
        frames.push_back(withMask(std::move(s)));
    }
    return frames;
}

std::vector<Sprite> drawVerticalFlames() {
    std::vector<Sprite> frames;
    for (int f = 1; f <= 6; ++f) {
        Surface s(31, 13, kBlack);
        // Lengths are 13, 9.5 and 6 in both groups. The root stays on the top or bottom edge and
        // only the tip moves.
        const double length = 13.0 - ((f - 1) % 3) * 3.5;
        const bool downward = f <= 3;
        // Two jets, one on each thruster quad.
        for (double x0 : {2.0, 29.0}) {
            if (downward)
                tongue(s, x0, 0, 0, 1, length, 5);
            else
                tongue(s, x0, 13, 0, -1, length, 5);
        }
        frames.push_back(withMask(std::move(s)));
    }
    return frames;
}

std::vector<Sprite> drawSideFlames() {
    std::vector<Sprite> frames;
    for (int f = 1; f <= 6; ++f) {
        Surface s(20, 8, kBlack);
        // Lengths are 20, 14.5 and 9, again with the root fixed on an edge.
        const double length = 20.0 - ((f - 1) % 3) * 5.5;
        if (f <= 3)
            tongue(s, 20, 4, -1, 0, length, 6);
        else
            tongue(s, 0, 4, 1, 0, length, 6);
        frames.push_back(withMask(std::move(s)));
    }
    return frames;
}

std::vector<Sprite> drawImpactFrames() {
    std::vector<Sprite> frames;
    const double cx = 64, cy = 42;
    // Each pass must push exactly one sprite whichever branch runs, because callers find picture p
    // at element (p - 1) / 2.
    for (int picture = 1; picture <= 37; picture += 2) {
        Surface s(100, 75, kBlack);
        if (picture == 1) {
            paintLander(s, 34, 20, 0, 0);
        } else if (picture <= 11) {
            // Glowing, a ring of light widening around it.
            const int k = (picture - 1) / 2; // 1..5
            const double r = 8 + 6.0 * k;
            for (int y = 0; y < 75; ++y)
                for (int x = 0; x < 100; ++x) {
                    // The factor 1.3 flattens the ring: at k 5 it reaches 38 sideways but about 29
                    // up and down. It is drawn before the lander, which covers it where they meet.
                    const double d = std::hypot(x - cx, (y - cy) * 1.3);
                    if (std::abs(d - r) < 1.6) s.set(x, y, rgb(255, 230 - 10 * k, 150 - 20 * k));
                }
            paintLander(s, 34, 20, rgb(255, 140, 40), 0.15 * k);
        } else if (picture == 13) {
            paintLander(s, 34, 20, rgb(255, 255, 220), 0.8);
            for (int ray = 0; ray < 8; ++ray) {
                const double a = ray * 3.14159265 / 4;
                // Even rays lie along the axes and are 40 long, odd ones are diagonal and 26 long.
                // The disc drawn afterwards hides their joined roots.
                tongue(s, cx, cy, std::cos(a), std::sin(a), ray % 2 ? 26 : 40, 9);
            }
            disc(s, cx, cy, 9, 9, kWhite);
        } else if (picture == 15 || picture == 17) {
            // Breaking apart: the cabin thrown up, the descent stage and legs flying out.
            const double spread = picture == 15 ? 6 : 13;
            // The tinted lander is painted once on a scratch surface, from which the pieces are
            // then cut.
            Surface part(60, 41, kBlack);
            paintLander(part, 0, 0, rgb(255, 120, 30), 0.35);
            auto put = [&](int sx, int sy, int w, int h, double dx, double dy) {
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const Pixel p = part.get(sx + x, sy + y);
                        // Black is skipped so that a piece does not erase one laid down earlier;
                        // the source rectangles overlap. Shifts truncate towards zero: in picture
                        // 17 the left legs' -15.6 becomes 15 pixels left.
                        if ((p & 0xFFFFFF) != 0)
                            s.set(34 + sx + x + static_cast<int>(dx),
                                  20 + sy + y + static_cast<int>(dy), p);
                    }
            };
            put(14, 0, 30, 19, spread * 0.3, -spread);        // cabin
            put(10, 19, 33, 17, 0, spread * 0.2);             // descent stage
            put(0, 22, 16, 19, -spread * 1.2, -spread * 0.5); // left legs
            put(38, 22, 22, 19, spread * 1.2, -spread * 0.4); // right legs
            disc(s, cx, cy + 4, 6 + spread * 0.6, 4 + spread * 0.4, rgb(255, 200, 90));
        } else if (picture == 19) {
            disc(s, cx, cy, 30, 26, rgb(255, 250, 235));
            disc(s, cx, cy, 20, 17, kWhite);
        } else if (picture <= 35) {
            // 21: white and orange; 23 to 35: orange fire and smoke, shrinking.
            const int k = (picture - 21) / 2; // 0..7
            const double r = 34 - 3.4 * k;
            // Seeding with the picture number gives each cloud its own smoke grain, the same on
            // each run.
            Dice dice{static_cast<uint32_t>(picture)};
            for (int y = 0; y < 75; ++y)
                for (int x = 0; x < 100; ++x) {
                    // The centre sinks by k pixels, and the sine product moves the outline by up
                    // to 4 pixels so that it looks ragged.
                    const double d = std::hypot(x - cx, (y - cy - k) * 1.2) +
                                     4 * std::sin(x * 0.7 + k) * std::cos(y * 0.5);
                    if (d > r) continue;
                    // t is the fraction of the radius, which shrinks from 34 to 10.2. Picture 21
                    // is white within 15.3 of the centre; smoke beyond t 0.75 begins at k 3,
                    // picture 27.
                    const double t = d / r;
                    if (picture == 21 && t < 0.45)
                        s.set(x, y, rgb(255, 245, 220));
                    else if (t > 0.75 && k > 2)
                        s.set(x, y, rgb(80 + static_cast<int>(dice.unit() * 30), 60, 55));
                    else
                        s.set(x, y, rgb(255, static_cast<int>(200 - 150 * t - 8 * k), 30));
                }
        } else {
            // Wreckage scattered on the ground.
            const Pixel gold = rgb(170, 130, 50), grey = rgb(150, 150, 150), soot = rgb(45, 40, 38);
            // Soot goes down first so the debris lies on top of it.
            disc(s, cx, 62, 30, 5, soot);
            plat::fillRect(s, 46, 54, 18, 6, gold);
            plat::fillRect(s, 67, 56, 11, 4, grey);
            plat::drawLine(s, 38, 60, 48, 52, grey);
            plat::drawLine(s, 80, 61, 92, 55, grey);
            plat::fillRect(s, 84, 60, 6, 2, grey);
            plat::fillRect(s, 30, 61, 5, 2, gold);
            plat::fillRect(s, 58, 50, 4, 4, rgb(120, 120, 128));
        }
        frames.push_back(withMask(std::move(s)));
    }
    return frames;
}

std::vector<Surface> drawNoise() {
    std::vector<Surface> out;
    for (int k = 0; k < 5; ++k) {
        Surface s(127, 85, kBlack);
        Dice dice{static_cast<uint32_t>(101 + k)};
        for (int y = 0; y < 85; ++y)
            for (int x = 0; x < 127; ++x) {
                // v stays below 200, so the extra 50 on one channel gives at most 249 and is not
                // lost to clamping.
                const int v = static_cast<int>(dice.unit() * 200);
                const int tint = static_cast<int>(dice.next() % 3);
                s.set(x, y,
                      rgb(v + (tint == 0 ? 50 : 0), v + (tint == 1 ? 50 : 0),
                          v + (tint == 2 ? 50 : 0)));
            }
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace art
