#pragma once
// Label text: "MS Sans Serif" of the old forms, drawn with DejaVu Sans through SDL2_ttf.
//
// Fonts are read from /usr/share/fonts/truetype/dejavu/ (DejaVuSans.ttf, DejaVuSans-Bold.ttf);
// the environment variable TAUREL_FONT_DIR, when set, names the folder instead (only that folder
// is searched). A missing bold face is drawn as the regular face made bold. With no font at all
// nothing is drawn, widths and heights are 0, and nothing fails.
//
// Sizes are in points at 96 DPI, as the old toolkit sized fonts: points * 96 / 72 pixels of em
// height, rounded half to even and kept within 1..400 (8.25 pt is 11 px, 13.5 pt 18 px).
// A string is one line: the caller splits captions at their line breaks. Control characters
// (below U+0020, CR and LF included) are dropped and take no room.
//
// Thread-safe. Fonts are opened once per (pixel size, bold); rendered strings are cached, so the
// per-frame cost of a label that does not change is one blend.
#include <string>

#include "platform/graphics/surface.h"

namespace plat {

struct FontSpec {
    double points = 8.25;
    bool bold = false;
};

// The width in pixels of the line as drawText draws it (0 for an empty string or no font).
int textWidth(const std::string& utf8, const FontSpec& font);

// The height in pixels of a line of this font (ascent plus descent; the old TextHeight).
int lineHeight(const FontSpec& font);

// Draws the line with its top-left corner at (x, y): anti-aliased glyphs blended in `color`
// onto the surface, transparent background, result opaque. Nothing is drawn outside the box
// (x, y, textWidth, lineHeight) nor outside the surface.
void drawText(Surface& s, int x, int y, const std::string& utf8, const FontSpec& font, Pixel color);

// The em height in pixels that `font` maps to.
int fontPixelSize(const FontSpec& font);

// The stand-in face sets running text about a fifth wider than the old face at the same size
// (0.52 against 0.42 em a character). Text laid out for the old face in a box of fixed size
// takes this size of the stand-in, which sets as many words on a line as the old face did.
constexpr double kStandInWidthRatio = 0.8;
constexpr double standInPoints(double oldPoints) {
    return oldPoints * kStandInWidthRatio;
}

// True when the regular face can be opened (text will be drawn).
bool fontsAvailable();

// Closes the fonts and forgets every cached string, so the next call looks for the fonts again
// (and reads TAUREL_FONT_DIR again). For tests and for a change of the font folder.
void resetTextCache();

} // namespace plat
