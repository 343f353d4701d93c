/*
 * Draws the key faces and the screen behind them as surfaces sized from the panel layout, so
 * resizing a control there resizes its picture. Each call stands alone and returns an empty
 * surface when its control has no place.
 */
#include "art/csm_keypad.h"

#include <string>

#include "art/csm_layout.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/text.h"

namespace art {

namespace {

constexpr plat::Pixel kKey = 0xFF2E3236;
constexpr plat::Pixel kCommandKey = 0xFF1E4A2A;
constexpr plat::Pixel kLegend = 0xFFE8F0E8;

} // namespace

plat::Surface drawCsmPadKey(int index, std::string_view legend) {
    const ControlPlace* place = findPlace("csminput", index);
    if (place == nullptr) return {};
    const PixelRect r = toPixels(*place);
    // ENTR counts as a command by its length; X and Y are single characters, so they must be
    // named.
    const bool command = legend.size() > 1 || legend == "X" || legend == "Y";
    plat::Surface s(r.w, r.h, command ? kCommandKey : kKey);
    plat::drawFrame3d(s, 0, 0, r.w, r.h, false);
    const std::string text(legend);
    // Shrinks in half-point steps while the text exceeds the key width less 6 pixels, but stops at
    // 6 points.
    plat::FontSpec font{command ? 9.0 : 12.0, true};
    while (font.points > 6 && plat::textWidth(text, font) > r.w - 6) font.points -= 0.5;
    plat::drawText(s, (r.w - plat::textWidth(text, font)) / 2, (r.h - plat::lineHeight(font)) / 2,
                   text, font, kLegend);
    return s;
}

} // namespace art

namespace art {

plat::Surface drawCsmKeypadScreen() {
    const ControlPlace* screen = findPlace("inputcsm");
    if (screen == nullptr) return {};
    const PixelRect r = toPixels(*screen);
    plat::Surface s(r.w, r.h, 0xFF000000);
    const plat::FontSpec font{9.0, true};
    for (const char* box : {"gimblerateX", "gimblerateY"}) {
        // The boxes' places are relative to the page, so they serve directly as coordinates on
        // this surface.
        const PixelRect b = toPixels(*findPlace(box));
        const std::string name = box[10] == 'X' ? "X" : "Y";
        plat::drawText(s, b.x - plat::textWidth(name, font) - 3,
                       b.y + (b.h - plat::lineHeight(font)) / 2, name, font, 0xFF30E860);
    }
    return s;
}

} // namespace art
