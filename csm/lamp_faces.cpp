/*
 * Builds the picture of a lit lamp by filling a new surface with its colour and inking in what the
 * panel prints there. The name alone picks the colour, from the same table that decides what
 * counts as a lamp; the ignition lamp stands outside it as the fallback. No state is kept between
 * calls.
 */
#include "csm/lamp_faces.h"

#include <array>
#include <memory>

namespace csm {

namespace {

struct LampColour {
    std::string_view name;
    plat::Pixel lit;
};

constexpr std::array<LampColour, 10> kColours{{
    {"imgCSM2w", 0xFFFFB020u},
    {"imgCSM3w", 0xFFFFB020u},
    {"imgMAlarm", 0xFFFF3030u},
    {"imgCSM3Aos", 0xFF40F060u},
    {"imgEngine1", 0xFFFFF080u},
    {"imgEngine2", 0xFFFFF080u},
    {"imgEngine3", 0xFFFFF080u},
    {"imgEngine4", 0xFFFFF080u},
    {"imgEngine5", 0xFFFFF080u},
    {"imgEngineFail", 0xFFFF3030u},
}};
constexpr plat::Pixel kIgnition = 0xFF40F060u;
constexpr plat::Pixel kInk = 0xFF201000u;

// Any unknown name gets the ignition colour, so ask isLamp first.
plat::Pixel litColour(std::string_view name) {
    for (const LampColour& c : kColours)
        if (c.name == name) return c.lit;
    return kIgnition;
}

// Alpha is ignored, so the sum runs from 0 to 765; kLegend, 240, means an average above 80 per
// channel.
int brightness(plat::Pixel p) {
    return static_cast<int>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF));
}

} // namespace

bool isLamp(std::string_view name) {
    for (const LampColour& c : kColours)
        if (c.name == name) return true;
    return name == "imgStageIgnition";
}

plat::Picture litLampFace(const art::ControlPlace& place, const plat::Surface& panelPicture) {
    const art::PixelRect r = art::toPixels(place);
    const plat::Pixel lit = litColour(place.name);
    plat::Surface face(r.w, r.h, lit);
    // The socket's printed legend is lighter than the socket: it becomes the ink.
    constexpr int kLegend = 3 * 0x50;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            const bool edge = x == 0 || y == 0 || x == r.w - 1 || y == r.h - 1;
            if (edge)
                face.set(x, y, kInk);
            else if (brightness(panelPicture.get(r.x + x, r.y + y)) > kLegend)
                face.set(x, y, kInk);
        }
    return std::make_shared<const plat::Surface>(std::move(face));
}

} // namespace csm
