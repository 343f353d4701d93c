#include "art/picture_stores.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/panel_types.h"
#include "platform/graphics/draw.h"

namespace art {

namespace {

using plat::Pixel;
using plat::Surface;

constexpr double kPi = 3.14159265358979323846;

constexpr Pixel kDigitGround = 0xFF262626;
constexpr Pixel kSegmentOn = 0xFF30E860;
constexpr Pixel kSegmentOff = 0xFF2E3A30;

// Segments a..g of each digit, as bits 0..6.
constexpr std::array<int, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                           0x6D, 0x7D, 0x07, 0x7F, 0x6F};

struct Seg {
    int x, y, w, h;
};
// a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle (13 x 22).
constexpr std::array<Seg, 7> kSegRects = {Seg{3, 1, 7, 2},  Seg{10, 3, 2, 7}, Seg{10, 12, 2, 7},
                                          Seg{3, 19, 7, 2}, Seg{1, 12, 2, 7}, Seg{1, 3, 2, 7},
                                          Seg{3, 10, 7, 2}};

Pixel mix(Pixel a, Pixel b, double t) {
    auto ch = [&](int shift) {
        const double va = (a >> shift) & 0xFF, vb = (b >> shift) & 0xFF;
        return static_cast<uint32_t>(std::lround(va + (vb - va) * t)) << shift;
    };
    return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

} // namespace

std::vector<Surface> drawDigitStore() {
    std::vector<Surface> out;
    for (int d = 0; d < 10; ++d) {
        Surface s(13, 22, kDigitGround);
        for (int k = 0; k < 7; ++k) {
            const Seg& r = kSegRects[static_cast<size_t>(k)];
            plat::fillRect(s, r.x, r.y, r.w, r.h,
                           (kSegments[static_cast<size_t>(d)] >> k & 1) ? kSegmentOn : kSegmentOff);
        }
        out.push_back(std::move(s));
    }
    Surface colon(4, 22, kDigitGround);
    plat::fillRect(colon, 1, 6, 2, 2, kSegmentOn);
    plat::fillRect(colon, 1, 14, 2, 2, kSegmentOn);
    out.push_back(std::move(colon));
    return out;
}

std::vector<Surface> drawGimbleFrames() {
    constexpr int kSize = 64;
    constexpr double kR = 29.5, kC = 31.5;
    constexpr double kTilt = 25.0 * kPi / 180.0; // the ball leans towards the viewer
    const Pixel sky = 0xFFD8D8D0, ground = 0xFF2A2A2A, line = 0xFF101010, lineOnGround = 0xFFB0B0B0;
    std::vector<Surface> out;
    for (int f = 0; f < 12; ++f) {
        Surface s(kSize, kSize, 0xFF000000);
        const double yaw = f * 30.0 * kPi / 180.0;
        const double roll = 20.0 * std::sin(yaw) * kPi / 180.0; // the ball rocks as it turns
        for (int py = 0; py < kSize; ++py) {
            for (int px = 0; px < kSize; ++px) {
                const double u0 = (px - kC) / kR, v0 = (kC - py) / kR;
                const double u = u0 * std::cos(roll) - v0 * std::sin(roll);
                const double v = u0 * std::sin(roll) + v0 * std::cos(roll);
                const double rr = u * u + v * v;
                if (rr > 1.0) continue;
                const double z = std::sqrt(1.0 - rr);
                // View to ball: undo the tilt about x, then the turn about the vertical axis.
                const double y1 = v * std::cos(kTilt) + z * std::sin(kTilt);
                const double z1 = -v * std::sin(kTilt) + z * std::cos(kTilt);
                const double x2 = u * std::cos(yaw) + z1 * std::sin(yaw);
                const double z2 = -u * std::sin(yaw) + z1 * std::cos(yaw);
                const double lat = std::asin(std::clamp(y1, -1.0, 1.0)) * 180.0 / kPi;
                const double lon = std::atan2(x2, z2) * 180.0 / kPi + 180.0;
                Pixel c = lat >= 0 ? sky : ground;
                const double latStep = std::fmod(std::abs(lat), 30.0);
                const double lonStep = std::fmod(lon, 45.0);
                const bool grid =
                    latStep < 1.6 || lonStep < 2.2 / std::max(0.2, std::cos(lat * kPi / 180.0));
                if (grid) c = lat >= 0 ? line : lineOnGround;
                // Heading marks, blue at 0 and orange at 180, so one always shows.
                if (std::abs(lat) < 80.0 && lon < 14.0) c = lat >= 0 ? 0xFF3060C0 : 0xFF6090F0;
                if (std::abs(lat) < 80.0 && lon >= 180.0 && lon < 194.0)
                    c = lat >= 0 ? 0xFFC06020 : 0xFFF09050;
                if (std::abs(lat) < 1.2) c = 0xFFFFFFFF; // the horizon
                // Shade towards the rim so the ball reads as round.
                s.set(px, py, mix(c, 0xFF000000, 0.55 * (1.0 - z)));
            }
        }
        // The fixed aircraft symbol.
        const Pixel mark = 0xFFFF9020;
        plat::fillRect(s, 18, 31, 10, 2, mark);
        plat::fillRect(s, 36, 31, 10, 2, mark);
        plat::fillRect(s, 31, 31, 2, 2, mark);
        plat::drawCircle(s, kC, kC, kR + 0.5, 0xFF707070);
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<Surface> drawGradients() {
    constexpr int kW = 24, kH = 72;
    // Top (full) to bottom (empty) colour stops of each face.
    struct Face {
        std::array<Pixel, 3> stops;
    };
    constexpr std::array<Face, 9> kFaces = {{
        {{0xFF60E0FF, 0xFF2090E0, 0xFF1040A0}}, // 0 cyan to blue
        {{0xFF90FF90, 0xFF30C040, 0xFF106020}}, // 1 green
        {{0xFFFFC060, 0xFFF07020, 0xFFA02010}}, // 2 orange to red
        {{0xFFFFFF80, 0xFFE0C020, 0xFF907010}}, // 3 yellow to amber
        {{0xFFD0A0FF, 0xFF9050E0, 0xFF502090}}, // 4 violet
        {{0xFF40D040, 0xFFE0E020, 0xFFE03020}}, // 5 green, yellow, red: the caution bands
        {{0xFFFFFFFF, 0xFFB0B8C0, 0xFF606870}}, // 6 white to grey
        {{0xFFFF90E0, 0xFFD040B0, 0xFF801070}}, // 7 magenta
        {{0xFFFF8040, 0xFFE03020, 0xFF801010}}, // 8 red to dark red
    }};
    std::vector<Surface> out;
    for (const Face& face : kFaces) {
        Surface s(kW, kH, 0xFF000000);
        for (int y = 0; y < kH; ++y) {
            const double t = static_cast<double>(y) / (kH - 1);
            const Pixel c = t < 0.5 ? mix(face.stops[0], face.stops[1], t * 2)
                                    : mix(face.stops[1], face.stops[2], (t - 0.5) * 2);
            plat::fillRect(s, 1, y, kW - 2, 1, c);
        }
        // Bands every tenth, darker at the quarters, so a level can be read off the face.
        for (int k = 1; k < 10; ++k) {
            const int y = kH - 1 - (kH - 1) * k / 10;
            plat::fillRect(s, 1, y, k % 5 == 0 ? kW - 2 : 6, 1, 0xFF000000);
        }
        plat::fillRect(s, 0, 0, 1, kH, 0xFF000000);
        plat::fillRect(s, kW - 1, 0, 1, kH, 0xFF000000);
        out.push_back(std::move(s));
    }
    return out;
}

double capsulePitchDegrees(int cell) {
    // The attitude ellipse's edges move in by these offsets (of a 200-pixel circle) at indexes
    // 0..9; the capsule seen at that attitude is pitched by acos((200 - 2 * offset) / 200).
    constexpr std::array<int, 10> kOffsets = {0, 10, 20, 40, 50, 70, 80, 90, 120, 145};
    if (cell < 0 || cell > 9) return 0.0;
    const double c = (200.0 - 2.0 * kOffsets[static_cast<size_t>(cell)]) / 200.0;
    return std::acos(std::clamp(c, -1.0, 1.0)) * 180.0 / kPi;
}

std::vector<Surface> drawCsmBaby() {
    constexpr int kSize = 32;
    const Pixel hull = 0xFFC8CCD0, hullShade = 0xFF8A9098, shield = 0xFF7A4A28, window = 0xFF203048;
    std::vector<Surface> out;
    for (int cell = 0; cell < 10; ++cell) {
        Surface s(kSize, kSize, 0xFF000000);
        const double a = capsulePitchDegrees(cell) * kPi / 180.0;
        const double ca = std::cos(a), sa = std::sin(a);
        // Capsule outline in its own frame (nose up, heat shield down), centred on the origin.
        const std::vector<std::array<double, 2>> cone = {{-3, -11}, {3, -11}, {12, 8}, {-12, 8}};
        const std::vector<std::array<double, 2>> heat = {{-12, 8}, {12, 8}, {10, 11}, {-10, 11}};
        for (int py = 0; py < kSize; ++py) {
            for (int px = 0; px < kSize; ++px) {
                const double dx = px + 0.5 - kSize / 2.0, dy = py + 0.5 - kSize / 2.0;
                // Screen to capsule frame: rotate back by the pitch.
                const double x = dx * ca + dy * sa, y = -dx * sa + dy * ca;
                if (insidePolygon(heat, x, y)) {
                    s.set(px, py, shield);
                } else if (insidePolygon(cone, x, y)) {
                    const bool win = std::abs(x + 2.5) < 1.6 && std::abs(y + 3.5) < 1.6;
                    s.set(px, py, win ? window : (x > 2 ? hullShade : hull));
                }
            }
        }
        out.push_back(std::move(s));
    }
    return out;
}

} // namespace art
