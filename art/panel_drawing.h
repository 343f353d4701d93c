#pragma once
// The drawing both consoles' panel pictures are made of: the panel face, etched group frames with
// their titles, recessed sockets and windows, hazard stripes, and text fitted into label boxes.
// Each console passes its own colours, so the two consoles tell apart at a glance.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/panel_types.h"
#include "platform/graphics/surface.h"
#include "platform/graphics/text.h"

namespace art {

struct PanelStyle {
    plat::Pixel face, faceEdgeLight, faceEdgeDark;
    plat::Pixel frameLight, frameDark;
    plat::Pixel title, label, caption;
    plat::Pixel socket, socketRim, dim, window, digit;
};

// A text broken into lines that fit a box, at the largest size not above `points` that fits.
struct FittedText {
    std::vector<std::string> lines;
    plat::FontSpec font;
    bool fits = false; // false: even the smallest size overflows; `lines` is its best try
};
FittedText fitText(std::string_view text, int boxW, int boxH, double points);
// The same over a list of fonts tried in order.
FittedText fitText(std::string_view text, int boxW, int boxH,
                   std::span<const plat::FontSpec> fonts);

enum class Align { Centre, Left };
enum class VAlign { Top, Middle, Bottom };

void drawFitted(plat::Surface& s, const PixelRect& box, const FittedText& t, plat::Pixel colour,
                Align align, VAlign valign);
void rectOutline(plat::Surface& s, int x, int y, int w, int h, plat::Pixel c);
// The panel's face with its bevelled edge.
void drawPanelFace(plat::Surface& s, const PanelStyle& st);
// An etched frame: a dark line with a light one just inside, below and right.
void etchedFrame(plat::Surface& s, int x, int y, int w, int h, const PanelStyle& st);
// A well sunk into the face around `r`, `margin` pixels wider each way.
void recessed(plat::Surface& s, const PixelRect& r, int margin, plat::Pixel fill,
              const PanelStyle& st);
void drawGroup(plat::Surface& s, const PanelGroup& g, const PanelStyle& st);
// Yellow and black stripes `band` pixels wide around a guard cover, outside its place.
void hazardFrame(plat::Surface& s, const PixelRect& r, int band);
// A label in its box: above its control it sits on the box's bottom, to the right it is
// left-aligned and centred, below it hangs from the top.
void drawControlLabel(plat::Surface& s, const ControlLabel& l, const PixelRect& box,
                      const PanelGroup& g, const PanelStyle& st);
void drawCaption(plat::Surface& s, const PanelCaption& c, const PanelStyle& st);

} // namespace art
