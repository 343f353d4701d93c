#include "platform/graphics/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plat {

namespace {

constexpr Pixel kOpaque = 0xFF000000u;
constexpr double kCoordLimit = 268435456.0; // 2^28

__extension__ typedef __int128 Wide;

// Half-to-even rounding of a coordinate, clamped to +-2^28. False for NaN and infinities.
bool roundCoord(double v, int64_t& out) {
    if (!std::isfinite(v)) return false;
    v = std::clamp(v, -kCoordLimit, kCoordLimit);
    const double lower = std::floor(v);
    const double diff = v - lower;
    double r = lower;
    if (diff > 0.5)
        r = lower + 1;
    else if (diff == 0.5)
        r = std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
    out = static_cast<int64_t>(r);
    return true;
}

int64_t clampCoord(int64_t v) {
    const auto limit = static_cast<int64_t>(kCoordLimit);
    return std::clamp<int64_t>(v, -limit, limit);
}

// Fills pixels [x0, x1] (inclusive) of row y, clipped.
void span(Surface& s, int64_t y, int64_t x0, int64_t x1, Pixel c) {
    if (y < 0 || y >= s.height()) return;
    x0 = std::max<int64_t>(x0, 0);
    x1 = std::min<int64_t>(x1, s.width() - 1);
    if (x0 > x1) return;
    Pixel* row = s.row(static_cast<int>(y));
    std::fill(row + x0, row + x1 + 1, c);
}

// Sets pixels (x, y0..y1) (inclusive), clipped.
void column(Surface& s, int64_t x, int64_t y0, int64_t y1, Pixel c) {
    if (x < 0 || x >= s.width()) return;
    y0 = std::max<int64_t>(y0, 0);
    y1 = std::min<int64_t>(y1, s.height() - 1);
    for (int64_t y = y0; y <= y1; ++y) s.row(static_cast<int>(y))[x] = c;
}

// The thin line: Bresenham from (x0, y0) towards (x1, y1), the end pixel excluded. Only the steps
// whose major coordinate lies on the surface are walked, so huge coordinates cost nothing.
void thinLine(Surface& s, int64_t x0, int64_t y0, int64_t x1, int64_t y1, Pixel c) {
    const int64_t dx = x1 - x0, dy = y1 - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (steps == 0) return;
    const int64_t minorLen = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int64_t majorStart = xMajor ? x0 : y0, minorStart = xMajor ? y0 : x0;
    const int64_t majorDir = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t minorDir = (xMajor ? dy : dx) >= 0 ? 1 : -1;
    const int64_t majorLimit = xMajor ? s.width() : s.height();

    // Step k draws major = majorStart + k * majorDir; keep 0 <= major < majorLimit.
    int64_t k0, k1; // [k0, k1)
    if (majorDir > 0) {
        k0 = std::max<int64_t>(0, -majorStart);
        k1 = std::min<int64_t>(steps, majorLimit - majorStart);
    } else {
        k0 = std::max<int64_t>(0, majorStart - majorLimit + 1);
        k1 = std::min<int64_t>(steps, majorStart + 1);
    }
    if (k0 >= k1) return;
    // minor offset at step k: floor((2 k minorLen + steps) / (2 steps)), stepped exactly.
    const int64_t den = 2 * steps;
    const Wide start = static_cast<Wide>(2) * k0 * minorLen + steps;
    int64_t q = static_cast<int64_t>(start / den);
    int64_t r = static_cast<int64_t>(start % den);
    for (int64_t k = k0; k < k1; ++k) {
        const int64_t major = majorStart + k * majorDir;
        const int64_t minor = minorStart + q * minorDir;
        const int64_t px = xMajor ? major : minor, py = xMajor ? minor : major;
        if (px >= 0 && py >= 0 && px < s.width() && py < s.height())
            s.row(static_cast<int>(py))[px] = c;
        r += 2 * minorLen;
        if (r >= den) {
            r -= den;
            ++q;
        }
    }
}

// The round pen: every pixel (px, py) with distance < width/2 from the segment A-B, where A and B
// are the pixel points shifted by half a pixel for even widths. Row by row: the slice of this
// convex capsule with a row is one interval, the union of the slices of the two end discs and
// of the band along the segment.
void widePen(Surface& s, int64_t x0, int64_t y0, int64_t x1, int64_t y1, int width, Pixel c) {
    const double r = width / 2.0;
    const double shift = (width % 2 == 0) ? 0.5 : 0.0;
    const double ax = x0 + shift, ay = y0 + shift, bx = x1 + shift, by = y1 + shift;
    const double ddx = bx - ax, ddy = by - ay;
    const double len2 = ddx * ddx + ddy * ddy, len = std::sqrt(len2);

    const int64_t rowLo =
        std::max<int64_t>(0, static_cast<int64_t>(std::floor(std::min(ay, by) - r)));
    const int64_t rowHi =
        std::min<int64_t>(s.height() - 1, static_cast<int64_t>(std::ceil(std::max(ay, by) + r)));
    for (int64_t py = rowLo; py <= rowHi; ++py) {
        double lo = HUGE_VAL, hi = -HUGE_VAL;
        auto disc = [&](double cx, double cy) {
            const double v = py - cy;
            if (std::fabs(v) >= r) return;
            const double half = std::sqrt(r * r - v * v);
            lo = std::min(lo, cx - half);
            hi = std::max(hi, cx + half);
        };
        disc(ax, ay);
        disc(bx, by);
        if (len2 > 0) {
            const double v = py - ay; // point (ax + u, py)
            double uLo = -HUGE_VAL, uHi = HUGE_VAL;
            bool ok = true;
            if (ddy == 0) {
                ok = std::fabs(v) < r;
            } else {
                double p = (ddx * v - r * len) / ddy, q = (ddx * v + r * len) / ddy;
                if (p > q) std::swap(p, q);
                uLo = p;
                uHi = q;
            }
            if (ddx == 0) {
                ok = ok && ddy * v >= 0 && ddy * v <= len2;
            } else {
                double p = (-ddy * v) / ddx, q = (len2 - ddy * v) / ddx;
                if (p > q) std::swap(p, q);
                uLo = std::max(uLo, p);
                uHi = std::min(uHi, q);
            }
            if (ok && uLo <= uHi) {
                lo = std::min(lo, ax + uLo);
                hi = std::max(hi, ax + uHi);
            }
        }
        if (lo > hi) continue;
        // Pixels strictly inside (lo, hi); the band's ends sit inside the discs.
        const double first = std::floor(lo) + 1, last = std::ceil(hi) - 1;
        if (first > last || last < 0 || first >= s.width()) continue;
        span(s, py, static_cast<int64_t>(std::max(first, -1.0)),
             static_cast<int64_t>(std::min(last, static_cast<double>(s.width()))), c);
    }
}

// Largest u >= 0 with u*u*h2 <= num (num >= 0, h2 > 0) and u of the given parity; -1 if none.
int64_t maxOffset(Wide num, Wide h2, int parity) {
    if (num < 0) return -1;
    int64_t u = static_cast<int64_t>(std::sqrt(static_cast<double>(num) / static_cast<double>(h2)));
    while (u > 0 && static_cast<Wide>(u) * u * h2 > num) --u;
    while (static_cast<Wide>(u + 1) * (u + 1) * h2 <= num) ++u;
    if ((u & 1) != parity) --u;
    return u;
}

// The span of pixel columns of row j inside the ellipse inscribed in [l, r) x [t, b) (all
// integer, in doubled coordinates about the centre, so it is exactly symmetric). False if empty.
bool ellipseRow(int64_t l, int64_t t, int64_t r, int64_t b, int64_t j, int64_t& x0, int64_t& x1) {
    const int64_t w = r - l, h = b - t;
    if (w <= 0 || h <= 0 || j < t || j >= b) return false;
    const int64_t v = 2 * j + 1 - (t + b); // doubled offset from the centre, |v| < h
    const Wide w2 = static_cast<Wide>(w) * w, h2 = static_cast<Wide>(h) * h;
    // (u/w)^2 + (v/h)^2 <= 1  <=>  u^2 h^2 <= w^2 (h^2 - v^2), u = 2i + 1 - (l + r).
    const Wide num = w2 * (h2 - static_cast<Wide>(v) * v);
    const int parity = static_cast<int>(((1 - (l + r)) % 2 + 2) % 2);
    int64_t u = maxOffset(num, h2, parity);
    // Like GDI's, the ellipse touches all four sides of its rectangle, however thin: every row
    // keeps its middle pixel(s) and the middle row(s) span the whole width.
    if (u < parity) u = parity;
    if (v >= -1 && v <= 1) u = w - 1;
    x0 = (-u + l + r - 1) / 2;
    x1 = (u + l + r - 1) / 2;
    return true;
}

} // namespace

Pixel qbColor(int n) {
    static constexpr int32_t table[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    if (n < 0 || n > 15) return kOpaque;
    return fromVbColor(table[n]);
}

void drawLine(Surface& s, double x1, double y1, double x2, double y2, Pixel color, int width) {
    int64_t ax, ay, bx, by;
    if (!roundCoord(x1, ax) || !roundCoord(y1, ay) || !roundCoord(x2, bx) || !roundCoord(y2, by))
        return;
    color |= kOpaque;
    if (width <= 1) {
        thinLine(s, ax, ay, bx, by, color);
    } else {
        if (ax == bx && ay == by) return;
        widePen(s, ax, ay, bx, by, width, color);
    }
}

void drawBox(Surface& s, double x1, double y1, double x2, double y2, Pixel color, bool filled,
             int width) {
    int64_t ax, ay, bx, by;
    if (!roundCoord(x1, ax) || !roundCoord(y1, ay) || !roundCoord(x2, bx) || !roundCoord(y2, by))
        return;
    color |= kOpaque;
    const int64_t l = std::min(ax, bx), r = std::max(ax, bx);
    const int64_t t = std::min(ay, by), b = std::max(ay, by);
    if (filled)
        for (int64_t y = std::max<int64_t>(t, 0); y <= std::min<int64_t>(b, s.height() - 1); ++y)
            span(s, y, l, r, color);
    if (width <= 1) {
        if (filled) return;
        span(s, t, l, r, color);
        span(s, b, l, r, color);
        column(s, l, t, b, color);
        column(s, r, t, b, color);
        return;
    }
    widePen(s, l, t, r, t, width, color);
    widePen(s, r, t, r, b, width, color);
    widePen(s, r, b, l, b, width, color);
    widePen(s, l, b, l, t, width, color);
}

void setPixel(Surface& s, double x, double y, Pixel color, int width) {
    int64_t px, py;
    if (!roundCoord(x, px) || !roundCoord(y, py)) return;
    color |= kOpaque;
    if (width <= 1) {
        if (px >= 0 && py >= 0 && px < s.width() && py < s.height())
            s.row(static_cast<int>(py))[px] = color;
        return;
    }
    widePen(s, px, py, px, py, width, color);
}

Pixel getPixel(const Surface& s, int x, int y) {
    return s.contains(x, y) ? s.row(y)[x] : kInvalidPixel;
}

void drawEllipse(Surface& s, int left, int top, int right, int bottom, Pixel pen, int penWidth) {
    int64_t l = clampCoord(std::min(left, right)), r = clampCoord(std::max(left, right));
    int64_t t = clampCoord(std::min(top, bottom)), b = clampCoord(std::max(top, bottom));
    if (l >= r || t >= b) return;
    pen |= kOpaque;
    const int64_t w = std::max(1, penWidth);
    // The hole of the ring: the ellipse inscribed in the rectangle shrunk by the pen width (for
    // a 1-pixel pen, every pixel whose four neighbours are all inside the ellipse).
    const int64_t il = l + w, ir = r - w, it = t + w, ib = b - w;
    const int64_t y0 = std::max<int64_t>(t, 0), y1 = std::min<int64_t>(b - 1, s.height() - 1);
    for (int64_t j = y0; j <= y1; ++j) {
        int64_t lo, hi;
        if (!ellipseRow(l, t, r, b, j, lo, hi)) continue;
        // Interior: the pixel's left, right, upper and lower neighbours all inside.
        int64_t hl = lo + 1, hr = hi - 1, a0, a1;
        if (ellipseRow(l, t, r, b, j - 1, a0, a1)) {
            hl = std::max(hl, a0);
            hr = std::min(hr, a1);
        } else {
            hr = hl - 1;
        }
        if (ellipseRow(l, t, r, b, j + 1, a0, a1)) {
            hl = std::max(hl, a0);
            hr = std::min(hr, a1);
        } else {
            hr = hl - 1;
        }
        if (w > 1) {
            if (ellipseRow(il, it, ir, ib, j, a0, a1)) {
                hl = std::max(hl, a0);
                hr = std::min(hr, a1);
            } else {
                hr = hl - 1;
            }
        }
        if (hl > hr) {
            span(s, j, lo, hi, pen);
        } else {
            span(s, j, lo, hl - 1, pen);
            span(s, j, hr + 1, hi, pen);
        }
    }
}

void drawCircle(Surface& s, double cx, double cy, double radius, Pixel color, int width) {
    int64_t x, y, rad;
    if (!roundCoord(cx, x) || !roundCoord(cy, y) || !roundCoord(radius, rad) || radius < 0) return;
    const int64_t w = std::max(1, width);
    const int64_t inner = (w - 1) / 2, outer = w - 1 - inner;
    const int64_t l = clampCoord(x - rad - inner), t = clampCoord(y - rad - inner);
    const int64_t r = clampCoord(x + rad + 1 + outer), b = clampCoord(y + rad + 1 + outer);
    drawEllipse(s, static_cast<int>(l), static_cast<int>(t), static_cast<int>(r),
                static_cast<int>(b), color, static_cast<int>(w));
}

void fillRect(Surface& s, int x, int y, int w, int h, Pixel color) {
    if (w <= 0 || h <= 0) return;
    color |= kOpaque;
    const int64_t x1 = static_cast<int64_t>(x) + w - 1;
    const int64_t y0 = std::max(y, 0),
                  y1 = std::min<int64_t>(static_cast<int64_t>(y) + h - 1, s.height() - 1);
    for (int64_t j = y0; j <= y1; ++j) span(s, j, x, x1, color);
}

void drawFrame3d(Surface& s, int x, int y, int w, int h, bool pressed) {
    if (w <= 0 || h <= 0) return;
    constexpr Pixel face = 0xFFC0C0C0u, white = 0xFFFFFFFFu, light = 0xFFDFDFDFu;
    constexpr Pixel shadow = 0xFF808080u, black = 0xFF000000u;
    // The face: only where nothing has been painted yet.
    const int64_t fx0 = std::max<int64_t>(x, 0),
                  fx1 = std::min<int64_t>(static_cast<int64_t>(x) + w, s.width());
    const int64_t fy0 = std::max<int64_t>(y, 0),
                  fy1 = std::min<int64_t>(static_cast<int64_t>(y) + h, s.height());
    for (int64_t j = fy0; j < fy1; ++j) {
        Pixel* row = s.row(static_cast<int>(j));
        for (int64_t i = fx0; i < fx1; ++i)
            if ((row[i] >> 24) == 0) row[i] = face;
    }
    const Pixel outerTL = pressed ? shadow : white, innerTL = pressed ? black : light;
    const Pixel outerBR = pressed ? white : black, innerBR = pressed ? light : shadow;
    const int64_t r = static_cast<int64_t>(x) + w - 1, b = static_cast<int64_t>(y) + h - 1;
    // Bottom-right first, so the top-left owns the two shared corners as Windows draws them.
    span(s, b, x, r, outerBR);
    column(s, r, y, b, outerBR);
    if (w > 2 && h > 2) {
        span(s, b - 1, x + 1, r - 1, innerBR);
        column(s, r - 1, y + 1, b - 1, innerBR);
    }
    span(s, y, x, r - 1, outerTL);
    column(s, x, y, b - 1, outerTL);
    if (w > 2 && h > 2) {
        span(s, y + 1, x + 1, r - 2, innerTL);
        column(s, x + 1, y + 1, b - 2, innerTL);
    }
}

} // namespace plat
